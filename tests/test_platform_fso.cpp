/*
 * Tests the file layer against real temporary trees on a POSIX disk. It covers lookups that find a
 * name written in another case, an index that must keep up with changes made by other programs,
 * names kept byte for byte, reads limited to regular files under a size limit, writes that replace
 * a planted link instead of following it, and the error number and text for each system error
 * code. The cost test builds a test Organiser, prepares its tree for one Command, resets the
 * shared fso() counters, runs the command and divides the counts by the folder count; resetting
 * between prepare and run is what keeps the setup's own listings out of the figures. A cleanup
 * slot clears faults on the shared fso() after each test.
 */
#include "app/Shared.h"
#include "flightsim/DefPlane.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/CatSwap.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "organiser/Planes.h"
#include "organiser/Restore.h"
#include "organiser/TrashFrm.h"
#include "platform/Ansi.h"
#include "platform/DiskName.h"
#include "platform/Fso.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/Lists.h"
#include "support/Organiser.h"
#include "support/Trash.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace skv;
using test::diskPath;
using test::Organiser;
using test::pressTrash;

namespace {

// The commands whose cost is measured; prepare and run each switch over all seven.
enum Command { Fill, Transfer, TrashSend, TrashRestore, OptionsRestore, SwapChecks, DefaultWalk };

// Pads the number to four digits with zeros, e.g. 7 gives "Plane 0007", so titles sort in numeric
// order and match the folder names addPlanes gives.
QString planeTitle(int i) {
    return QStringLiteral("Plane %1").arg(i, 4, 10, QLatin1Char('0'));
}

// Titles 0 to n-1, which the transfer and trash commands select or press; n of 0 gives an empty
// list.
QStringList planeTitles(int n) {
    QStringList titles;
    for (int i = 0; i < n; ++i)
        titles.append(planeTitle(i));
    return titles;
}

// n aircraft folders "a0000"... (they sort before the standard ones) in the folder, each with one title.
void addPlanes(const test::FsTree& tree, const QString& folder, int n, const QString& cfgName = "aircraft.cfg") {
    // Each file has CRLF lines and one FLTSIM.0 section titled planeTitle(i); the folder is padded
    // the same way, e.g. i 12 with the default name gives "SKV02/a0012/aircraft.cfg".
    for (int i = 0; i < n; ++i) {
        // toLatin1 is enough here because every plane title is plain ASCII.
        const QByteArray cfg = "[FLTSIM.0]\r\ntitle=" + planeTitle(i).toLatin1() + "\r\nsim=p\r\n";
        tree.createFile(QStringLiteral("%1/a%2/%3").arg(folder).arg(i, 4, 10, QLatin1Char('0')).arg(cfgName), cfg);
    }
}

// Sets the tree up for the command with n aircraft folders where the command works.
void prepare(Command command, const Organiser& organiser, int n) {
    // Files go into the Organiser's own tree, so the commands run on what is created here.
    const test::FsTree& tree = organiser.tree;
    switch (command) {
    case Fill:
    case Transfer:
    case TrashSend:
    case OptionsRestore:
        // Fill, transfer, send to trash and options restore all start from the category folder
        // SKV02; the other three start from SKVTRASH or AIRCRAFT.
        addPlanes(tree, "SKV02", n);
        break;
    case TrashRestore:
        addPlanes(tree, "SKVTRASH", n);
        break;
    case SwapChecks:
        addPlanes(tree, "AIRCRAFT", n);
        break;
    case DefaultWalk:
        // The default walk gets the "Aircraft.cfg" spelling, so its lookups of aircraft.cfg must
        // match regardless of case.
        addPlanes(tree, "AIRCRAFT", n, "Aircraft.cfg");
        break;
    }
    if (command != Fill)
        selectCatLine(kRight, 1);
    // Only transfer and send to trash act on selected planes, so all n titles are selected for
    // them.
    if (command == Transfer || command == TrashSend)
        test::selectPlanes(kRight, planeTitles(n));
}

// Runs only the measured step. The checks inside prove the step did its work, so a run that
// skipped the work cannot pass the cost test by being cheap.
void run(Command command, int n) {
    switch (command) {
    case Fill:
        selectCatLine(kRight, 1);
        // The right list must hold n + 1 lines for n folders, e.g. 21 for 20.
        QCOMPARE(mainForm().PlanesLst[kRight]->count(), n + 1);
        break;
    case Transfer:
        // The category side is set to the left before the transfer; afterwards one line stays on
        // the right list.
        state().CatSide = kLeft;
        mainForm().TrfBtn_Click(kRight);
        QCOMPARE(mainForm().PlanesLst[kRight]->count(), 1);
        break;
    case TrashSend:
        pressTrash(1, planeTitles(n));
        break;
    case TrashRestore:
        pressTrash(0, planeTitles(n));
        break;
    case OptionsRestore:
        // After the options restore, LeftInPlace must be empty.
        QVERIFY(restoreFsAircraft(false).LeftInPlace.isEmpty());
        break;
    case SwapChecks:
        fsActiveObstacle(2);
        break;
    case DefaultWalk:
        // DefPlanePath is cleared first, so the non-empty check after GetDefPlane can pass only if
        // this call set it.
        state().DefPlanePath.clear();
        GetDefPlane();
        QVERIFY(!state().DefPlanePath.isEmpty());
        break;
    }
}

// Per-folder averages kept as doubles so fractions compare, e.g. 41 listings over 20 folders gives
// 2.05.
struct PerFolder {
    double listings = 0;
    double names = 0;
    double stats = 0;
};

// n is 20 or 200 here, never 0, so the divisions are defined.
PerFolder measure(Command command, int n) {
    Organiser organiser;
    prepare(command, organiser, n);
    // The reset comes after prepare, so only the command's own listings, names and stats are
    // divided by n.
    fso().resetCounts();
    run(command, n);
    const Fso::Counts counts = fso().counts();
    return {double(counts.listings) / n, double(counts.names) / n, double(counts.stats) / n};
}

// Uses lstat, not stat, so a link counts by itself: a link that leads nowhere still exists.
bool diskExists(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// A file that cannot be opened gives the marker text, so a comparison fails visibly instead of
// matching an expected empty array.
QByteArray readDisk(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Returns the SkvError's number, or 0 when the action finishes; other exceptions pass through.
// text is written only on an SkvError, so it keeps its old value after a success.
int errorNumber(const std::function<void()>& action, QString* text = nullptr) {
    try {
        action();
    } catch (const SkvError& e) {
        if (text)
            *text = e.text();
        return e.number();
    }
    return 0;
}

} // namespace

class FsoTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function, clearing any fault left armed on the shared fso().
    void cleanup() { fso().clearFaults(); }
    void costPerFolderDoesNotGrow_data();
    void costPerFolderDoesNotGrow();
    void indexFollowsChangesMadeElsewhere();
    void diskNamesRoundTrip_data();
    void diskNamesRoundTrip();
    void bytesOfAnyNameListedMovedAndRead();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void moveToAnotherFileSystemSaysSo();
    void deleteFolderEmptiesALinkedFolderAndFollowsNoLinkInside();
    void removeEmptyFolderRemovesNothingInside_data();
    void removeEmptyFolderRemovesNothingInside();
    void contentsGivesFilesAndFoldersFromOneListing();
    void fillOfAWindowsCasedTreeListsOnlyTheCategorysFolder();
    void readsAsWrittenAndLeavesTheRest();
    void subFolderPrintTellsOtherNames();
    void readsWholeFilesOfAnySize_data();
    void readsWholeFilesOfAnySize();
    void filesTooLargeAreNotRead_data();
    void filesTooLargeAreNotRead();
    void writesNeverGoThroughALink_data();
    void writesNeverGoThroughALink();
    void systemErrorsNameTheirCause_data();
    void systemErrorsNameTheirCause();
};

// The command is stored as an int column and cast back to Command in the test.
void FsoTest::costPerFolderDoesNotGrow_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("category fill") << int(Fill);
    QTest::newRow("transfer") << int(Transfer);
    QTest::newRow("send to trash") << int(TrashSend);
    QTest::newRow("restore from trash") << int(TrashRestore);
    QTest::newRow("options restore") << int(OptionsRestore);
    QTest::newRow("FS active swap checks") << int(SwapChecks);
    QTest::newRow("default-aircraft walk") << int(DefaultWalk);
}

