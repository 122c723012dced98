/*
 * Tests the about box and its system information launcher against a registry kept in a text file.
 * writeRegistry replaces that file with text made of bracketed key lines and name=value lines, and
 * GetKeyValue reads one value of one key from it. StartSysInfo looks up the program to start. It
 * then either hands that program to the program starter or shows the unavailable message. Recorder
 * replaces both the starter and the standard box handler with recorders, so the tests see what
 * would have happened without starting programs or showing dialogs. The box itself is one
 * instance, reached through showAboutBox, frmAbout::Get and frmAbout::IsLoaded.
 */
#include "app/Shared.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "platform/Ending.h"
#include "platform/ProgramInfo.h"
#include "platform/Registry.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace skv;

namespace {

// The one box text StartSysInfo shows when it cannot start a program.
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");
// The key whose PATH value names the program itself.
const QString kFirstKey = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n");
// The key whose MSINFO value names a folder expected to hold MSINFO32.EXE.
const QString kSecondKey = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools Location]\n");

// Truncates, so each call replaces the whole registry rather than adding to it; a failed open
// records a test failure.
void writeRegistry(const QString& text) {
    QFile file(registry::filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// Creates the parent folders, then a shell script that is made executable for the owner unless
// executable is false.
void makeProgram(const QString& path, bool executable = true) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
}

// Records the programs the box starts and the standard boxes it shows.
struct Recorder {
    QStringList started;
    QStringList boxes;
    // The value the fake starter returns, that is, whether the start counts as a success.
    bool starts = true;

    // Installs both hooks on construction; every start and every box is recorded, and every box is
    // answered Ok, so nothing waits for input.
    Recorder() {
        frmAbout::setProgramStarter([this](const QString& program) {
            started.append(program);
            return starts;
        });
        setStandardBoxHandler([this](const QString& text, StandardButtons, bool) {
            boxes.append(text);
            return StandardAnswer::Ok;
        });
    }
    // Clears both hooks, so the lambdas that captured this do not outlive the Recorder.
    ~Recorder() {
        frmAbout::setProgramStarter(nullptr);
        setStandardBoxHandler(nullptr);
    }
};

} // namespace

class HelpAboutTest : public QObject {
    Q_OBJECT
private slots:
    void keyValue_data();
    void keyValue();
    void emptyValueIsAnError();
    void startSysInfo_data();
    void startSysInfo();
    void faultInExistenceTestShowsTheMessage();
    void realStarterRunsTheProgram();
    void boxShowsTheTextsInTheColour();
    void secondShowBringsTheSameBox();
    void sysInfoButtonStartsEachTimeAndKeepsTheBox();
    void keysPressTheRightButton();
};

void HelpAboutTest::keyValue_data() {
    QTest::addColumn<QString>("registry");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");

    const QString key = kFirstKey;
    // A plain text value is read back as written.
    QTest::newRow("text with its closing zero") << key + "PATH=/opt/si/tool"
                                                << "PATH" << true << "/opt/si/tool";
    // A hex(1) text value with no closing zero is still read in full.
    QTest::newRow("text without a closing zero") << key + "PATH=hex(1):2f,6f,70,74"
                                                 << "PATH" << true << "/opt";
    // A hand-written file may set its values off with blanks.
    QTest::newRow("text with blanks around =") << key + "PATH = /opt/si/tool"
                                               << "PATH" << true << "/opt/si/tool";
    // A dword comes back as &h plus each byte in hex without padding, highest first, and the
    // highest byte appears only when it is not zero: dword:00000102 gives &h012, and
    // dword:00000000 gives &h000.
    QTest::newRow("number with blanks around =") << key + "PATH =  dword:00000102"
                                                 << "PATH" << true << "&h012";
    QTest::newRow("names ignore case") << kFirstKey.toLower() + "path=/x"
                                       << "PATH" << true << "/x";
    QTest::newRow("number 1") << key + "PATH=dword:00000001"
                              << "PATH" << true << "&h001";
    QTest::newRow("number 102") << key + "PATH=dword:00000102"
                                << "PATH" << true << "&h012";
    QTest::newRow("number 0") << key + "PATH=dword:00000000"
                              << "PATH" << true << "&h000";
    QTest::newRow("number with its highest byte set") << key + "PATH=dword:12AB0C5F"
                                                      << "PATH" << true << "&h12ABC5F";
    // An expandable value counts as found but yields no text.
    QTest::newRow("expandable text counts as found, empty") << key + "PATH=hex(2):2f,61,00"
                                                            << "PATH" << true << "";
    // The limit is 1024 bytes with the closing zero: / plus 1022 characters is 1023, plus the zero
    // makes 1024; one character more makes 1025, and the value is not found.
    QTest::newRow("1024 bytes fit") << key + "PATH=/" + QString(1022, 'a') << "PATH" << true
                                    << "/" + QString(1022, 'a');
    QTest::newRow("1025 bytes do not") << key + "PATH=/" + QString(1023, 'a') << "PATH" << false << "";
    // A missing value, a different key, or the same path under another root all report not found
    // and leave keyVal empty.
    QTest::newRow("missing value") << key + "OTHER=/x"
                                   << "PATH" << false << "";
    QTest::newRow("missing key") << kSecondKey + "PATH=/x"
                                 << "PATH" << false << "";
    QTest::newRow("other root") << "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\nPATH=/x"
                                << "PATH" << false << "";
    // With no file written at all, the lookup fails without an error.
    QTest::newRow("no registry file") << QString() << "PATH" << false << "";
}

