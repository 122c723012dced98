/*
 * Tests start-up through Main and Start, each run in a guarded child process whose return, exit
 * code and standard-box texts come back in a test::ChildResult. What the child saw is written to a
 * Notes file, and what the program logged is read back as env.logTags(). ModalScript answers each
 * modal window in turn with Step callbacks, and fso().failNth makes the nth file operation of a
 * kind fail to reach the error paths. The cases cover asking for the simulator folder until it is
 * valid, Retry and Cancel after a Start error, errors that end Main, the lock files in the program
 * and simulator folders, odd entries where a lock goes, and the repair of a swap killed partway.
 * main runs all of them under the program's own SkvApplication.
 */
#include "app/Fs2kPathDlg.h"
#include "app/MsgDialog.h"
#include "app/Shared.h"
#include "app/SkvApplication.h"
#include "app/Splash.h"
#include "app/Start.h"
#include "organiser/CatFile.h"
#include "organiser/CatSwap.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "platform/Ending.h"
#include "platform/ProgramInfo.h"
#include "platform/SettingsStore.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/CatFixture.h"
#include "support/Child.h"
#include "support/FsTree.h"
#include "support/Lists.h"
#include "support/Modal.h"
#include "support/ScriptedUi.h"
#include "support/SwapTree.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace skv;
using test::ModalScript;
using test::Notes;

// Registering Fso::Op as a metatype lets it be a QTest data column.
Q_DECLARE_METATYPE(Fso::Op)

namespace {

// Start's own lines of a run with the category file present, in order.
const QStringList kStartTags = {"START_START",      "GETINISKV_DONE",       "GOTODEFPLANE", "GETDEFPLANE_DONE",
                                "GOTOSetMainColor", "SetMainColor_DONE",    "GetCatList0",  "CatLst_SetListIndex0",
                                "GetCatList1",      "CatLst_SetListIndex1", "START_DONE"};

// One line of an earlier run lets tests see whether Main deletes the old log, keeps it or appends
// to it; when no line can be written, this line stays the last tag.
void writeOldLog(const test::TestEnv& env) {
    QFile log(env.logPath());
    if (log.open(QIODevice::WriteOnly))
        log.write("01/01/2001 10:00:00 - LINE OF AN EARLIER RUN\r\n");
}

// An unreadable or missing file gives an empty array, so comparisons still run instead of failing
// to open.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Types a folder into the folder dialog and presses OK, noting the text it found there first.
ModalScript::Step answerFolder(const Notes& notes, const QString& folder) {
    // Any window other than a Fs2kPathDlg is left alone; selectAll makes the typed folder replace
    // the proposed text instead of being added to it.
    return [notes, folder](QWidget* window) {
        auto* dialog = qobject_cast<Fs2kPathDlg*>(window);
        if (!dialog)
            return;
        notes.add("asked, text " + dialog->PathTxt->text());
        dialog->PathTxt->selectAll();
        QTest::keyClicks(dialog->PathTxt, folder);
        QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    };
}

// Notes the message and presses Enter on its Ok button.
ModalScript::Step readMessage(const Notes& notes) {
    // " +" is appended when a second button is visible, so a two-button message is told apart from
    // an Ok-only one; Return goes to the focused widget, which is expected to be the Ok button.
    return [notes](QWidget* window) {
        auto* box = qobject_cast<MsgDialog*>(window);
        if (!box)
            return;
        notes.add("message " + box->lblTitle->text() + " | " + box->lblPrompt->text() + " | " + box->DlgBtn[0]->text() +
                  (box->DlgBtn[1]->isVisible() ? " +" : ""));
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    };
}

// Selecting a category line sets the busy pointer first: failing there fails the selection.
class BusyPointerFails : public test::ScriptedUi {
public:
    // Only the first call throws, so the first category selection fails and every later busy
    // pointer succeeds, letting Retry go on with the other side.
    void setBusyPointer() override {
        if (++calls_ == 1)
            throw SkvError(err::PermissionDenied, "Permission denied");
    }

private:
    // Counts calls across the whole Start run.
    int calls_ = 0;
};

// A folder whose category file is written and stored, ready for Start.
struct StoredStart {
    // Declared before tree so that the test environment exists before the folder tree is made, and
    // is destroyed after it.
    test::TestEnv env;
    test::FsTree tree;

    // Storing FsPath in the settings lets Start skip the folder dialog, and the category file
    // written here makes it skip IniCat.
    explicit StoredStart(const QByteArray& categories = test::catRecord("FS Aircraft", true, false)) {
        tree.makeStandard();
        settings::set("FsPath", tree.fsPath());
        test::writeCatFile(categories);
    }
};

} // namespace