// Listings, the names they read, and stats per aircraft folder, at two sizes of folder: a lookup that
// lists a folder that grows makes the larger figure larger.
void FsoTest::costPerFolderDoesNotGrow() {
    QFETCH(int, command);
    // At 20 and 200 folders: a lookup that lists the whole growing folder for each aircraft makes
    // per-folder listings, names or stats rise with n, so any larger figure at 200 fails.
    const PerFolder small = measure(Command(command), 20);
    const PerFolder large = measure(Command(command), 200);
    const QString figures = QStringLiteral("listings %1 -> %2, names listed %3 -> %4, stats %5 -> %6")
                                .arg(small.listings)
                                .arg(large.listings)
                                .arg(small.names)
                                .arg(large.names)
                                .arg(small.stats)
                                .arg(large.stats);
    QVERIFY2(large.listings <= small.listings, qPrintable(figures));
    QVERIFY2(large.names <= small.names, qPrintable(figures));
    QVERIFY2(large.stats <= small.stats, qPrintable(figures));
    // The figures are printed even when the test passes.
    qInfo("%s", qPrintable(figures));
}

// A name that another program creates or removes is seen at the next lookup.
void FsoTest::indexFollowsChangesMadeElsewhere() {
    test::FsTree tree;
    tree.createDir("Aircraft/One");
    Fso fso;
    // This miss must not stop the layer from seeing "Two" once it is created outside the layer
    // below.
    QVERIFY(!fso.FolderExists(tree.path("AIRCRAFT/TWO")));
    tree.createDir("Aircraft/Two");
    // resolve gives the path in the disk's spelling, "Aircraft/Two", for an upper-case query.
    QCOMPARE(fso.resolve(tree.path("AIRCRAFT/TWO")), tree.path("Aircraft/Two"));
    QDir(tree.path("Aircraft/One")).removeRecursively();
    // "One" was removed outside the layer, and the next lookup must say so.
    QVERIFY(!fso.FolderExists(tree.path("AIRCRAFT/ONE")));
    // The layer's own changes keep the index true without a new listing.
    fso.CreateFolder(tree.path("AIRCRAFT/Three"));
    // The counts are reset after CreateFolder, so the lookups and the move that follow are all
    // that is counted.
    fso.resetCounts();
    QVERIFY(fso.FolderExists(tree.path("aircraft/three")));
    fso.MoveFolder(tree.path("aircraft/three"), tree.path("aircraft/Four"));
    QVERIFY(fso.FolderExists(tree.path("AIRCRAFT/FOUR")));
    QVERIFY(!fso.FolderExists(tree.path("AIRCRAFT/THREE")));
    // No listing at all: the layer's own create and move kept the index true, including lookups in
    // other cases.
    QCOMPARE(fso.counts().listings, 0);
}

