/*
 * Tests SearchDefFly, a depth-first walk below the FS2000 folder for a flight file named
 * FS2000.FLT in any letter case. It also tests SetFsIniFly, which rewrites the SITUATION key of
 * fs2000.cfg and keeps a backup. RecordingUi is installed as the UI, so each test can check which
 * folders the walk showed on the splash, how many log lines stood before each, and how text
 * updates and repaints were interleaved. File-system faults are injected through fso().failNth.
 * Failures that end the program run in a child process, so their exit code and standard boxes can
 * be checked.
 */
#include "app/Shared.h"
#include "flightsim/DefaultFlight.h"
#include "platform/DiskName.h"
#include "platform/Fso.h"
#include "platform/Text.h"
#include "support/Child.h"
#include "support/FsTree.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

using namespace skv;

namespace {

// Keeps every path the search shows on the splash, how many log lines stood in the log at that moment,
// and the order of texts ("text") and repaints ("refresh") of the progress label.
class RecordingUi : public test::ScriptedUi {
public:
    // delayMs makes every text update take that long, so the pacing of repaints can be tested;
    // with 0 there is no pause.
    explicit RecordingUi(const test::TestEnv& env, int delayMs = 0) : env_(env), delayMs_(delayMs) {}

    // shownFolders and logLinesWhenShown grow together, with one entry per text update. events
    // records "text" and "refresh" in call order.
    QStringList shownFolders;
    QList<int> logLinesWhenShown;
    QStringList events;

    void setSplashDisclaimer(const QString& text) override {
        ScriptedUi::setSplashDisclaimer(text);
        // The disclaimer text starts with a CRLF before the folder path, so it is cut off to keep
        // the bare path.
        shownFolders.append(text.mid(CRLF.size()));
        // The log count taken at this moment lets a test prove that each folder's
        // SearchDefFly_START line was written before its path was shown.
        logLinesWhenShown.append(int(env_.logTags().size()));
        events.append("text");
        if (delayMs_ > 0)
            QThread::msleep(delayMs_);
    }
    void refreshSplashDisclaimer() override {
        ScriptedUi::refreshSplashDisclaimer();
        events.append("refresh");
    }

private:
    const test::TestEnv& env_;
    int delayMs_;
};

// A settings file whose [PREFS] holds an old SITUATION and is closed by an empty line before
// [DISPLAY]. It is one rewrite row's input, and it is the file that must survive every failed
// rewrite.
const QByteArray kOldCfg = "[MAIN]\r\nA=1\r\n\r\n[PREFS]\r\nSITUATION=OLD\\FLIGHT\r\nX=1\r\n\r\n[DISPLAY]\r\nM=1\r\n";

// The files of the FS2000 folder whose name is fs2000.cfg in any case.
QStringList settingsFiles(const test::FsTree& tree) {
    // Listing the folder and then filtering without regard to case catches fs2000.cfg and
    // FS2000.CFG standing side by side.
    QStringList names = QDir(tree.fsPath()).entryList(QDir::Files);
    names = names.filter(QRegularExpression("^fs2000\\.cfg$", QRegularExpression::CaseInsensitiveOption));
    return names;
}

} // namespace

class DefaultFlightTest : public QObject {
    Q_OBJECT
private slots:
    void searchOrder_data();
    void searchOrder();
    void searchOfAMissingFolderFindsNothing();
    void searchVisitsALoopOfLinksOnce();
    void searchFindsTheFlightBelowAnyFolderName();
    void searchRepaintsAtTheDisplaysPace_data();
    void searchRepaintsAtTheDisplaysPace();
    void rewrite_data();
    void rewrite();
    void rewriteKeepsACompleteSettingsFile_data();
    void rewriteKeepsACompleteSettingsFile();
};

void DefaultFlightTest::searchOrder_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("failListing");  // the n-th folder listing fails (0: none)
    QTest::addColumn<QString>("expected"); // relative to the FS2000 folder, without "/FS2000"; "-" for none
    QTest::addColumn<QStringList>("visited");

    // The root's own FS2000.FLT wins before A is entered, so only the root is visited. An empty
    // expected value means the root itself.
    QTest::newRow("own file before sub-folders")
        << QStringList{"FS2000.FLT", "A/FS2000.FLT"} << 0 << "" << QStringList{""};
    QTest::newRow("any case on disk") << QStringList{"Flights/Other/fs2000.flt"} << 0 << "Flights/Other"
                                      << QStringList{"", "Flights", "Flights/Other"};
    QTest::newRow("first sub-folder's deep file before second's own")
        << QStringList{"A/deep/FS2000.FLT", "B/FS2000.FLT"} << 0 << "A/deep" << QStringList{"", "A", "A/deep"};
    QTest::newRow("last sub-folder at depth")
        << QStringList{"A/x/other.flt", "B/C/FS2000.FLT"} << 0 << "B/C" << QStringList{"", "A", "A/x", "B", "B/C"};
    // With no match, every folder is shown once; FS2000.FLT.bak does not count as the flight.
    QTest::newRow("none found: every folder once")
        << QStringList{"A/x/FS2000.FLT.bak", "B/readme.txt"} << 0 << "-" << QStringList{"", "A", "A/x", "B"};
    // The second listing, that of A, fails. A is still shown, but A/x is never reached, so B's own
    // file is found.
    QTest::newRow("a folder that cannot be listed is passed over")
        << QStringList{"A/x/FS2000.FLT", "B/FS2000.FLT"} << 2 << "B" << QStringList{"", "A", "B"};
}