void HelpAboutTest::keyValue() {
    QFETCH(QString, registry);
    QFETCH(QString, valueName);
    QFETCH(bool, found);
    QFETCH(QString, value);
    test::TestEnv env;
    // A null registry string means no registry file is written for this row.
    if (!registry.isNull())
        writeRegistry(registry);

    QString keyVal;
    // Both the returned found flag and the value written into keyVal are checked.
    QCOMPARE(frmAbout::GetKeyValue(registry::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", valueName,
                                   keyVal),
             found);
    QCOMPARE(keyVal, value);
}

void HelpAboutTest::emptyValueIsAnError() {
    test::TestEnv env;
    // An empty hex(1) value is not treated as missing; it throws SkvError.
    writeRegistry(kFirstKey + "PATH=hex(1):");
    QString keyVal;
    QVERIFY_THROWS_EXCEPTION(SkvError,
                             frmAbout::GetKeyValue(registry::HKEY_LOCAL_MACHINE,
                                                   "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", keyVal));
}

// {dir} in the registry, the files and the expected start stands for a temporary folder.
void HelpAboutTest::startSysInfo_data() {
    QTest::addColumn<QString>("registry");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("started");

    // second points the MSINFO value at a tools folder; programs lists the files made executable
    // for each row.
    const QString second = kSecondKey + "MSINFO={dir}/tools\n";
    // When PATH names an existing program, that program is started and the second key is not
    // consulted.
    QTest::newRow("first value names the program")
        << kFirstKey + "PATH={dir}/si/sysinfo\n" + second << QStringList{"{dir}/si/sysinfo", "{dir}/tools/MSINFO32.EXE"}
        << true << "{dir}/si/sysinfo";
    // Once PATH is present, any problem with it ends the lookup, and the program in the tools
    // folder is never started.
    QTest::newRow("first value names a missing program: second not tried")
        << kFirstKey + "PATH={dir}/gone\n" + second << QStringList{"{dir}/tools/MSINFO32.EXE"} << true << "";
    QTest::newRow("second value's folder holds the program")
        << second << QStringList{"{dir}/tools/MSINFO32.EXE"} << true << "{dir}/tools/MSINFO32.EXE";
    // The program name in the tools folder is matched without regard to case, and the file is
    // started under the name it has on disk.
    QTest::newRow("the program's name in another case")
        << second << QStringList{"{dir}/tools/msinfo32.exe"} << true << "{dir}/tools/msinfo32.exe";
    QTest::newRow("second value's folder without the program")
        << second << QStringList{"{dir}/tools/other.exe"} << true << "";
    QTest::newRow("no values") << kFirstKey + "OTHER=1\n" << QStringList{} << true << "";
    QTest::newRow("first value of another type: second not tried")
        << kFirstKey + "PATH=hex(2):2f,00\n" + second << QStringList{"{dir}/tools/MSINFO32.EXE"} << true << "";
    QTest::newRow("empty first value: second not tried")
        << kFirstKey + "PATH=hex(1):\n" + second << QStringList{"{dir}/tools/MSINFO32.EXE"} << true << "";
    // PATH must name an existing file: a bare name, or a path followed by arguments, gives the
    // unavailable message.
    QTest::newRow("relative program name") << kFirstKey + "PATH=sh\n" << QStringList{} << true << "";
    QTest::newRow("arguments after the program") << kFirstKey + "PATH={dir}/si/sysinfo --all\n"
                                                 << QStringList{"{dir}/si/sysinfo"} << true << "";
    // A start that the starter reports as failed also ends in the unavailable message.
    QTest::newRow("program that fails to start") << kFirstKey + "PATH={dir}/si/sysinfo\n"
                                                 << QStringList{"{dir}/si/sysinfo"} << false << "";
}