// Each row gives a name's bytes as the disk holds them and the text shown to a person. The rows
// include bytes that are not valid UTF-8 (a cut sequence, an encoded surrogate, an overlong form),
// and the round trip must give back the same bytes.
void FsoTest::diskNamesRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << QByteArray("b737") << "b737";
    QTest::newRow("UTF-8") << QByteArray("\xc3\x89"
                                         "clair")
                           << QString::fromUtf8("Éclair");
    QTest::newRow("Windows-1252 byte") << QByteArray("\xc9"
                                                     "clair 300")
                                       << QString::fromUtf8("Éclair 300");
    QTest::newRow("Windows-1252 bytes above 0x7F and below 0xA0")
        << QByteArray("\x80 \x8a\x9f") << QString::fromUtf8("€ ŠŸ");
    QTest::newRow("byte Windows-1252 leaves undefined")
        << QByteArray("a\x81\x9d") << QString::fromUtf8("a\uFFFD\uFFFD");
    QTest::newRow("blank at the end") << QByteArray("Zlin ") << "Zlin ";
    QTest::newRow("cut sequence at the end") << QByteArray("a\xe2\x82") << QString::fromUtf8("aâ‚");
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xb3\x89") << QString::fromUtf8("í³‰");
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QString::fromUtf8("À¯");
    QTest::newRow("four-byte letter") << QByteArray("\xf0\x9d\x90\x80") << QString::fromUtf8("\U0001D400");
}

void FsoTest::diskNamesRoundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    // fromDiskName then toDiskName must return the exact bytes, while shownName is only the
    // readable form and may differ from them.
    const QString name = fromDiskName(bytes);
    QCOMPARE(toDiskName(name), bytes);
    QCOMPARE(shownName(name), shown);
    // Written into a Windows-1252 file, a byte that is no UTF-8 stays that byte.
    if (bytes == QByteArray("\xc9"
                            "clair 300"))
        QCOMPARE(ansi::encode(name), bytes);
}

void FsoTest::bytesOfAnyNameListedMovedAndRead() {
    test::FsTree tree;
    tree.createDir("Aircraft");
    tree.createDir("SKV02");
    const QByteArray name("\xc9"
                          "clair 300");
    // The folder is made with mkdir on the raw bytes that diskPath joins, so no text encoding
    // comes between the name and the disk.
    QVERIFY(::mkdir(diskPath(tree.path("Aircraft"), name).constData(), 0755) == 0);
    test::writeRaw(diskPath(tree.path("Aircraft"), name + "/Aircraft.cfg"), "[FLTSIM.0]\r\ntitle=\xc9"
                                                                            "clair\r\n");
    Fso fso;
    // Listing the upper-case "AIRCRAFT" finds the folder the disk spells "Aircraft", with its odd
    // name intact.
    const QList<FsEntry> subs = fso.SubFolders(tree.path("AIRCRAFT"));
    QCOMPARE(subs.size(), 1);
    QCOMPARE(toDiskName(subs[0].Name), name);
    // Looked up as "aircraft.cfg" although the disk spells it "Aircraft.cfg".
    const QString file = fso.ExistingFile(subs[0].Path + "/aircraft.cfg");
    QVERIFY(!file.isEmpty());
    // ReadAll returns text in which the title's byte that is no UTF-8 comes back as the expected
    // letter.
    QCOMPARE(fso.ReadAll(file), QString::fromUtf8("[FLTSIM.0]\r\ntitle=Éclair\r\n"));
    // With a trailing slash the folder moves into SKV02 and keeps its name.
    fso.MoveFolder(subs[0].Path, tree.path("SKV02/"));
    QVERIFY(diskExists(diskPath(tree.path("SKV02"), name + "/Aircraft.cfg")));
    // Without a trailing slash "SKVTRASH" becomes the folder's new name, so its cfg then sits at
    // SKVTRASH/Aircraft.cfg.
    fso.MoveFolder(tree.path("SKV02/") + subs[0].Name, tree.path("SKVTRASH"));
    QVERIFY(diskExists(diskPath(tree.path("SKVTRASH"), "Aircraft.cfg")));
    // A message names the folder as a person can read it.
    QString text;
    // The original path is gone after both moves, so DeleteFolder raises PathNotFound.
    QCOMPARE(errorNumber([&] { fso.DeleteFolder(subs[0].Path); }, &text), err::PathNotFound);
    QVERIFY2(text.contains(QString::fromUtf8("Éclair 300")), qPrintable(text));
    // Looked up in lower case; the whole moved folder is removed.
    fso.DeleteFolder(tree.path("skvtrash"));
    QVERIFY(!diskExists(diskPath(tree.fsPath(), "SKVTRASH")));
}

