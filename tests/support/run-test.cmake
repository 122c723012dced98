cmake_minimum_required(VERSION 3.25)
# Runs one Qt Test program (PROGRAM) and passes only when it ran to its end: one totals line with no
# failure and nothing blacklisted, no failure or crash reported on the way, at least one test that did
# not skip, no skip but those in ALLOWED_SKIPS (a file, one Class::function a line), and exit status 0.
# The exit status alone is not enough: the program's own end leaves part-way with its own code, often 0,
# and no totals line; a child process that crashes leaves only its "Received signal" line.
execute_process(
    COMMAND "${PROGRAM}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    ECHO_OUTPUT_VARIABLE ECHO_ERROR_VARIABLE
    TIMEOUT ${TIMEOUT})

string(REGEX MATCHALL "Totals: [0-9]+ passed, [0-9]+ failed, [0-9]+ skipped, [0-9]+ blacklisted" totals "${output}")
list(LENGTH totals count)
if(count EQUAL 0)
    message(FATAL_ERROR "The test program ended before its end: no totals line (exit status: ${status}).")
endif()
if(count GREATER 1)
    message(FATAL_ERROR "The test program printed ${count} totals lines: ${totals}")
endif()
if(NOT totals MATCHES ", 0 failed, ")
    message(FATAL_ERROR "The test program failed: ${totals}")
endif()
if(NOT totals MATCHES ", 0 blacklisted$")
    message(FATAL_ERROR "The test program had blacklisted tests (a BLACKLIST file hides failures): ${totals}")
endif()
if(output MATCHES "FAIL!  :")
    message(FATAL_ERROR "A failure was reported on the way (FAIL!), though the totals show none.")
endif()
if(output MATCHES "Received signal")
    message(FATAL_ERROR "A process of the test program crashed on the way (Received signal), though the totals "
                        "show no failure.")
endif()

# Passed lines of real tests: initTestCase and cleanupTestCase pass even when every test skips.
string(REGEX MATCHALL "PASS   : [A-Za-z0-9_]+::[A-Za-z0-9_]+\\(" passes "${output}")
list(FILTER passes EXCLUDE REGEX "::(init|cleanup)TestCase\\($")
if(NOT passes)
    message(FATAL_ERROR "No test of the program ran: every one skipped (${totals}).")
endif()

string(REGEX MATCHALL "SKIP   : [A-Za-z0-9_]+::[A-Za-z0-9_]+\\(" skips "${output}")
set(allowed "")
if(ALLOWED_SKIPS)
    file(STRINGS "${ALLOWED_SKIPS}" allowed REGEX "^[A-Za-z0-9_]+::[A-Za-z0-9_]+$")
endif()
foreach(skip IN LISTS skips)
    string(REGEX REPLACE "^SKIP   : (.*)\\($" "\\1" skipped "${skip}")
    if(NOT skipped IN_LIST allowed)
        message(FATAL_ERROR "${skipped} skipped, and it is not one of the tests that may (${ALLOWED_SKIPS}).")
    endif()
    message(STATUS "Skipped, as it may: ${skipped}")
endforeach()

if(NOT status STREQUAL "0")
    message(FATAL_ERROR "The test program ended with exit status ${status} after its totals line.")
endif()