// Every test runs the program in a child process, so a test that ends the program with exit code 1
// does not end the test run.
class StartTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartAsksUntilTheFolderHoldsFs2000();
    void laterStartTrustsTheStoredFolder();
    void startErrorOffersRetryAndCancel_data();
    void startErrorOffersRetryAndCancel();
    void startErrorAsksInTheStandardBox_data();
    void startErrorAsksInTheStandardBox();
    void noCategoryLeftSelectsNothing();
    void handlerErrorIsReportedAndEnds_data();
    void handlerErrorIsReportedAndEnds();
    void mainErrorEndsTheProgram_data();
    void mainErrorEndsTheProgram();
    void secondCopyEndsWritingNothing();
    void locksAreHeldWhileRunningAndLetGoAtTheEnd();
    void oddLockFilesNeverBlock_data();
    void oddLockFilesNeverBlock();
    void killedSwapIsRepairedAtNextStart_data();
    void killedSwapIsRepairedAtNextStart();
};

// With no folder stored, Start must keep asking: a folder that does not exist, then a folder
// without the simulator, then the right one typed without its final slash.
void StartTest::firstStartAsksUntilTheFolderHoldsFs2000() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    test::FsTree empty;
    const QString missing = tree.path("NoSuchFolder");
    // The stored FSPath compared below has the slash again, so SetIniSKV adds it back.
    const QString right = tree.fsPath().chopped(1); // typed without its final '/'
    writeOldLog(env);
    const Notes notes(env.programFolder() + "/notes");

    const test::ChildResult result = test::runGuarded([&] {
        test::ShowRecorder shows(notes);
        // The first dialog step also notes the splash state, showing that the splash is loaded but
        // not yet visible and that no busy pointer is set while the folder is asked.
        auto splashOnDialog = [&](QWidget* window) {
            notes.add(QString("splash loaded %1, shown %2, busy pointer %3")
                          .arg(frmSplash::IsLoaded())
                          .arg(frmSplash::IsLoaded() && frmSplash::Get().isVisible())
                          .arg(QGuiApplication::overrideCursor() != nullptr));
            answerFolder(notes, missing)(window);
        };
        // Steps are used in order: missing folder, its message, empty tree, its message, right
        // folder; a window that no step takes ends up in script.unexpected.
        ModalScript script({splashOnDialog, readMessage(notes), answerFolder(notes, empty.fsPath()), readMessage(notes),
                            answerFolder(notes, right)});
        Main();
        // Both category lists are recorded so the check below sees the same first category and
        // first aircraft on each side.
        for (int side : {0, 1}) {
            const MainForm& form = mainForm();
            notes.add(QString("%1: %2 / %3 / %4")
                          .arg(side == 0 ? "left" : "right", form.CatLst[side]->lineText(0),
                               form.PlanesLst[side]->lineText(0))
                          .arg(form.PlanesLst[side]->count()));
        }
        notes.add(QString("window shown %1, CatSide %2, LastSide %3")
                      .arg(mainForm().isVisible())
                      .arg(state().CatSide)
                      .arg(state().LastSide));
        notes.add(QString("after Main: splash loaded %1, busy pointer %2, unexpected [%3]")
                      .arg(frmSplash::IsLoaded())
                      .arg(QGuiApplication::overrideCursor() != nullptr)
                      .arg(script.unexpected.join(' ')));
    });
    QVERIFY(result.returned);
    QVERIFY(result.standardBoxes.isEmpty());

    // The first dialog proposes this fixed default under the home folder's wine prefix, in native
    // separators.
    const QString proposed =
        QDir::toNativeSeparators(QDir::homePath() + "/.wine/drive_c/Program Files/Microsoft Games/FS2000/");
    const QString title = "Skyvault - BE Be Careful !!!";
    // Only the script's and the final notes are kept, since ShowRecorder's "shown" lines are
    // checked separately for order below.
    const QStringList seen = notes.read().filter(QRegularExpression("^(asked|message|splash|after)"));
    QCOMPARE(seen, (QStringList{
                       "splash loaded 1, shown 0, busy pointer 0",
                       "asked, text " + proposed,
                       "message " + title + " | " + CRLF + "\"" + missing + "/\" doesn't exists !" + CRLF + CRLF +
                           "Please select the right drive path for FS2000 ! | Ok",
                       "asked, text " + missing,
                       "message " + title + " | FS2000 is NOT in " + CRLF + CRLF + empty.fsPath() + CRLF + CRLF +
                           "Please select the right drive path for FS2000 ! | Ok",
                       "asked, text " + empty.fsPath(),
                       "after Main: splash loaded 0, busy pointer 0, unexpected []",
                   }));
    QVERIFY(test::inOrder(notes.read(), {"shown skv::frmSplash", "shown skv::Fs2kPathDlg", "shown skv::MsgDialog",
                                         "shown skv::Fs2kPathDlg", "shown skv::MsgDialog", "shown skv::Fs2kPathDlg"}));
    // The splash is shown once over all three dialog rounds, not again after each message.
    QCOMPARE(notes.read().filter("shown skv::frmSplash").size(), 1);

    QCOMPARE(settings::get("FSPath"), tree.fsPath());
    const QStringList tags = env.logTags();
    QCOMPARE(tags.value(0), QString("MAIN_START"));
    // SetIniSKV starts once per attempt while the dialog loads only once, so the same dialog
    // serves all three answers.
    QCOMPARE(tags.count("SetIniSKV_START"), 3);
    QCOMPARE(tags.count("Fs2KPathDlg_LOADED"), 1);
    QCOMPARE(tags.count("SetIniSKV_DONE"), 1);
    const QString dialogOk = "Fs2KPathDlg_OKButtonPressed";
    QCOMPARE(tags, (QStringList{"MAIN_START",
                                "START_START",
                                "GetIniSKV_START",
                                "SetIniSKV_START",
                                "Fs2KPathDlg_LOADED",
                                dialogOk,
                                "SetIniSKV_FsPath=" + missing + "/",
                                "SetIniSKV_UnknownPath:" + missing + "/",
                                "SetIniSKV_START",
                                dialogOk,
                                "SetIniSKV_FsPath=" + empty.fsPath(),
                                "SetIniSKV_NotFsPath:" + empty.fsPath(),
                                "SetIniSKV_START",
                                dialogOk,
                                "SetIniSKV_FsPath=" + tree.fsPath(),
                                "SetIniSKV_DONE",
                                "GetIniSKV_FsPath=" + tree.fsPath(),
                                "GetIniSKV_DONE",
                                "GETINISKV_DONE",
                                "GOTOINICAT",
                                "IniCat_START",
                                "IniCat_DONE",
                                "GOTODEFPLANE",
                                "GetDefPlane_START",
                                "GetDefPlane_DEFSITUATION=" + tree.fsPath() + "FLIGHTS/OTHER/FS2000",
                                "GetDefPlane_DefPlaneName=Cessna Skylane 182S",
                                "GetDefPlane_DefPlanePath=" + tree.fsPath() + "AIRCRAFT/c182",
                                "GETDEFPLANE_DONE",
                                "GOTOSetMainColor",
                                "SetMainColor_DONE",
                                "GetCatList0",
                                "CatLst_SetListIndex0",
                                "GetCatList1",
                                "CatLst_SetListIndex1",
                                "START_DONE",
                                "MAIN_DONE"}));

    // The main window came up on the first category, with the default aircraft marked and first.
    QVERIFY(notes.read().contains("window shown 1, CatSide 1, LastSide 1"));
    // A "|> " prefix marks the first line; FS Aircraft carries [FS ACTIVE] and the default
    // aircraft [DEFAULT], with 5 aircraft in the list.
    QVERIFY(notes.read().contains("left: |> FS Aircraft [FS ACTIVE] / |> Cessna Skylane 182S [DEFAULT] / 5"));
    QVERIFY(notes.read().contains("right: |> FS Aircraft [FS ACTIVE] / |> Cessna Skylane 182S [DEFAULT] / 5"));
}