void FsoTest::onlyRegularFilesAreRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name"); // as the disk spells it; it is read as "aircraft.cfg"
    QTest::addColumn<int>("number");   // what reading it raises; 0: no file stands there
    // Each kind is built under both spellings, so the exact-case path and the case-insensitive
    // lookup must reach the same outcome.
    for (const QString name : {"aircraft.cfg", "Aircraft.cfg"}) {
        QTest::addRow("pipe, %s", qPrintable(name)) << "fifo" << name << int(err::PathFileAccess);
        QTest::addRow("link to an endless device, %s", qPrintable(name)) << "zero" << name << int(err::PathFileAccess);
        QTest::addRow("link in a loop, %s", qPrintable(name)) << "loop" << name << int(err::PathFileAccess);
        // A dangling link and a folder count as no file, so ReadExistingFile returns false without
        // raising; the other three raise PathFileAccess.
        QTest::addRow("link leading nowhere, %s", qPrintable(name)) << "dangling" << name << 0;
        QTest::addRow("folder, %s", qPrintable(name)) << "folder" << name << 0;
    }
}

// Whatever the case of its name, a thing that is no regular file is either no file at all (a folder, a
// link leading nowhere) or a file that cannot be read: never a hidden aircraft one way and an error the other.
void FsoTest::onlyRegularFilesAreRead() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, number);
    test::FsTree tree;
    tree.createDir("AIRCRAFT/plane");
    const QByteArray cfg = QFile::encodeName(tree.path("AIRCRAFT/plane/" + name));
    if (kind == "fifo")
        QVERIFY(::mkfifo(cfg.constData(), 0644) == 0);
    else if (kind == "zero")
        QVERIFY(::symlink("/dev/zero", cfg.constData()) == 0);
    else if (kind == "loop")
        QVERIFY(::symlink(cfg.constData(), cfg.constData()) == 0);
    else if (kind == "dangling")
        QVERIFY(::symlink("no such file", cfg.constData()) == 0);
    else
        QVERIFY(::mkdir(cfg.constData(), 0755) == 0);
    Fso fso;
    // Always read as "aircraft.cfg", so the "Aircraft.cfg" rows go through the case-insensitive
    // lookup.
    const QString path = tree.path("AIRCRAFT/plane/aircraft.cfg");
    QByteArray bytes;
    bool found = false;
    QString text;
    QCOMPARE(errorNumber([&] { found = fso.ReadExistingFile(path, bytes); }, &text), number);
    QVERIFY(!found);
    // A raised error's text ends with the path in native separators.
    if (number != 0)
        QVERIFY2(text.endsWith(QDir::toNativeSeparators(path)), qPrintable(text));
    // A pipe and a link to /dev/zero still count as existing files; only reading them is refused.
    if (kind == "fifo" || kind == "zero") {
        QVERIFY(fso.FileExists(path));
        QCOMPARE(errorNumber([&] { fso.ReadBytes(path); }), int(err::PathFileAccess));
    }
    // A folder named like the file makes ReadBytes raise PermissionDenied.
    if (kind == "folder")
        QCOMPARE(errorNumber([&] { fso.ReadBytes(path); }), int(err::PermissionDenied));
}

void FsoTest::moveToAnotherFileSystemSaysSo() {
    test::FsTree tree;
    tree.addAircraft("AIRCRAFT/b737", {{"Boeing 737-400", "b737"}});
    // A folder under /dev/shm, which the test uses only if stat shows a device other than the
    // tree's.
    QTemporaryDir other(QStringLiteral("/dev/shm/skv-XXXXXX"));
    struct stat here {
    }, there{};
    if (!other.isValid() || ::stat(QFile::encodeName(tree.fsPath()).constData(), &here) != 0 ||
        ::stat(QFile::encodeName(other.path()).constData(), &there) != 0 || here.st_dev == there.st_dev)
        QSKIP("no second file system to move to");
    Fso fso;
    QString text;
    // The cross-device move raises OtherFileSystem, and its text names the cause.
    QCOMPARE(errorNumber([&] { fso.MoveFolder(tree.path("AIRCRAFT/b737"), other.path() + "/"); }, &text),
             err::OtherFileSystem);
    QVERIFY2(text.contains("another file system"), qPrintable(text));
    // The source stays where it was.
    QVERIFY(tree.exists("AIRCRAFT/b737/aircraft.cfg"));
}