void HelpAboutTest::startSysInfo() {
    QFETCH(QString, registry);
    QFETCH(QStringList, programs);
    QFETCH(bool, starts);
    QFETCH(QString, started);
    test::TestEnv env;
    QTemporaryDir dir;
    // Copies are made before replace, since QString::replace changes the string it is called on.
    writeRegistry(QString(registry).replace("{dir}", dir.path()));
    for (const QString& program : programs)
        makeProgram(QString(program).replace("{dir}", dir.path()));
    Recorder recorder;
    recorder.starts = starts;

    frmAbout::StartSysInfo();

    // An empty expected start means exactly one unavailable box; otherwise the test expects
    // exactly one start and no box. The started list goes unchecked in the first case, so a failed
    // start may still be recorded.
    if (started.isEmpty()) {
        QCOMPARE(recorder.boxes, QStringList{kUnavailable});
    } else {
        QCOMPARE(recorder.started, QStringList{QString(started).replace("{dir}", dir.path())});
        QCOMPARE(recorder.boxes, QStringList{});
    }
}

void HelpAboutTest::faultInExistenceTestShowsTheMessage() {
    test::TestEnv env;
    QTemporaryDir dir;
    writeRegistry(kSecondKey + "MSINFO=" + dir.path());
    makeProgram(dir.path() + "/MSINFO32.EXE");
    Recorder recorder;
    // The first existence check fails although MSINFO32.EXE exists, which must end in the
    // unavailable message; the faults are cleared right after, so later file operations are not
    // affected.
    fso().failNth(Fso::Op::Exists, 1);
    frmAbout::StartSysInfo();
    fso().clearFaults();
    QCOMPARE(recorder.started, QStringList{});
    QCOMPARE(recorder.boxes, QStringList{kUnavailable});
}

// No Recorder is made here, so no starter hook is installed and the script really runs; it creates
// a file named ran in its own folder.
void HelpAboutTest::realStarterRunsTheProgram() {
    test::TestEnv env;
    QTemporaryDir dir;
    const QString program = dir.path() + "/sysinfo";
    makeProgram(program);
    QFile script(program);
    QVERIFY(script.open(QIODevice::Append));
    script.write("touch \"$(dirname \"$0\")/ran\"\n");
    script.close();
    writeRegistry(kFirstKey + "PATH=" + program);
    // Any box is logged as a warning instead of being shown, so an unexpected message cannot block
    // the test.
    setStandardBoxHandler([](const QString& text, StandardButtons, bool) {
        qWarning() << "unexpected box" << text;
        return StandardAnswer::Ok;
    });
    frmAbout::StartSysInfo();
    setStandardBoxHandler(nullptr);
    // Polls, because the started script may finish after StartSysInfo has returned.
    QTRY_VERIFY(QFile::exists(dir.path() + "/ran"));
}