void DefaultFlightTest::searchOrder() {
    QFETCH(QStringList, files);
    QFETCH(int, failListing);
    QFETCH(QString, expected);
    QFETCH(QStringList, visited);
    test::TestEnv env;
    test::FsTree tree;
    for (const QString& file : files)
        tree.createFile(file, "x");
    RecordingUi recording(env);
    setUi(&recording);
    state().FsPath = tree.fsPath();
    if (failListing > 0)
        fso().failNth(Fso::Op::List, failListing);

    bool found = false;
    const QString result = SearchDefFly(tree.fsPath(), found);

    // chopped(1) drops the trailing slash of fsPath, which is how the walk shows the root folder.
    const QString root = tree.fsPath().chopped(1);
    // The walk returns the flight's path without the .FLT ending. For "A/deep" the result is
    // tree.path("A/deep/FS2000"), and for "" it is tree.path("FS2000").
    const QString flight =
        expected == "-" ? QString() : tree.path(expected.isEmpty() ? "FS2000" : expected + "/FS2000");
    QCOMPARE(result, flight);
    QCOMPARE(found, !flight.isEmpty());
    QStringList shown;
    for (const QString& folder : visited)
        shown.append(folder.isEmpty() ? root : tree.path(folder));
    QCOMPARE(recording.shownFolders, shown);
    // Each visited folder adds one START line, and a hit appends one FOUND line. For example,
    // three visits and a hit give four lines.
    QStringList log(visited.size(), "SearchDefFly_START");
    if (found)
        log.append("SearchDefFly_FOUND=" + flight);
    QCOMPARE(env.logTags(), log);
    // Each folder's line is in the log before the folder is shown, and the next folder's is not yet.
    QList<int> linesWhenShown;
    // The k-th shown folder must see k log lines: its own START line is written, and the next
    // folder's is not yet.
    for (int i = 1; i <= visited.size(); ++i)
        linesWhenShown.append(i);
    QCOMPARE(recording.logLinesWhenShown, linesWhenShown);
    // Whatever the number of folders walked, the description ends as this look-up notice, framed
    // by CRLF pairs.
    QCOMPARE(recording.description, CRLF + CRLF + "Looking up for the default fly..." + CRLF + CRLF + "Please wait...");
    QVERIFY(recording.messages.isEmpty());
}

void DefaultFlightTest::searchOfAMissingFolderFindsNothing() {
    test::TestEnv env;
    test::ScriptedUi scripted;
    setUi(&scripted);
    bool found = false;
    // A folder that does not exist still logs one START line. It returns an empty path with found
    // false, and no message is raised.
    QCOMPARE(SearchDefFly(env.programFolder() + "/missing/", found), QString());
    QVERIFY(!found);
    QCOMPARE(env.logTags(), QStringList{"SearchDefFly_START"});
    QVERIFY(scripted.messages.isEmpty());
}

void DefaultFlightTest::searchVisitsALoopOfLinksOnce() {
    test::TestEnv env;
    test::FsTree tree;
    tree.createDir("A/inner");
    // The link from A/inner/back to the root closes a cycle, so the walk has to recognise the root
    // when it meets it again.
    QVERIFY(QFile::link(tree.fsPath(), tree.path("A/inner/back")));
    tree.createFile("B/FS2000.FLT", "[Main]\r\n");
    test::ScriptedUi scripted;
    setUi(&scripted);

    bool found = false;
    QCOMPARE(SearchDefFly(tree.fsPath(), found), tree.path("B/FS2000"));
    QVERIFY(found);
    // FS2000, A, A/inner, A/inner/back (already searched as FS2000), B.
    QCOMPARE(env.logTags().count("SearchDefFly_START"), 5);
}