// SKVTRASH linked to another disk: emptying the trash empties it there and removes the link; a link
// inside it is removed, and what that link points to stays.
void FsoTest::deleteFolderEmptiesALinkedFolderAndFollowsNoLinkInside() {
    test::FsTree tree;
    // The real trash lives under "elsewhere"; SKVTRASH is a link to it, and a link inside it
    // points to "keep".
    tree.addAircraft("elsewhere/trash/b737", {{"Boeing 737-400", "b737"}});
    tree.addAircraft("keep/c182", {{"Cessna Skylane 182S", "c182"}});
    QVERIFY(QFile::link(tree.path("elsewhere/trash"), tree.path("SKVTRASH")));
    QVERIFY(QFile::link(tree.path("keep"), tree.path("elsewhere/trash/keep")));
    Fso fso;
    // Looked up in lower case through the link.
    fso.DeleteFolder(tree.path("skvtrash"));
    // The SKVTRASH link itself is gone; the linked folder is emptied but still exists, and "keep"
    // keeps its aircraft.
    QVERIFY(!QFileInfo(tree.path("SKVTRASH")).isSymLink() && !tree.exists("SKVTRASH"));
    QCOMPARE(QDir(tree.path("elsewhere/trash")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(tree.exists("keep/c182/aircraft.cfg"));
}

void FsoTest::removeEmptyFolderRemovesNothingInside_data() {
    QTest::addColumn<QString>("inside"); // "dir NAME", "file NAME" or "" for nothing
    QTest::addColumn<bool>("removed");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("a sub-folder") << "dir b737" << false;
    QTest::newRow("an empty sub-folder") << "dir empty" << false;
    QTest::newRow("a file") << "file readme.txt" << false;
}

void FsoTest::removeEmptyFolderRemovesNothingInside() {
    QFETCH(QString, inside);
    QFETCH(bool, removed);
    test::FsTree tree;
    tree.createDir("SKV03");
    // The second word is the name, e.g. "dir b737" gives "b737"; an empty row gives an empty name.
    const QString name = inside.section(' ', 1);
    if (inside.startsWith("dir"))
        tree.createDir("SKV03/" + name);
    else if (inside.startsWith("file"))
        tree.createFile("SKV03/" + name, "x");
    Fso fso;
    // Returns true and removes the folder only when it is empty; any entry, even an empty
    // sub-folder, keeps it.
    QCOMPARE(fso.RemoveEmptyFolder(tree.path("skv03")), removed);
    QCOMPARE(tree.exists("SKV03"), !removed);
    if (!name.isEmpty())
        QVERIFY(tree.exists("SKV03/" + name));
    // A missing folder raises PathNotFound instead of returning false.
    QCOMPARE(errorNumber([&] { fso.RemoveEmptyFolder(tree.path("SKV04")); }), err::PathNotFound);
}

void FsoTest::contentsGivesFilesAndFoldersFromOneListing() {
    test::FsTree tree;
    tree.createFile("Flights/b/FS2000.FLT", "x");
    tree.createFile("Flights/A.txt", "x");
    // Flights holds a file, a folder with a file, an empty folder, a folder with a non-ASCII name
    // and a link to a folder.
    tree.createDir("Flights/C");
    const QByteArray odd("\xc9t\xe9");
    QVERIFY(::mkdir(diskPath(tree.path("Flights"), odd).constData(), 0755) == 0);
    QVERIFY(::symlink(QFile::encodeName(tree.path("Flights/C")).constData(),
                      diskPath(tree.path("Flights"), "link").constData()) == 0);
    Fso fso;
    fso.resetCounts();
    const FsContents contents = fso.Contents(tree.path("Flights"));
    // Files and folders both come from one listing.
    QCOMPARE(fso.counts().listings, 1);
    auto names = [](const QList<FsEntry>& entries) {
        QList<QByteArray> out;
        for (const FsEntry& entry : entries)
            out.append(toDiskName(entry.Name));
        return out;
    };
    QCOMPARE(names(contents.files), QList<QByteArray>{"A.txt"});
    // The link to a folder is listed as a folder. In the expected order "b" comes before "C"
    // whatever their case, and the non-ASCII name comes last.
    QCOMPARE(names(contents.folders), (QList<QByteArray>{"b", "C", "link", odd}));
    QCOMPARE(contents.folders[0].Path, tree.path("Flights") + "/b");
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(tree.path("Flights")).constData(), &st) == 0);
    // id is the folder's device and inode, as stat reports them.
    QCOMPARE(contents.id, (QPair<quint64, quint64>(st.st_dev, st.st_ino)));
    QCOMPARE(errorNumber([&] { fso.Contents(tree.path("Nowhere")); }), err::PathNotFound);
    fso.DeleteFolder(tree.path("Flights"));
}

// "Aircraft/a0000/Aircraft.cfg" on the disk, "AIRCRAFT/" in the program: the folder is looked up once,
// not again for each aircraft.cfg in it.
void FsoTest::fillOfAWindowsCasedTreeListsOnlyTheCategorysFolder() {
    test::TestEnv env;
    test::FsTree tree;
    // Twenty folders spelled "Aircraft/a0000/Aircraft.cfg" and on, read through the upper-case
    // "AIRCRAFT/".
    addPlanes(tree, "Aircraft", 20, "Aircraft.cfg");
    fso().resetCounts();
    QCOMPARE(readCatPlanes(tree.fsPath() + "AIRCRAFT/").size(), 20);
    // At most two listings for all twenty folders, where a lookup for each file would make about
    // twenty.
    QVERIFY2(fso().counts().listings <= 2, qPrintable(QString::number(fso().counts().listings)));
}

