#include "app/Shared.h"
#include "app/Start.h"
#include "organiser/MainForm.h"
#include "platform/SettingsStore.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace skv;

// The demo FS2000 tree that scripts/run offers must be one the program reads as a user expects.
class DemoTreeTest : public QObject {
    Q_OBJECT
private slots:
    void startUpMarksTheDefaultAircraftFirst();
};

void DemoTreeTest::startUpMarksTheDefaultAircraftFirst() {
    test::TestEnv env;
    QTemporaryDir home;
    const QString fsPath = home.path() + "/FS2000/";
    QProcess make;
    make.start("bash", {SKYVAULT_SOURCE_DIR "/scripts/make-demo", fsPath});
    QVERIFY(make.waitForFinished(60000));
    QCOMPARE(make.exitCode(), 0);

    settings::set("FsPath", fsPath);
    test::ScriptedUi scripted;
    setUi(&scripted);
    Start();

    QVERIFY2(scripted.messages.isEmpty(), "the demo tree names its default aircraft");
    QVERIFY(!state().DefPlaneUnknown);
    for (int side : {kLeft, kRight}) {
        const SortedList* planes = mainForm().PlanesLst[side];
        QVERIFY(planes->count() > 3);
        const QString first = planes->item(0)->text();
        QVERIFY2(first.startsWith("|> ") && first.endsWith(" [DEFAULT]"), qPrintable(first));
        QCOMPARE(planes->findItems("[DEFAULT]", Qt::MatchContains).size(), 1);
        QVERIFY(planes->findItems(" (L)", Qt::MatchEndsWith).size() >= 3);
    }
    QCOMPARE(state().CatSide, 1);
    QCOMPARE(state().LastSide, 1);
}

QTEST_MAIN(DemoTreeTest)
#include "test_demo_tree.moc"