// A folder unpacked from an old Windows archive is named in Windows-1252 bytes, which are no UTF-8.
void DefaultFlightTest::searchFindsTheFlightBelowAnyFolderName() {
    test::TestEnv env;
    test::FsTree tree;
    tree.createDir("A");
    const QByteArray odd("Vol \xe0 voile");
    const QByteArray folder = QFile::encodeName(tree.path("A")) + '/' + odd;
    // ::mkdir takes the bytes as they are, so the folder is named by exactly these bytes, which
    // are not valid UTF-8.
    QVERIFY(::mkdir(folder.constData(), 0755) == 0);
    const QByteArray flight = folder + "/fs2000.flt";
    test::writeRaw(flight);
    RecordingUi recording(env);
    setUi(&recording);

    bool found = false;
    const QString result = SearchDefFly(tree.fsPath(), found);
    QVERIFY(found);
    // toDiskName turns the returned QString back into bytes that name the folder on disk exactly.
    QCOMPARE(toDiskName(result), folder + "/FS2000");
    // The splash and the log show the name as readable text, not as the raw bytes.
    QCOMPARE(recording.shownFolders.last(), tree.path("A") + QString::fromUtf8("/Vol à voile"));
    QVERIFY(env.logTags().contains("SearchDefFly_FOUND=" + tree.path("A") + QString::fromUtf8("/Vol à voile/FS2000")));
    // The root, A and the odd folder give three START lines.
    QCOMPARE(env.logTags().count("SearchDefFly_START"), 3);
    // The odd folder is removed through fso(), using the name that fromDiskName yields for its
    // bytes.
    fso().DeleteFolder(fromDiskName(folder));
}

void DefaultFlightTest::searchRepaintsAtTheDisplaysPace_data() {
    QTest::addColumn<int>("subFolders"); // in each of four folders below the FS2000 folder
    QTest::addColumn<int>("delayMs");    // what showing one folder's text takes
    // Whether each shown folder must get a repaint of its own.
    QTest::addColumn<bool>("everyFolder");
    // 40 sub-folders in each of 4 folders, with no delay, make 165 quick folders, so there must be
    // fewer than 165/4 = 41 repaints.
    QTest::newRow("a quick walk repaints far less often than it shows") << 40 << 0 << false;
    // One sub-folder each, at 20 ms a folder, gives 1+4+4 = 9 folders and 9 repaints.
    QTest::newRow("folders slower than a frame are each repainted") << 1 << 20 << true;
}

// Every folder's text is set; the repaints are coalesced to one a frame, and the last text is repainted.
void DefaultFlightTest::searchRepaintsAtTheDisplaysPace() {
    QFETCH(int, subFolders);
    QFETCH(int, delayMs);
    QFETCH(bool, everyFolder);
    test::TestEnv env;
    test::FsTree tree;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < subFolders; ++j)
            tree.createDir(QString("F%1/S%2").arg(i).arg(j, 2, 10, QLatin1Char('0')));
    // The root, the four F folders and their sub-folders; with 40 each that is 1 + 4 + 160 = 165.
    const int folders = 1 + 4 + 4 * subFolders;
    RecordingUi recording(env, delayMs);
    setUi(&recording);

    bool found = false;
    QCOMPARE(SearchDefFly(tree.fsPath(), found), QString());

    QCOMPARE(recording.shownFolders.size(), folders);
    // Sub-folder numbers are padded to two digits, so with 40 sub-folders the last folder shown is
    // F3/S39.
    QCOMPARE(recording.shownFolders.last(), tree.path("F3/S" + QString("%1").arg(subFolders - 1, 2, 10, QChar('0'))));
    // The final event is a repaint, so the last folder's text is on screen even when earlier
    // repaints were coalesced.
    QCOMPARE(recording.events.last(), QString("refresh"));
    const qsizetype refreshes = recording.events.count("refresh");
    if (everyFolder)
        QCOMPARE(refreshes, folders);
    else
        QVERIFY2(refreshes < folders / 4, qPrintable(QString::number(refreshes)));
}

