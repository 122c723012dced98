/*
 * Builds the demo FS2000 tree with the make-demo script in a temporary home, points the FsPath
 * setting at it and runs Start() against a scripted UI. It then checks that start-up raised no
 * message, that the default aircraft was identified, and that both plane lists show it first and
 * only once, among several aircraft marked " (L)".
 */
#include "app/Shared.h"
#include "app/Start.h"
#include "organiser/MainForm.h"
#include "platform/SettingsStore.h"
#include "support/Lists.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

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
    // The script gets the target folder with its trailing slash. The test fails if the script runs
    // longer than a minute or exits with a non-zero code.
    make.start("bash", {SKYVAULT_SOURCE_DIR "/scripts/make-demo", fsPath});
    QVERIFY(make.waitForFinished(60000));
    QCOMPARE(make.exitCode(), 0);

    settings::set("FsPath", fsPath);
    test::ScriptedUi scripted;
    setUi(&scripted);
    // Start runs only after the setting and the UI are in place, so it reads this tree and every
    // message it raises is recorded by scripted.
    Start();

    QVERIFY2(scripted.messages.isEmpty(), "the demo tree names its default aircraft");
    QVERIFY(!state().DefPlaneUnknown);
    for (int side : {kLeft, kRight}) {
        const SortedList* planes = mainForm().PlanesLst[side];
        QVERIFY(planes->count() > 3);
        const QStringList texts = test::lines(planes);
        const QString first = texts[0];
        // The default aircraft's line must carry both marks: "|> " at its start and " [DEFAULT]"
        // at its end.
        QVERIFY2(first.startsWith("|> ") && first.endsWith(" [DEFAULT]"), qPrintable(first));
        QCOMPARE(texts.filter("[DEFAULT]", Qt::CaseInsensitive).size(), 1);
        QVERIFY(std::count_if(texts.begin(), texts.end(),
                              [](const QString& text) { return text.endsWith(" (L)", Qt::CaseInsensitive); }) >= 3);
    }
    // After start-up, both the category side and the last side equal 1.
    QCOMPARE(state().CatSide, 1);
    QCOMPARE(state().LastSide, 1);
}

QTEST_MAIN(DemoTreeTest)
#include "test_demo_tree.moc"