// The read as written takes every regular file that stands as written or, when nothing does, the first
// name in byte order that differs from it only in the case of ASCII letters, as the lookup in any case
// would; it leaves the rest (nothing, a pipe, a folder, an endless device, a name written as it stands but
// unreadable, a name not in ASCII spelled otherwise) to the one-by-one read. It consults no fault hook:
// the one-by-one read does.
void FsoTest::readsAsWrittenAndLeavesTheRest() {
    test::FsTree tree;
    QStringList paths;
    QList<bool> expected;
    QList<QByteArray> contents;
    // 320 folders cycle through ten cases by i % 10, 32 of each; only cases 0 to 3 are readable,
    // and each expects its own number as content.
    for (int i = 0; i < 320; ++i) {
        const QString folder = QStringLiteral("AIRCRAFT/p%1").arg(i);
        QString name = QStringLiteral("aircraft.cfg");
        const QByteArray content = QByteArray::number(i);
        bool readable = false;
        switch (i % 10) {
        case 0:
        case 1:
            tree.createFile(folder + "/aircraft.cfg", content);
            readable = true;
            break;
        case 2:
            tree.createFile(folder + "/AIRCRAFT.CFG", content);
            readable = true;
            break;
        // Both spellings exist and neither is written as asked. In byte order "AIRCRAFT.CFG" comes
        // before "Aircraft.cfg" ('I' before 'i'), so the numbered content is the one read.
        case 3:
            tree.createFile(folder + "/Aircraft.cfg", "second in byte order");
            tree.createFile(folder + "/AIRCRAFT.CFG", content);
            readable = true;
            break;
        case 4:
            tree.createDir(folder);
            QVERIFY(::mkfifo(QFile::encodeName(tree.path(folder + "/aircraft.cfg")).constData(), 0644) == 0);
            break;
        case 5:
            tree.createDir(folder + "/aircraft.cfg");
            break;
        case 6:
            tree.createDir(folder);
            QVERIFY(::symlink("/dev/zero", QFile::encodeName(tree.path(folder + "/aircraft.cfg")).constData()) == 0);
            break;
        case 7:
            // Written as it stands, but a pipe: another spelling is not read instead.
            tree.createDir(folder);
            QVERIFY(::mkfifo(QFile::encodeName(tree.path(folder + "/aircraft.cfg")).constData(), 0644) == 0);
            tree.createFile(folder + "/AIRCRAFT.CFG", content);
            break;
        // The file's name and the one asked for differ only in the case of a non-ASCII letter, so
        // the read as written finds nothing.
        case 8:
            name = QString::fromUtf8("\xc3\x89"
                                     "clair.cfg");
            tree.createFile(folder + QString::fromUtf8("/\xc3\xa9"
                                                       "clair.cfg"),
                            content);
            break;
        // Case 9 is an empty folder.
        default:
            tree.createDir(folder);
        }
        paths.append(tree.path(folder + "/" + name));
        expected.append(readable);
        contents.append(readable ? content : QByteArray());
    }
    Fso fso;
    // Fails the first Read on this instance; the static ReadAsWritten calls must not use it up, so
    // the later ReadExistingFile still raises error 70.
    fso.failNth(Fso::Op::Read, 1);
    qint64 stats = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QByteArray bytes;
        QCOMPARE(Fso::ReadAsWritten(paths[i], bytes, stats), expected[i]);
        QCOMPARE(bytes, contents[i]);
    }
    // The shared stat counter must reach at least half the paths, i.e. 160 for 320.
    QVERIFY(stats >= paths.size() / 2);
    QByteArray bytes;
    QCOMPARE(errorNumber([&] { fso.ReadExistingFile(paths[0], bytes); }), 70);
}

// The fingerprint of a folder's sub-folders agrees with its listing's and changes with any name of a
// sub-folder, not with its files.
void FsoTest::subFolderPrintTellsOtherNames() {
    test::FsTree tree;
    for (const char* name : {"b737", "c182", "Cub",
                             "\xc9"
                             "clair"})
        tree.createDir(QStringLiteral("AIRCRAFT/") + QString::fromLatin1(name));
    // A relative link to c182 is also counted among the sub-folders.
    QVERIFY(::symlink("c182", QFile::encodeName(tree.path("AIRCRAFT/link")).constData()) == 0);
    Fso fso;
    const QString folder = tree.path("AIRCRAFT");
    const quint64 print = fso.SubFolderPrint(folder);
    // The static overload over a listing's entries gives the same print as the one given a path.
    QCOMPARE(Fso::SubFolderPrint(fso.SubFolders(folder)), print);
    tree.createFile("AIRCRAFT/readme.txt", "x");
    // A new file leaves the print as it was.
    QCOMPARE(fso.SubFolderPrint(folder), print);
    tree.createDir("AIRCRAFT/zlin");
    const quint64 added = fso.SubFolderPrint(folder);
    QVERIFY(added != print);
    // A rename that only changes case changes the print.
    QVERIFY(QDir(tree.path("AIRCRAFT")).rename("zlin", "Zlin"));
    QVERIFY(fso.SubFolderPrint(folder) != added);
    QVERIFY(QDir(tree.path("AIRCRAFT")).rename("Zlin", "zlin"));
    // Renamed back, the print returns, so it depends on the names alone.
    QCOMPARE(fso.SubFolderPrint(folder), added);
    QVERIFY(QDir(tree.path("AIRCRAFT/zlin")).removeRecursively());
    // With the folder removed, the print is the first one again.
    QCOMPARE(fso.SubFolderPrint(folder), print);
}