// With the folder stored and SKV.DAT present, Main runs straight through without any modal window.
void StartTest::laterStartTrustsTheStoredFolder() {
    StoredStart start;
    const test::TestEnv& env = start.env;
    writeOldLog(env);
    const Notes notes(env.programFolder() + "/notes");
    const test::ChildResult result = test::runGuarded([&] {
        test::ShowRecorder shows(notes);
        ModalScript script({});
        Main();
        notes.add("unexpected [" + script.unexpected.join(' ') + "]");
    });
    QVERIFY(result.returned);
    QVERIFY(result.standardBoxes.isEmpty());
    // The splash is the first window shown, and no folder dialog appears at all.
    QCOMPARE(notes.read().value(0), QString("shown skv::frmSplash"));
    QVERIFY(notes.read().contains("unexpected []"));
    QVERIFY(notes.read().filter("Fs2kPathDlg").isEmpty());

    const QStringList tags = env.logTags();
    QCOMPARE(tags.value(0), QString("MAIN_START"));
    QCOMPARE(tags.last(), QString("MAIN_DONE"));
    // IniCat is skipped because SKV.DAT exists, and SetIniSKV because the folder is stored.
    QVERIFY(!tags.contains("GOTOINICAT"));
    QVERIFY(!tags.contains("SetIniSKV_START"));
    QVERIFY2(test::inOrder(tags, kStartTags), qPrintable(tags.join('\n')));
}

