/*
 * Tests how Help reaches the browser engine through a separately loaded help module.
 * engineObstacle is checked as a pure function over root status, the environment switch, engine
 * flags and command line. openHelp is checked end to end: refused as root without the switch,
 * refused when the module folder is empty, and otherwise one shared window. Process memory maps
 * show whether the engine library was ever mapped. Once mapped it stays mapped for the whole
 * process, so the slot that loads it is declared, and therefore run, last.
 */
#include "help/Help.h"
#include "platform/SettingsStore.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <unistd.h>

using namespace skv;

namespace {

bool engineLoaded() {
    // Linux lists every file mapped into the process here, so the engine library shows up once
    // anything has loaded it. A file that cannot be opened counts as not loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

QList<QWidget*> helpWindows() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("skv::frmBrowser") && window->isVisible())
            windows.append(window);
    return windows;
}

// Runs the rest of a test without the sandbox switch in the environment, as a user's shell has it.
class NoSandboxSwitch {
public:
    // was_ tells an unset variable apart from one set to an empty value, which qgetenv alone
    // cannot.
    NoSandboxSwitch() : saved_(qgetenv(kName)), was_(qEnvironmentVariableIsSet(kName)) { qunsetenv(kName); }
    ~NoSandboxSwitch() {
        // A variable that was unset before stays unset afterwards.
        if (was_)
            qputenv(kName, saved_);
    }

private:
    static constexpr char kName[] = "QTWEBENGINE_DISABLE_SANDBOX";
    QByteArray saved_;
    bool was_;
};

} // namespace

// The program itself does not link the browser engine: Help loads it from the help module.
class HelpModuleTest : public QObject {
    Q_OBJECT
private slots:
    void engineObstacle_data();
    void engineObstacle();
    void asRootWithoutTheSwitchHelpSaysSoAndLoadsNothing();
    void aMissingModuleIsReported();
    void helpLoadsTheModuleOnceAndShowsOneWindow();
};

void HelpModuleTest::engineObstacle_data() {
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("environment");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("refused");

    const QStringList plain{"skyvault"};
    QTest::newRow("an ordinary user") << false << false << "" << plain << false;
    QTest::newRow("root") << true << false << "" << plain << true;
    QTest::newRow("root, switch in the environment") << true << true << "" << plain << false;
    // "--no-sandbox" counts only as a whole flag: the next row's "--no-sandboxes" still leaves
    // root refused.
    QTest::newRow("root, engine flag") << true << false << "--disable-gpu --no-sandbox" << plain << false;
    QTest::newRow("root, other engine flags") << true << false << "--no-sandboxes --disable-gpu" << plain << true;
    // Only arguments after --webEngineArgs reach the engine, so "--no-sandbox" counts there and
    // not before it.
    QTest::newRow("root, engine's part of the command line")
        << true << false << "" << QStringList{"skyvault", "--webEngineArgs", "--no-sandbox"} << false;
    // The engine does not read the program's own arguments.
    QTest::newRow("root, program's part of the command line")
        << true << false << "" << QStringList{"skyvault", "--no-sandbox", "--webEngineArgs"} << true;
}

void HelpModuleTest::engineObstacle() {
    QFETCH(bool, root);
    QFETCH(bool, environment);
    QFETCH(QString, flags);
    QFETCH(QStringList, arguments);
    QFETCH(bool, refused);
    const QString obstacle = skv::engineObstacle(EngineStart{root, environment, flags, arguments});
    // An empty string means nothing stands in the way of the engine. A refusal always names the
    // switch that would allow it.
    QCOMPARE(!obstacle.isEmpty(), refused);
    if (refused)
        QVERIFY(obstacle.contains("QTWEBENGINE_DISABLE_SANDBOX=1"));
}

void HelpModuleTest::asRootWithoutTheSwitchHelpSaysSoAndLoadsNothing() {
    if (geteuid() != 0)
        QSKIP("needs root: the engine refuses root only");
    test::TestEnv env;
    test::ScriptedUi scripted;
    // Messages go to the scripted UI and are recorded instead of shown.
    setUi(&scripted);
    NoSandboxSwitch plainShell;
    // Points at the real module, so only the root check can be what stops Help.
    setHelpModuleFolderForTests(QStringLiteral(SKV_HELP_MODULE_DIR));

    openHelp();
    QCOMPARE(scripted.messages.size(), 1);
    QCOMPARE(scripted.messages[0].title, QString("Skyvault - Help"));
    QVERIFY(scripted.messages[0].prompt.startsWith("Help cannot open. "));
    // A single message with no buttons, no window, and the engine never mapped: the refusal comes
    // before the module is loaded.
    QCOMPARE(scripted.messages[0].buttons, 0);
    QVERIFY(helpWindows().isEmpty());
    QVERIFY(!engineLoaded());
}

void HelpModuleTest::aMissingModuleIsReported() {
    test::TestEnv env;
    test::ScriptedUi scripted;
    setUi(&scripted);
    QTemporaryDir empty;
    // An empty folder, so the module cannot be found.
    setHelpModuleFolderForTests(empty.path());

    openHelp();
    QCOMPARE(scripted.messages.size(), 1);
    QVERIFY(scripted.messages[0].prompt.startsWith("Help cannot open. "));
    // The report names the module it could not find.
    QVERIFY(scripted.messages[0].prompt.contains("skvhelp"));
    QVERIFY(helpWindows().isEmpty());
    QVERIFY(!engineLoaded());
}

void HelpModuleTest::helpLoadsTheModuleOnceAndShowsOneWindow() {
    test::TestEnv env;
    test::ScriptedUi scripted;
    setUi(&scripted);
    QVERIFY(QFile::copy(QStringLiteral(SKYVAULT_SOURCE_DIR "/assets/skv.htm"), env.programFolder() + "/skv.htm"));
    setHelpModuleFolderForTests(QStringLiteral(SKV_HELP_MODULE_DIR));
    // Holds only because the earlier slots never load the engine.
    QVERIFY(!engineLoaded());

    openHelp();
    QVERIFY(scripted.messages.isEmpty());
    QVERIFY(engineLoaded());
    QCOMPARE(helpWindows().size(), 1);
    QWidget* window = helpWindows().first();
    // The module reads the program's folder through the program: the help page of this test's folder.
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QString("Skyvault Help"), 15000);

    openHelp();
    // A second openHelp brings back the same single window instead of opening another.
    QCOMPARE(helpWindows(), QList<QWidget*>{window});
    window->close();
    // Lets the close take effect before visibility is counted.
    QTest::qWait(0);
    QVERIFY(helpWindows().isEmpty());
}

QTEST_MAIN(HelpModuleTest)
#include "test_help_module.moc"
