// A test program for the rule that judges every test program (run-test.cmake), never run on its own:
// check-rule.cmake runs it through the rule once per way of ending, chosen by SKV_PROBE.

#include "platform/Ending.h"

#include <QObject>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

class RuleProbe : public QObject {
    Q_OBJECT
private slots:
    void first() {
        if (way() == "every test skipped")
            QSKIP("skipped");
        QVERIFY(true);
    }
    void failure() {
        if (way() == "every test skipped")
            QSKIP("skipped");
        if (way() == "fail, then the program's end" || way() == "a blacklisted failure")
            QFAIL("a failure the totals line would count");
        if (way() == "a crash in a child")
            crashInChild();
    }
    void end() {
        if (way() == "every test skipped")
            QSKIP("skipped");
        if (way() == "fail, then the program's end" || way() == "the program's end before the last test")
            skv::endProgram(0);
        if (way() == "a plain exit before the last test")
            std::_Exit(0);
    }
    void skipped() {
        if (way() == "every test skipped" || way() == "a skip it may not" || way() == "a skip it may")
            QSKIP("skipped");
    }
    void last() {
        if (way() == "every test skipped")
            QSKIP("skipped");
        QVERIFY(true);
    }

private:
    static QByteArray way() { return qgetenv("SKV_PROBE"); }

    // A forked child that crashes, which the test does not look at: its crash report is all there is.
    static void crashInChild() {
        const pid_t child = ::fork();
        if (child == 0) {
            std::raise(SIGSEGV);
            std::_Exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }
};

QTEST_GUILESS_MAIN(RuleProbe)
#include "RuleProbe.moc"
