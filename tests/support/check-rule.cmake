# Runs the probe program (PROBE) through the rule (RUNNER) once per way of ending: the rule must pass
# the probe that runs to its end and reject every other way.
set(ways "runs to its end" "fail, then the program's end" "the program's end before the last test"
         "a plain exit before the last test")
foreach(way IN LISTS ways)
    set(ENV{SKV_PROBE} "${way}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -DPROGRAM=${PROBE} -DTIMEOUT=60 -P "${RUNNER}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(way STREQUAL "runs to its end")
        if(status STREQUAL "0")
            message(STATUS "probe that ${way}: passed, as it must")
        else()
            message(FATAL_ERROR "The rule rejected a probe that ${way}:\n${output}")
        endif()
    elseif(status STREQUAL "0")
        message(FATAL_ERROR "The rule passed a probe with ${way}:\n${output}")
    else()
        string(REGEX MATCH "The test program[^\n]*" reason "${output}")
        message(STATUS "probe with ${way}: rejected (${reason})")
    endif()
endforeach()