void FsoTest::readsWholeFilesOfAnySize_data() {
    QTest::addColumn<int>("size");
    // Sizes at and around a 4096-byte boundary, an empty file, and files many times that size.
    for (int size : {0, 1, 4095, 4096, 4097, 70000, 300001})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void FsoTest::readsWholeFilesOfAnySize() {
    QFETCH(int, size);
    test::FsTree tree;
    QByteArray content(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        content[i] = char('a' + i % 23);
    tree.createFile("Aircraft/a/Aircraft.cfg", content);
    Fso fso;
    // Read through a lower-case path to a file the disk spells "Aircraft.cfg".
    QCOMPARE(fso.ReadBytes(tree.path("AIRCRAFT/a/aircraft.cfg")), content);
    QByteArray bytes;
    QVERIFY(fso.ReadExistingFile(tree.path("AIRCRAFT/a/aircraft.cfg"), bytes));
    QCOMPARE(bytes, content);
    // A missing file returns false without raising.
    QVERIFY(!fso.ReadExistingFile(tree.path("AIRCRAFT/a/other.cfg"), bytes));
    // "AIRCRAFT/A" finds the folder "a", which is no file, so the read returns false.
    QVERIFY(!fso.ReadExistingFile(tree.path("AIRCRAFT/A"), bytes)); // a folder is no file
}

void FsoTest::filesTooLargeAreNotRead_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    // One row exactly at kLargestReadFile, one a byte past it, and one far beyond.
    QTest::newRow("at the limit") << kLargestReadFile << true;
    QTest::newRow("one byte more") << kLargestReadFile + 1 << false;
    QTest::newRow("2 GiB") << (qint64(2) << 30) << false;
}

// A sparse file takes no room on the disk; read, it would take its whole size in memory.
void FsoTest::filesTooLargeAreNotRead() {
    QFETCH(qint64, size);
    QFETCH(bool, read);
    test::FsTree tree;
    tree.createFile("AIRCRAFT/big/Aircraft.cfg");
    // truncate makes a sparse file of that size without writing its bytes.
    QVERIFY(::truncate(QFile::encodeName(tree.path("AIRCRAFT/big/Aircraft.cfg")).constData(), off_t(size)) == 0);
    const QString asWritten = tree.path("AIRCRAFT/big/Aircraft.cfg");
    const QString otherCase = tree.path("AIRCRAFT/big/aircraft.cfg");
    struct rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    Fso fso;
    QByteArray bytes;
    QString text;
    for (const QString& path : {asWritten, otherCase}) {
        // The exact spelling and the other case must both refuse a file too large to read.
        QCOMPARE(errorNumber([&] { fso.ReadExistingFile(path, bytes); }, &text), read ? 0 : int(err::PathFileAccess));
        QCOMPARE(errorNumber([&] { fso.ReadBytes(path); }, &text), read ? 0 : int(err::PathFileAccess));
        if (!read)
            QCOMPARE(text, "Too large to be read (more than 16 MiB): " + QDir::toNativeSeparators(path));
    }
    // The threads' read leaves it to the one-by-one read above, which says why.
    qint64 stats = 0;
    for (const QString& path : {asWritten, otherCase})
        QCOMPARE(Fso::ReadAsWritten(path, bytes, stats), read);
    // CopyFile refuses the oversized file with the same number.
    QCOMPARE(errorNumber([&] { fso.CopyFile(asWritten, tree.path("copy")); }), read ? 0 : int(err::PathFileAccess));
    bytes.clear();
    struct rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    // On Linux ru_maxrss is in KiB, so the growth must stay under 8 MiB.
    if (!read) // the peak, in KiB: nothing near the file's size was ever taken
        QVERIFY2(after.ru_maxrss - before.ru_maxrss < 8 * 1024, qPrintable(QString::number(after.ru_maxrss)));
}

void FsoTest::writesNeverGoThroughALink_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("planted"); // the name the link stands at
    QTest::addColumn<QString>("link");    // "symbolic", "hard" or "nowhere" (a link to a missing outside file)
    QTest::addColumn<QByteArray>("result");
    for (const QString link : {"symbolic", "hard", "nowhere"}) {
        // WriteBytesAt puts "new" at offset 2 into the link's file. Its content is copied first,
        // so "outside" becomes "ounewde"; with no outside file the new file starts empty and
        // offset 2 leaves two zero bytes before "new".
        const QByteArray patched = link == "nowhere" ? QByteArray("\0\0new", 5) : QByteArray("ounewde");
        QTest::addRow("WriteBytes, %s", qPrintable(link)) << "WriteBytes"
                                                          << "fs2000.cfb" << link << QByteArray("new");
        QTest::addRow("CreateTextFile, %s", qPrintable(link))
            << "CreateTextFile"
            << "AIRCRAFT/FS Aircraft.SKV" << link << QByteArray("new");
        QTest::addRow("CopyFile, %s", qPrintable(link)) << "CopyFile"
                                                        << "fs2000.cfb" << link << QByteArray("cfg");
        QTest::addRow("WriteBytesAt, %s", qPrintable(link)) << "WriteBytesAt"
                                                            << "SKV.DAT" << link << patched;
        QTest::addRow("ReplaceFile's target, %s", qPrintable(link)) << "ReplaceFile"
                                                                    << "fs2000.cfg" << link << QByteArray("new");
        QTest::addRow("ReplaceFile's temporary file, %s", qPrintable(link))
            << "ReplaceFile"
            << "fs2000.cfg.skvtmp" << link << QByteArray("new");
    }
}

