cmake_minimum_required(VERSION 3.25)
# Runs the probe program (PROBE) through the rule (RUNNER) once per way of ending: the rule must pass
# the probe that runs to its end (with or without a skip it allows) and reject every other way.
set(passing "runs to its end" "a skip it may")
set(ways ${passing} "fail, then the program's end" "the program's end before the last test"
         "a plain exit before the last test" "a blacklisted failure" "a crash in a child" "every test skipped"
         "a skip it may not")
set(scratch "${CMAKE_CURRENT_BINARY_DIR}/rule-probe")
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")
# A BLACKLIST beside where the probe runs; Qt Test reads it only there for the probe.
file(MAKE_DIRECTORY "${scratch}/blacklisted")
file(WRITE "${scratch}/blacklisted/BLACKLIST" "[failure]\n*\n")
# The probe's own lists of tests that may skip: so only the rule's other checks can reject those ways.
file(WRITE "${scratch}/allowed-skips.txt" "# the probe's own list\nRuleProbe::skipped\n")
file(WRITE "${scratch}/all-may-skip.txt" "RuleProbe::first\nRuleProbe::failure\nRuleProbe::end\nRuleProbe::skipped\nRuleProbe::last\n")
foreach(way IN LISTS ways)
    set(ENV{SKV_PROBE} "${way}")
    set(workdir "${scratch}")
    if(way STREQUAL "a blacklisted failure")
        set(workdir "${scratch}/blacklisted")
    endif()
    set(allowed "${CMAKE_CURRENT_LIST_DIR}/allowed-skips.txt")
    if(way STREQUAL "a skip it may")
        set(allowed "${scratch}/allowed-skips.txt")
    elseif(way STREQUAL "every test skipped")
        set(allowed "${scratch}/all-may-skip.txt")
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -DPROGRAM=${PROBE} -DTIMEOUT=60 -DALLOWED_SKIPS=${allowed} -P "${RUNNER}"
        WORKING_DIRECTORY "${workdir}"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(way IN_LIST passing)
        if(status STREQUAL "0")
            message(STATUS "probe that ${way}: passed, as it must")
        else()
            message(FATAL_ERROR "The rule rejected a probe with ${way}:\n${output}")
        endif()
    elseif(status STREQUAL "0")
        message(FATAL_ERROR "The rule passed a probe with ${way}:\n${output}")
    else()
        string(REGEX MATCH "(The test program|No test|A process|[A-Za-z]+::[A-Za-z]+ skipped)[^\n]*" reason "${output}")
        message(STATUS "probe with ${way}: rejected (${reason})")
    endif()
endforeach()