// op and nth pick which file operation fails (nth 0 injects none); answer is the button given to
// the standard box; expected must appear in order and missingTag must not appear; selectionFails
// installs BusyPointerFails.
void StartTest::startErrorOffersRetryAndCancel_data() {
    QTest::addColumn<Fso::Op>("op");
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("missingTag");
    QTest::addColumn<bool>("selectionFails");
    // With the folder stored, Start's fifth log line is "GETINISKV_DONE" and its first file test is step 4's.
    const QStringList retryAfterLog = {"GetIniSKV_DONE", "STARTERR_Permission denied (70)", "USERSAYS_RETRY",
                                       "GOTODEFPLANE", "START_DONE"};
    // The fifth Write is the log line GETINISKV_DONE, so that tag is missing and Retry goes on to
    // GOTODEFPLANE.
    QTest::newRow("log line fails, Retry goes on")
        << Fso::Op::Write << 5 << "Retry" << retryAfterLog << "GETINISKV_DONE" << false;
    QTest::newRow("log line fails, Cancel ends")
        << Fso::Op::Write << 5 << "Cancel"
        << QStringList{"GetIniSKV_DONE", "STARTERR_Permission denied (70)", "USERSAYS_CANCEL"} << "GOTODEFPLANE"
        << false;
    // The first Exists is step 4's test for the category file; after Retry, Start goes on from
    // GOTODEFPLANE and never runs IniCat.
    QTest::newRow("category file test fails, Retry skips IniCat")
        << Fso::Op::Exists << 1 << "Retry"
        << QStringList{"GETINISKV_DONE", "STARTERR_Permission denied (70)", "USERSAYS_RETRY", "GOTODEFPLANE",
                       "START_DONE"}
        << "GOTOINICAT" << false;
    // Retry after a failed selection goes on with the other side, which is still filled and selected.
    QTest::newRow("left selection fails, Retry goes on with the right side")
        << Fso::Op::Exists << 0 << "Retry" << QStringList{"CatLst_SetListIndex0", "STARTERR_Permission denied (70)",
                                                          "USERSAYS_RETRY",       "GetCatList1",
                                                          "CatLst_SetListIndex1", "START_DONE"}
        << QString() << true;
}

void StartTest::startErrorOffersRetryAndCancel() {
    QFETCH(Fso::Op, op);
    QFETCH(int, nth);
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);
    QFETCH(QString, missingTag);
    QFETCH(bool, selectionFails);
    StoredStart start;
    const test::TestEnv& env = start.env;
    const QByteArray categories = fileBytes(env.programFolder() + "/SKV.DAT");
    const Notes notes(env.programFolder() + "/notes");

    // The trailing {answer} is the button the guarded child gives Start's standard box.
    const test::ChildResult result = test::runGuarded(
        [&] {
            // failing is declared outside the if so that it outlives Start once installed.
            BusyPointerFails failing;
            if (selectionFails)
                setUi(&failing);
            if (nth > 0)
                fso().failNth(op, nth);
            Start();
            notes.add(QString("selected %1 %2")
                          .arg(catLstCount(kRight))
                          .arg(mainForm().CatLst[kRight]->currentIndex().row()));
        },
        {answer});
    // Every row reaches Start's handler, which asks once in a standard box titled "StartErr" with
    // the error text.
    QCOMPARE(result.standardBoxes, QStringList{"StartErr : Permission denied"});
    // Retry returns from Start, while Cancel ends the process with exit code 1 after logging
    // USERSAYS_CANCEL.
    QCOMPARE(result.returned, answer == "Retry");
    const QStringList tags = env.logTags();
    QVERIFY2(test::inOrder(tags, expected), qPrintable(tags.join('\n')));
    if (!missingTag.isEmpty())
        QVERIFY(!tags.contains(missingTag));
    if (answer == "Retry")
        QCOMPARE(notes.read(), QStringList{"selected 1 0"});
    if (answer == "Cancel") {
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(tags.last(), QString("USERSAYS_CANCEL"));
    }
    // Neither the failure nor the retry rewrites the category file.
    QCOMPARE(fileBytes(env.programFolder() + "/SKV.DAT"), categories);
}

// writeFails is 0 for no failing Write, or else the number of the Write that fails; box is the one
// standard-box text and lastTag the last log line.
void StartTest::mainErrorEndsTheProgram_data() {
    QTest::addColumn<Fso::Op>("op");
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("writeFails");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("lastTag");
    // The old log stays, so Main's handler appends its line after the earlier run's.
    QTest::newRow("old log cannot be deleted") << Fso::Op::DeleteFile << 1 << 0 << "MainErr : Permission denied"
                                               << "MainErr_Permission denied (70)";
    // With the delete and the first Write both failing nothing is logged, the earlier line stays
    // last, and the box shows the bare error text.
    QTest::newRow("no log line can be written") << Fso::Op::DeleteFile << 1 << 1 << "Permission denied"
                                                << "LINE OF AN EARLIER RUN";
    // Main's log test is the first file test, Start's step 4 the second; the seventh line is STARTERR_.
    QTest::newRow("Start's handler cannot log") << Fso::Op::Exists << 2 << 7 << "MainErr : Permission denied"
                                                << "MainErr_Permission denied (70)";
}