void HelpAboutTest::boxShowsTheTextsInTheColour() {
    test::TestEnv env;
    state().MainColor = 0x00FF00; // green
    state().MsgText = "earlier text";
    // MsgText starts out with other text, and opening the box must overwrite it with the
    // disclaimer.
    showAboutBox();
    frmAbout& box = frmAbout::Get();

    QCOMPARE(box.windowTitle(), "About " + program::title());
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!box.isModal());
    QCOMPARE(box.pos(), QPoint(156, 129));
    QCOMPARE(box.size(), QSize(455, 257));
    QCOMPARE(box.lblTitle->text(), QString("SKYVAULT"));
    QCOMPARE(box.lblVersion->text(), QString("Version %1.%2.%3")
                                         .arg(program::versionMajor())
                                         .arg(program::versionMinor())
                                         .arg(program::versionRevision()));
    QCOMPARE(box.lblDescription->text(), "Flight Simulator 2000 Utility" + CRLF + CRLF +
                                             "The easy way to sort all your aircraft." + CRLF +
                                             "Helps FS 2000 loading airplanes quickly...");
    QVERIFY(box.lblDisclaimer->text().startsWith(program::copyright() + CRLF));
    QCOMPARE(state().MsgText, box.lblDisclaimer->text());

    // The description and the disclaimer take MainColor, while the title and the version keep
    // fixed colours.
    QCOMPARE(box.lblDescription->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QCOMPARE(box.lblDisclaimer->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QCOMPARE(box.lblTitle->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(box.lblVersion->palette().color(QPalette::WindowText), QColor(0x80, 0x40, 0x00));
    QCOMPARE(box.cmdOK->text(), QString("OK"));
    QCOMPARE(box.cmdSysInfo->text(), QString("&System Info..."));
    box.close();
}

void HelpAboutTest::secondShowBringsTheSameBox() {
    test::TestEnv env;
    showAboutBox();
    // Keeps the address to compare against the instance that the second show returns.
    frmAbout* first = &frmAbout::Get();
    state().MainColor = 0x0000FF;
    first->lblTitle->setText("kept");
    // The second show must reuse the open box as it is, so the text set by hand survives.
    showAboutBox();
    QCOMPARE(&frmAbout::Get(), first);
    QCOMPARE(first->lblTitle->text(), QString("kept"));
    QCOMPARE(first->lblDescription->palette().color(QPalette::WindowText), QColor(0, 255, 255));

    // OK unloads the box at once, but the widget may leave the top-level list only later, hence
    // the polling wait.
    first->cmdOK->click();
    QVERIFY(!frmAbout::IsLoaded());
    QTRY_VERIFY(QApplication::topLevelWidgets().indexOf(first) < 0);
    // A show after the close builds a new box, so the title is back to its first text.
    showAboutBox();
    QCOMPARE(frmAbout::Get().lblTitle->text(), QString("SKYVAULT"));
    frmAbout::Get().close();
}

void HelpAboutTest::sysInfoButtonStartsEachTimeAndKeepsTheBox() {
    test::TestEnv env;
    QTemporaryDir dir;
    writeRegistry(kFirstKey + "PATH=" + dir.path() + "/sysinfo");
    makeProgram(dir.path() + "/sysinfo");
    Recorder recorder;
    showAboutBox();
    frmAbout& box = frmAbout::Get();
    // Clicking System Info twice starts the program twice and leaves the box loaded and visible.
    box.cmdSysInfo->click();
    box.cmdSysInfo->click();
    QCOMPARE(recorder.started, QStringList({dir.path() + "/sysinfo", dir.path() + "/sysinfo"}));
    QVERIFY(frmAbout::IsLoaded());
    QVERIFY(box.isVisible());
    box.close();
}

void HelpAboutTest::keysPressTheRightButton() {
    test::TestEnv env;
    Recorder recorder;
    showAboutBox();
    // Key presses go to the focused widget, which exists only once the window is active; OK has
    // the focus first.
    QVERIFY(QTest::qWaitForWindowActive(&frmAbout::Get()));
    QCOMPARE(QApplication::focusWidget(), frmAbout::Get().cmdOK);
    // Escape closes and unloads the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!frmAbout::IsLoaded());

    showAboutBox();
    frmAbout* box = &frmAbout::Get();
    QVERIFY(QTest::qWaitForWindowActive(box));
    box->cmdSysInfo->setFocus();
    // With no registry written, Return on System Info brings the unavailable box, which the
    // Recorder catches, and the about box stays loaded.
    QTest::keyClick(box->cmdSysInfo, Qt::Key_Return);
    QCOMPARE(recorder.boxes, QStringList{kUnavailable});
    QVERIFY(frmAbout::IsLoaded());
    box->cmdOK->setFocus();
    // Return presses the focused button, so on OK it closes the box.
    QTest::keyClick(box->cmdOK, Qt::Key_Return);
    QVERIFY(!frmAbout::IsLoaded());
}

// A full application main is needed, since these tests create widgets.
QTEST_MAIN(HelpAboutTest)
#include "test_help_about.moc"