// Links planted in the FS2000 folder never let a write reach a file outside it: the link is replaced by
// a file of the folder's own, and the outside file keeps every byte.
void FsoTest::writesNeverGoThroughALink() {
    QFETCH(QString, write);
    QFETCH(QString, planted);
    QFETCH(QString, link);
    QFETCH(QByteArray, result);
    test::FsTree tree;
    // fs2000.cfg is CopyFile's source; when it is the planted link it is not created.
    if (planted != "fs2000.cfg")
        tree.createFile("fs2000.cfg", "cfg");
    tree.createDir("AIRCRAFT");
    QTemporaryDir outside;
    const QByteArray outsideFile = QFile::encodeName(outside.path() + "/precious");
    // For "nowhere" the outside file is never made, so the link dangles.
    if (link != "nowhere")
        test::writeRaw(outsideFile, "outside");
    const QByteArray at = QFile::encodeName(tree.path(planted));
    QVERIFY(link == "hard" ? ::link(outsideFile.constData(), at.constData()) == 0
                           : ::symlink(outsideFile.constData(), at.constData()) == 0);

    Fso fso;
    // For the temporary-file rows the write targets the name without ".skvtmp", whose 7 characters
    // are chopped: "fs2000.cfg.skvtmp" gives "fs2000.cfg".
    const QString target = tree.path(planted.endsWith(".skvtmp") ? planted.chopped(7) : planted);
    if (write == "WriteBytes")
        fso.WriteBytes(target, "new");
    else if (write == "CreateTextFile")
        fso.CreateTextFile(target, "new");
    else if (write == "CopyFile")
        fso.CopyFile(tree.path("fs2000.cfg"), target);
    else if (write == "WriteBytesAt")
        fso.WriteBytesAt(target, 2, "new");
    else
        fso.ReplaceFile(target, "new");

    // The outside file must keep its bytes, or still not exist.
    if (link == "nowhere")
        QVERIFY(!diskExists(outsideFile));
    else
        QCOMPARE(readDisk(outside.path() + "/precious"), QByteArray("outside"));
    struct stat st {};
    const QByteArray written = QFile::encodeName(target);
    // lstat checks the name itself: a regular file with one link, so neither kind of link remains.
    QVERIFY(::lstat(written.constData(), &st) == 0);
    QVERIFY(S_ISREG(st.st_mode));
    QCOMPARE(int(st.st_nlink), 1);
    QCOMPARE(readDisk(target), result);
    // No temporary file is left beside the target.
    QVERIFY(!diskExists(QFile::encodeName(target + ".skvtmp")));
}

void FsoTest::systemErrorsNameTheirCause_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing") << ENOENT << int(err::PathNotFound) << "Path not found";
    QTest::newRow("a file where a folder goes") << ENOTDIR << int(err::PathNotFound) << "Path not found";
    QTest::newRow("exists") << EEXIST << int(err::FileAlreadyExists) << "File already exists";
    QTest::newRow("not empty") << ENOTEMPTY << int(err::FileAlreadyExists) << "File already exists";
    QTest::newRow("access") << EACCES << int(err::PermissionDenied) << "Permission denied";
    QTest::newRow("not permitted") << EPERM << int(err::PermissionDenied) << "Permission denied";
    QTest::newRow("other file system") << EXDEV << int(err::OtherFileSystem)
                                       << "Can't move a folder to another file system";
    QTest::newRow("disk full") << ENOSPC << int(err::DiskFull) << "Disk full";
    QTest::newRow("quota") << EDQUOT << int(err::DiskFull) << "Disk full";
    QTest::newRow("read-only") << EROFS << int(err::PathFileAccess) << "Read-only file system";
    QTest::newRow("busy") << EBUSY << int(err::PathFileAccess) << "In use by the system or another program";
    QTest::newRow("too large") << EFBIG << int(err::PathFileAccess) << "Too large to be read (more than 16 MiB)";
    QTest::newRow("a folder where a file goes") << EISDIR << int(err::PathFileAccess) << "Is a directory";
    QTest::newRow("link loop") << ELOOP << int(err::PathFileAccess) << "Too many levels of symbolic links";
}

// Every cause keeps its own number and words, in the file layer and in the settings store alike.
void FsoTest::systemErrorsNameTheirCause() {
    QFETCH(int, code);
    QFETCH(int, number);
    QFETCH(QString, text);
    // Each code maps to a number and text, with the path added after ": " in native separators.
    const SkvError error = systemError(code, "/fs/SKV.ini");
    QCOMPARE(error.number(), number);
    QCOMPARE(error.text(), text + ": " + QDir::toNativeSeparators("/fs/SKV.ini"));
    // With an empty path the text is the cause alone, without ": ".
    QCOMPARE(systemError(code, QString()).text(), text);
}

QTEST_MAIN(FsoTest)
#include "test_platform_fso.moc"