void StartTest::mainErrorEndsTheProgram() {
    QFETCH(Fso::Op, op);
    QFETCH(int, nth);
    QFETCH(int, writeFails);
    QFETCH(QString, box);
    QFETCH(QString, lastTag);
    StoredStart start;
    const test::TestEnv& env = start.env;
    writeOldLog(env);
    const test::ChildResult result = test::runGuarded([&] {
        fso().failNth(op, nth);
        if (writeFails > 0)
            fso().failNth(Fso::Op::Write, writeFails);
        Main();
    });
    // Main's handler never returns and never asks, so no USERSAYS_ tag is logged.
    QVERIFY(!result.returned);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.standardBoxes, QStringList{box});
    const QStringList tags = env.logTags();
    QCOMPARE(tags.last(), lastTag);
    QVERIFY(!tags.contains("MAIN_DONE"));
    QVERIFY(tags.filter("USERSAYS_").isEmpty());
}

void StartTest::secondCopyEndsWritingNothing() {
    StoredStart start;
    const test::TestEnv& env = start.env;
    writeOldLog(env);
    const QByteArray log = fileBytes(env.logPath());
    const QByteArray categories = fileBytes(env.programFolder() + "/SKV.DAT");
    const QString lockPath = env.programFolder() + "/SKV.LCK";

    // The first copy runs: it holds the lock.
    {
        // The test process plays the first copy by holding the program folder's lock.
        QLockFile first(lockPath);
        QVERIFY(first.tryLock(0));
        // The second copy must end with exit code 1 and one message, and leave the log and the
        // category file byte for byte as they were.
        const test::ChildResult second = test::runGuarded([] { Main(); });
        QCOMPARE(second.exitCode, 1);
        QCOMPARE(second.standardBoxes,
                 QStringList{"Skyvault is already running.\r\n\r\nOnly one copy may sort the aircraft at a time: "
                             "close the other copy (it holds " +
                             lockPath + "), then start Skyvault again."});
        QCOMPARE(fileBytes(env.logPath()), log);
        QCOMPARE(fileBytes(env.programFolder() + "/SKV.DAT"), categories);
        // The second copy does not remove or break the lock it found.
        QVERIFY(first.isLocked());
    }

    // A lock left by a copy that died is taken over.
    const pid_t dead = fork();
    if (dead == 0)
        ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    QFile stale(lockPath);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // The lines follow the order in which QLockFile writes them (process number, application name,
    // host name) and name a dead process of this host, so the start takes the lock over.
    stale.write(QByteArray::number(dead) + "\nskyvault\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    const test::ChildResult next = test::runGuarded([] {
        ModalScript script({});
        Main();
    });
    QVERIFY(next.returned);
    QVERIFY(next.standardBoxes.isEmpty());
    QCOMPARE(env.logTags().last(), QString("MAIN_DONE"));
}

