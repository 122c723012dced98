// Linked into every test program. The program's own end (endProgram) reached in the test process is a
// failure: it would otherwise leave with the program's exit code, often 0, before the remaining tests.
// Cases that expect the end run in a child (runInChild), which lifts this watch.

#include "platform/Ending.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kEndedInTestProcess = 70;

const bool watching = [] {
    skv::setEndingWatcher([](int exitCode) {
        const char* function = QTest::currentTestFunction();
        const char* row = QTest::currentDataTag();
        std::printf("FAIL!  : %s(%s) the program ended (endProgram(%d)) in the test process itself\n",
                    function ? function : "outside a test function", row ? row : "", exitCode);
        std::fflush(stdout);
        std::_Exit(kEndedInTestProcess);
    });
    return true;
}();

} // namespace
