# Runs one Qt Test program (PROGRAM) and passes only when it ran to its end: one totals line with no
# failure, no failure reported on the way, and exit status 0. The exit status alone is not enough: the
# program's own end leaves part-way with its own code, often 0, and no totals line.
execute_process(
    COMMAND "${PROGRAM}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    ECHO_OUTPUT_VARIABLE ECHO_ERROR_VARIABLE
    TIMEOUT ${TIMEOUT})

string(REGEX MATCHALL "Totals: [0-9]+ passed, [0-9]+ failed" totals "${output}")
list(LENGTH totals count)
if(count EQUAL 0)
    message(FATAL_ERROR "The test program ended before its end: no totals line (exit status: ${status}).")
endif()
if(count GREATER 1)
    message(FATAL_ERROR "The test program printed ${count} totals lines: ${totals}")
endif()
if(NOT totals MATCHES ", 0 failed$")
    message(FATAL_ERROR "The test program failed: ${totals}")
endif()
if(output MATCHES "FAIL!  :")
    message(FATAL_ERROR "A failure was reported on the way (FAIL!), though the totals show none.")
endif()
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "The test program ended with exit status ${status} after its totals line.")
endif()