// Another process tries the lock as a second copy's QLockFile would: whether it got it.
bool anotherProcessTakes(const QString& path) {
    // A separate process is needed because the lock is held by the child that runs Main.
    const pid_t other = fork();
    if (other == 0) {
        QLockFile lock(path);
        // A stale time of 0 keeps the lock file from being taken over for its age alone, so only a
        // holder that is no longer running would let it go.
        lock.setStaleLockTime(0);
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(other, &status, 0);
    // Exit code 0 means the lock was got; an abnormal end counts as not got.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Both locks are held from the start on, not taken and let go at once, and the program's own end lets them go.
void StartTest::locksAreHeldWhileRunningAndLetGoAtTheEnd() {
    StoredStart start;
    const QString programLock = start.env.programFolder() + "/SKV.LCK";
    const QString fs2000Lock = start.tree.fsPath() + "SKV.LCK";
    const Notes notes(start.env.programFolder() + "/notes");
    const test::ChildResult run = test::runGuarded([&] {
        ModalScript script({});
        Main();
        // The locks are probed after Main returns and before endProgram, while the program is
        // still running.
        for (const QString& path : {programLock, fs2000Lock})
            notes.add(path + (anotherProcessTakes(path) ? " taken by another" : " held"));
        endProgram(0);
    });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(notes.read(), QStringList({programLock + " held", fs2000Lock + " held"}));
    // endProgram(0) removes both lock files, not only releasing them.
    QVERIFY(!QFileInfo::exists(programLock));
    QVERIFY(!QFileInfo::exists(fs2000Lock));
}

namespace {

// Puts something odd where a lock file goes.
void makeOddLock(const QString& path, const QString& odd) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    QByteArray content;
    if (odd == "garbage") {
        // The length is given because the content starts with a zero byte, which would end a plain
        // C string.
        content = QByteArray("\x00\xff not a lock\n\n\n", 18);
    } else if (odd == "a copy that died" || odd == "another account's") {
        const pid_t dead = fork();
        if (dead == 0)
            ::_exit(0);
        ::waitpid(dead, nullptr, 0);
        // A dead process number with this host and machine id, the shape a crashed copy leaves
        // behind.
        content = QByteArray::number(dead) + "\nskyvault\n" + host + "\n" + machine + "\n";
    } else if (odd == "a live process of another machine") {
        // The test's own live process number, but under another host name and machine id.
        content = QByteArray::number(::getpid()) + "\nskyvault\nelsewhere\n0123456789abcdef0123456789abcdef\n";
    } else if (odd == "its process number now another program's") {
        // Process 1 is always running and is never the program, though the file names this host.
        content = "1\nskyvault\n" + host + "\n" + machine + "\n";
    }
    if (odd == "an empty folder" || odd == "a folder that holds a file") {
        QDir().mkdir(path);
        if (odd.endsWith("file"))
            QFile(path + "/keep").open(QIODevice::WriteOnly);
    } else if (odd == "a link to nothing") {
        // A dangling link: path points at a name that is never created.
        QFile::link(path + ".gone", path);
    } else if (odd == "a link to a file") {
        // The link's target holds "kept", checked after the run to make sure the start changed the
        // link and not its target.
        QFile target(path + ".target");
        target.open(QIODevice::WriteOnly);
        target.write("kept");
        target.close();
        QFile::link(path + ".target", path);
    } else if (odd == "a FIFO") {
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
    } else {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        file.close();
        if (odd == "another account's") {
            (void)!::chown(QFile::encodeName(path).constData(), 65534, 65534);
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
}

} // namespace

// Every odd case runs in both folders; an empty told means the start must go through to MAIN_DONE.
void StartTest::oddLockFilesNeverBlock_data() {
    QTest::addColumn<bool>("inFs2000");
    QTest::addColumn<QString>("odd");
    QTest::addColumn<QString>("told"); // the one message; empty when the program starts
    for (const bool inFs2000 : {false, true}) {
        const char* where = inFs2000 ? "FS2000 folder" : "program folder";
        for (const char* odd : {"an empty file", "garbage", "an empty folder", "a link to nothing", "a link to a file",
                                "a FIFO", "a copy that died", "another account's", "a live process of another machine",
                                "its process number now another program's"})
            QTest::addRow("%s: %s", where, odd) << inFs2000 << QString(odd) << QString();
        // A folder that is not empty cannot be cleared, so the start ends naming the path.
        QTest::addRow("%s: a folder that holds a file", where)
            << inFs2000 << "a folder that holds a file"
            << "Skyvault cannot take its lock: %1 stands in its way and cannot be cleared (it is a folder that is not "
               "empty).\r\n\r\nRemove %1, then start Skyvault again.";
        // A live holder of the simulator folder's lock is a copy from another program folder, so
        // that message also names the simulator folder as %2.
        QTest::addRow("%s: a running copy's", where)
            << inFs2000 << "a running copy's"
            << (inFs2000 ? "Skyvault is already running.\r\n\r\nAnother copy, from another program folder, sorts the "
                           "FS2000 folder %2: close it (it holds %1), then start Skyvault again."
                         : "Skyvault is already running.\r\n\r\nOnly one copy may sort the aircraft at a time: close "
                           "the other copy (it holds %1), then start Skyvault again.");
    }
}

// Whatever stands where a lock goes, the start never waits: it takes the lock over unless a live process
// of this machine holds it, or ends with one message that names the file and what to do.
void StartTest::oddLockFilesNeverBlock() {
    QFETCH(bool, inFs2000);
    QFETCH(QString, odd);
    QFETCH(QString, told);
    StoredStart start;
    const QString path = inFs2000 ? start.tree.fsPath() + "SKV.LCK" : start.env.programFolder() + "/SKV.LCK";
    // running holds the lock in the test process for the whole run and lets it go when the test
    // ends.
    std::unique_ptr<QLockFile> running;
    if (odd == "a running copy's") {
        running = std::make_unique<QLockFile>(path);
        QVERIFY(running->tryLock(0));
    } else {
        makeOddLock(path, odd);
    }
    const test::ChildResult run = test::runGuarded([] {
        ModalScript script({});
        Main();
    });
    if (told.isEmpty()) {
        QVERIFY(run.returned);
        QVERIFY(run.standardBoxes.isEmpty());
        QCOMPARE(start.env.logTags().last(), QString("MAIN_DONE"));
    } else {
        QCOMPARE(run.exitCode, 1);
        // replace changes told in place; %1 becomes the lock path and %2 the simulator folder.
        QCOMPARE(run.standardBoxes, QStringList(told.replace("%1", path).replace("%2", start.tree.fsPath())));
        // When the start refuses, whatever stands in the way is left in place.
        QVERIFY(QFileInfo::exists(path));
    }
    if (odd == "a link to a file")
        QCOMPARE(fileBytes(path + ".target"), QByteArray("kept"));
}

namespace {

// Set before runInChild, so the child works on its own copy of the value.
int killAfter = 0;

// Called with the number of moves made; SIGKILL runs no cleanup, which leaves the journal as a
// real crash would.
void killAtMove(int made) {
    if (made == killAfter)
        ::kill(::getpid(), SIGKILL);
}

} // namespace

// One row per cut from swapCuts, with whether the swap counts as finished at that point.
void StartTest::killedSwapIsRepairedAtNextStart_data() {
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("completed");
    for (const test::SwapCut& cut : test::swapCuts())
        QTest::addRow("killed after move %d", cut.made) << cut.made << cut.completed;
}

// The swap runs in a child that is killed after its k-th move (0: once the journal is written); the
// next start puts the folders and SKV.DAT in agreement, says so once, and reaches the main window.
void StartTest::killedSwapIsRepairedAtNextStart() {
    QFETCH(int, after);
    QFETCH(bool, completed);
    // Two categories, with Warbirds stored in SKV02 holding a spitfire aircraft.
    StoredStart stored(test::catRecord("FS Aircraft", true, false) + test::catRecord("Warbirds", false, false));
    const test::TestEnv& env = stored.env;
    const test::FsTree& tree = stored.tree;
    tree.createFile("SKV02/Warbirds.SKV");
    tree.addAircraft("SKV02/spitfire", {{"Supermarine Spitfire", "spit"}});

    killAfter = after;
    const test::ChildResult swap = test::runInChild([&] {
        // The swap runs without Main, so the state Start would fill in is set here by hand.
        state().FsPath = tree.fsPath();
        state().DefPlanePath = tree.fsPath() + "AIRCRAFT/c182";
        state().CatTable = readCategoryFile();
        // Exit code 3 means the way could not be cleared; it fails the check for -1 below.
        if (!fsActiveObstacle(2).clear())
            ::_exit(3);
        // The hook is installed before the swap starts, so even cut 0 (journal written, no move)
        // is reached.
        setSwapMoveHook(killAtMove);
        swapFsActive(2);
    });
    QCOMPARE(swap.exitCode, -1); // killed
    QVERIFY(QFile::exists(env.programFolder() + "/SKVSWAP.JNL"));

    const Notes notes(env.programFolder() + "/notes");
    const test::ChildResult start = test::runGuarded([&] {
        test::ShowRecorder shows(notes);
        // A single readMessage step; a second message would land in script.unexpected.
        ModalScript script({readMessage(notes)});
        Main();
        notes.add("unexpected [" + script.unexpected.join(' ') + "]");
    });
    QVERIFY(start.returned);
    QVERIFY(start.standardBoxes.isEmpty());
    QCOMPARE(notes.read().filter("message ").size(), 1);
    QVERIFY(notes.read().contains("unexpected []"));
    QVERIFY(notes.read().contains("shown skv::MainForm"));
    QCOMPARE(env.logTags().last(), QString("MAIN_DONE"));

    const QMap<QString, int> count = tree.folderCounts();
    // Each folder must exist exactly once in the tree: the repair neither loses nor duplicates
    // one.
    for (const QString& name : QStringList{"c182", "b737", "dc3", "spitfire", "FSFSCONV", "AIRCRAFT"})
        QVERIFY2(count.value(name) == 1, qPrintable(name));
    QVERIFY(!tree.exists("tmp1"));
    QVERIFY(!QFile::exists(env.programFolder() + "/SKVSWAP.JNL"));
    const bool swapped = completed; // from the fourth move on AIRCRAFT holds Warbirds: the swap is finished
    QCOMPARE(tree.exists("AIRCRAFT/spitfire"), swapped);
    QCOMPARE(tree.exists("AIRCRAFT/b737"), !swapped);
    QVERIFY(tree.exists("AIRCRAFT/c182") && tree.exists("AIRCRAFT/FSFSCONV"));
    // The active flags in SKV.DAT must agree with whichever category the AIRCRAFT folder holds.
    QCOMPARE(fileBytes(env.programFolder() + "/SKV.DAT"),
             test::catRecord("FS Aircraft", !swapped, false) + test::catRecord("Warbirds", swapped, false));
}

// Rows cover a mouse click on either button and the keyboard's Enter and Escape.
void StartTest::startErrorAsksInTheStandardBox_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("Retry clicked") << "click Retry" << true;
    QTest::newRow("Cancel clicked") << "click Cancel" << false;
    QTest::newRow("Enter on the default button") << "enter" << true;
    QTest::newRow("Escape") << "escape" << false;
}

// The platform's own box, as the program installs it, asks Start's question.
void StartTest::startErrorAsksInTheStandardBox() {
    QFETCH(QString, action);
    QFETCH(bool, goesOn);
    StoredStart start;
    const Notes notes(start.env.programFolder() + "/notes");

    const test::ChildResult result = test::runGuarded([&] {
        // Installing the real standard box replaces the empty handler set in main, so a real
        // QMessageBox appears.
        installStandardBox();
        ModalScript script({[&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            QVERIFY(box);
            notes.add(QString("%1 | %2 | icon %3").arg(box->windowTitle(), box->text()).arg(box->icon()));
            QCOMPARE(box->standardButtons(), QMessageBox::Retry | QMessageBox::Cancel);
            if (action.startsWith("click ")) {
                const auto button = action.endsWith("Retry") ? QMessageBox::Retry : QMessageBox::Cancel;
                QTest::mouseClick(box->button(button), Qt::LeftButton);
                return;
            }
            // Waiting until the box is active makes sure the key reaches it; Enter triggers the
            // default Retry and Escape gives Cancel.
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), box, 5000);
            QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            QTest::keyClick(focused, action == "enter" ? Qt::Key_Return : Qt::Key_Escape);
        }});
        // The fifth Write is Start's log line, which raises the error Start's handler asks about.
        fso().failNth(Fso::Op::Write, 5);
        Start();
    });
    // Icon 2 is QMessageBox::Warning.
    QCOMPARE(notes.read(), QStringList{"Skyvault | StartErr : Permission denied | icon 2"});
    QCOMPARE(result.returned, goesOn);
    if (!goesOn)
        QCOMPARE(result.exitCode, 1);
    const QStringList tags = start.env.logTags();
    QCOMPARE(tags.contains("USERSAYS_RETRY"), goesOn);
    QCOMPARE(tags.contains("USERSAYS_CANCEL"), !goesOn);
    QCOMPARE(tags.contains("START_DONE"), goesOn);
}

