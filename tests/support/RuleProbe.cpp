// A test program for the rule that judges every test program (run-test.cmake), never run on its own:
// check-rule.cmake runs it through the rule once per way of ending, chosen by SKV_PROBE.

#include "platform/Ending.h"

#include <QObject>
#include <QTest>

#include <cstdlib>

class RuleProbe : public QObject {
    Q_OBJECT
private slots:
    void first() { QVERIFY(true); }
    void failure() {
        if (way() == "fail, then the program's end")
            QFAIL("a failure the totals line would count");
    }
    void end() {
        if (way() == "fail, then the program's end" || way() == "the program's end before the last test")
            skv::endProgram(0);
        if (way() == "a plain exit before the last test")
            std::_Exit(0);
    }
    void last() { QVERIFY(true); }

private:
    static QByteArray way() { return qgetenv("SKV_PROBE"); }
};

QTEST_GUILESS_MAIN(RuleProbe)
#include "RuleProbe.moc"