void DefaultFlightTest::rewrite_data() {
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QByteArray>("expected");
    // The line written for "FLIGHTS/OTHER/FS2000": slashes become backslashes, and the line ends
    // in CRLF.
    const QByteArray now = "SITUATION=FLIGHTS\\OTHER\\FS2000\r\n";

    // The old SITUATION line is rewritten in place. A second new line goes before the empty line
    // that closes [PREFS].
    QTest::newRow("old value in [PREFS] closed by an empty line")
        << kOldCfg << "[MAIN]\r\nA=1\r\n\r\n[PREFS]\r\n" + now + "X=1\r\n" + now + "\r\n[DISPLAY]\r\nM=1\r\n";
    // A SITUATION key in any section and in any letter case is replaced. The [Prefs] header also
    // matches without regard to case.
    QTest::newRow("lower-case key in another section")
        << QByteArray("[MAIN]\r\nsituation=old\r\n\r\n[Prefs]\r\nX=1\r\n\r\n")
        << "[MAIN]\r\n" + now + "\r\n[Prefs]\r\nX=1\r\n" + now + "\r\n";
    // When no empty line closes [PREFS], nothing is inserted, and only the replaced line remains.
    QTest::newRow("no empty line after [PREFS]") << QByteArray("[MAIN]\r\n\r\n[PREFS]\r\nSITUATION=old\r\nX=1\r\n")
                                                 << "[MAIN]\r\n\r\n[PREFS]\r\n" + now + "X=1\r\n";
    QTest::newRow("no [PREFS]") << QByteArray("[MAIN]\r\nX=1\r\n\r\n[DISPLAY]\r\n")
                                << QByteArray("[MAIN]\r\nX=1\r\n\r\n[DISPLAY]\r\n");
    // A line of blanks does not close the section, so the insertion waits for the truly empty
    // line.
    QTest::newRow("a line of blanks is not empty")
        << QByteArray("[PREFS]\r\nX=1\r\n   \r\nY=2\r\n\r\n") << "[PREFS]\r\nX=1\r\n   \r\nY=2\r\n" + now + "\r\n";
    // Any line holding "[prefs]", even a comment, opens a section that gets a line of its own.
    QTest::newRow("two [PREFS] lines") << QByteArray("[PREFS]\r\n\r\n[MAIN]\r\n\r\n; [prefs] again\r\nX=1\r\n\r\n")
                                       << "[PREFS]\r\n" + now + "\r\n[MAIN]\r\n\r\n; [prefs] again\r\nX=1\r\n" + now +
                                              "\r\n";
    // Bare line feeds come out as CRLF, and a missing final line end is added.
    QTest::newRow("line feeds, no final line end") << QByteArray("[PREFS]\nSITUATION=old\n\n[DISPLAY]\nM=1")
                                                   << "[PREFS]\r\n" + now + now + "\r\n[DISPLAY]\r\nM=1\r\n";
    // Bytes that are not UTF-8 are written back unchanged.
    QTest::newRow("Windows-1252 lines kept")
        << QByteArray("[MAIN]\r\nNAME=Caf\xE9\r\n") << QByteArray("[MAIN]\r\nNAME=Caf\xE9\r\n");
}

void DefaultFlightTest::rewrite() {
    QFETCH(QByteArray, cfg);
    QFETCH(QByteArray, expected);
    test::TestEnv env;
    test::FsTree tree;
    tree.createFile("fs2000.cfg", cfg);
    tree.createFile("FS2000.CFB", "an older backup");
    state().FsPath = tree.fsPath();

    SetFsIniFly("FLIGHTS/OTHER/FS2000");

    // The rewrite leaves FS2000.CFG in upper case. The previous content, not the older backup,
    // becomes FS2000.CFB, and the lower-case original is gone.
    QCOMPARE(tree.read("FS2000.CFG"), expected);
    QCOMPARE(tree.read("FS2000.CFB"), cfg);
    QCOMPARE(QDir(tree.fsPath()).entryList(QDir::Files), (QStringList{"FS2000.CFB", "FS2000.CFG"}));
}

void DefaultFlightTest::rewriteKeepsACompleteSettingsFile_data() {
    QTest::addColumn<int>("op");
    QTest::newRow("copy") << int(Fso::Op::CopyFile);
    QTest::newRow("read") << int(Fso::Op::Read);
    QTest::newRow("write") << int(Fso::Op::Write);
    QTest::newRow("rename") << int(Fso::Op::Rename);
}

void DefaultFlightTest::rewriteKeepsACompleteSettingsFile() {
    QFETCH(int, op);
    test::TestEnv env;
    test::FsTree tree;
    tree.createFile("fs2000.cfg", kOldCfg);
    state().FsPath = tree.fsPath();

    // A failed rewrite ends the process, so it runs in a child. The fault is armed inside the
    // child.
    const auto result = test::runInChild([&] {
        // Each row fails the first call of one kind: copying, reading, writing or renaming.
        fso().failNth(Fso::Op(op), 1);
        SetFsIniFly("FS2000");
    });

    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.standardBoxes.size(), 1);
    QVERIFY2(result.standardBoxes[0].startsWith("SetFsIniFlyErr : "), qPrintable(result.standardBoxes[0]));
    // Whichever step failed, only the original fs2000.cfg remains with its bytes intact, and no
    // file containing skvtmp is left.
    QCOMPARE(settingsFiles(tree), QStringList{"fs2000.cfg"});
    QCOMPARE(tree.read("fs2000.cfg"), kOldCfg);
    QCOMPARE(QDir(tree.fsPath()).entryList(QDir::Files).filter("skvtmp"), QStringList());
}

// No GUI application is needed, since only RecordingUi or ScriptedUi is driven.
QTEST_GUILESS_MAIN(DefaultFlightTest)
#include "test_flightsim_defaultflight.moc"