// Every record of the category file deleted: both lists stay empty and Start selects nothing.
void StartTest::noCategoryLeftSelectsNothing() {
    // Both records are written with their third argument true, so no category line is left to
    // show.
    StoredStart start(test::catRecord("FS Aircraft", true, true) + test::catRecord("Warbirds", false, true));
    const Notes notes(start.env.programFolder() + "/notes");
    const test::ChildResult result = test::runGuarded([&] {
        Start();
        notes.add(QString("lines %1 %2").arg(catLstCount(kLeft)).arg(catLstCount(kRight)));
    });
    QVERIFY(result.returned);
    QCOMPARE(result.standardBoxes, QStringList());
    QCOMPARE(notes.read(), QStringList{"lines 0 0"});
    const QStringList tags = start.env.logTags();
    QVERIFY2(test::inOrder(
                 tags, {"GetCatList0", "CatLst_SetListIndex0", "GetCatList1", "CatLst_SetListIndex1", "START_DONE"}),
             qPrintable(tags.join('\n')));
    // Empty lists are not an error: Start still logs both selections and reaches START_DONE.
    QVERIFY(tags.filter("STARTERR_").isEmpty());
}

void StartTest::handlerErrorIsReportedAndEnds_data() {
    QTest::addColumn<bool>("programError");
    QTest::newRow("the program's error") << true;
    QTest::newRow("a standard exception") << false;
}

// An error that leaves an event handler with no handler of its own reaches the application object.
void StartTest::handlerErrorIsReportedAndEnds() {
    QFETCH(bool, programError);
    test::TestEnv env;
    const test::ChildResult result = test::runGuarded([&] {
        QPushButton button("Throws");
        // The exception leaves the clicked slot while the click is being handled; both kinds must
        // show only their message and end the process with exit code 1.
        QObject::connect(&button, &QPushButton::clicked, [&] {
            if (programError)
                throw SkvError(err::PathNotFound, "Path not found");
            throw std::runtime_error("Path not found");
        });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
    });
    QVERIFY(!result.returned);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.standardBoxes, QStringList{"Path not found"});
}

// The program's own application object, so that its handling of errors that leave an event handler is
// the one tested; the standard box stays the test's own until a case installs the real one.
int main(int argc, char* argv[]) {
    SkvApplication app(argc, argv);
    // A fixed 96 dpi keeps pixel sizes such as the splash's 456 by 256 the same on every display.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    setStandardBoxHandler({});
    StartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_start.moc"
