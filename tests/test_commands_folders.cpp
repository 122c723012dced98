// The folder work of the commands, without any window: checks, acts and their failures.
#include "app/Shared.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/CatSwap.h"
#include "organiser/FolderCommands.h"
#include "organiser/Restore.h"
#include "platform/Ending.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/CatFixture.h"
#include "support/Child.h"
#include "support/Organiser.h"
#include "support/SwapTree.h"

#include <QFile>
#include <QTest>

#include <stdexcept>

using namespace skv;

// Registers Fso::Op as a metatype so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Fso::Op)

namespace {

// The aircraft folders of the tree below, and FSFSCONV.
const QStringList kFolders = {"c182", "b737", "dc3", "spitfire", "FSFSCONV"};

// The standard tree with Warbirds (2, SKV02 holding a spitfire) and Jets (3, SKV03 empty).
struct Categories : test::Organiser {
    // The category table is loaded from the file just written, so that the commands under test
    // work on the same records that SKV.DAT holds.
    Categories() : Organiser({.emptyCategories = {"Jets"}, .shown = false}) { state().CatTable = readCategoryFile(); }

    // How often each folder of kFolders and the others stands anywhere below the FS2000 folder, when not once.
    QStringList notOnce(const QStringList& others = {}) const {
        // QMap::value gives 0 for a name not found, so a lost folder shows as "x0" and a doubled
        // one as "x2".
        const QMap<QString, int> count = tree.folderCounts();
        QStringList wrong;
        for (const QString& name : kFolders + others)
            if (count.value(name) != 1)
                wrong.append(name + " x" + QString::number(count.value(name)));
        return wrong;
    }

    // Where SKV.DAT and the folders disagree, empty when they agree: one FS active record, without a
    // storage folder while the others keep theirs, the default aircraft and FSFSCONV in AIRCRAFT, no tmp1.
    QStringList disagreement() const {
        QStringList wrong;
        const QVector<CatRec> records = readCategoryFile();
        QList<int> active;
        // Numbering starts at 1, and deleted records never count as FS active, even when their
        // Active flag is set.
        for (int i = 1; i < records.size(); ++i)
            if (records[i].Active && !records[i].Deleted)
                active.append(i);
        if (active.size() != 1)
            return {"FS active records: " + QString::number(active.size())};
        const int number = active[0];
        // The fixture's categories all had their folder: each still has one, unless FS active or deleted.
        for (int i = 1; i <= 3; ++i)
            if (i != number && !records[i].Deleted && !tree.exists(storageFolder(i).mid(tree.fsPath().size())))
                wrong.append(storageFolder(i).mid(tree.fsPath().size()) + " is missing");
        if (tree.exists(storageFolder(number).mid(tree.fsPath().size())))
            wrong.append("the FS active category has a storage folder");
        for (const QString& name : QStringList{"c182", "FSFSCONV"})
            if (!tree.exists("AIRCRAFT/" + name))
                wrong.append(name + " is not in AIRCRAFT");
        // tmp1 and the journal are what a swap leaves behind while it is under way; once it has
        // finished or been repaired, neither may remain.
        if (tree.exists("tmp1") || QFile::exists(swapJournalPath()))
            wrong.append("tmp1 or the journal is left");
        return wrong;
    }

    // Builds a plane row from a path inside the tree; only Path and IsDefault are set.
    PlaneRec row(const QString& relative, bool isDefault = false) const {
        PlaneRec plane;
        plane.Path = tree.path(relative);
        plane.IsDefault = isDefault;
        return plane;
    }
};

} // namespace

class FolderCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void moveIntoUnlessThere_data();
    void moveIntoUnlessThere();
    void deleteObstacle_data();
    void deleteObstacle();
    void deleteOfMissingFolderMarksRecordOnly();
    void transferStopsAtDefaultAircraft();
    void trashRoundTrip();
    void readTrashGivesRowPerTitle();
    void actsLetFailuresPass_data();
    void actsLetFailuresPass();
    void folderNamesEndingInBlankAreKept();
    void swapKeepsJournalWhileMoving();
    void swapRefusedWhenCategoryFileUnwritable();
    void failedRecordWriteUndoesSwap();
    void undoGoesOnPastFailedStep_data();
    void undoGoesOnPastFailedStep();
    void interruptedSwapIsPlayedOut_data();
    void interruptedSwapIsPlayedOut();
    void faultMatrix_data();
    void faultMatrix();
    void cleanupTestCase();

private:
    int runs_ = 0;
    int faults_ = 0;
    int lost_ = 0;
};

void FolderCommandsTest::moveIntoUnlessThere_data() {
    QTest::addColumn<QString>("already"); // what stands in SKV03 first ("" nothing)
    QTest::addColumn<bool>("moved");
    QTest::newRow("free") << "" << true;
    QTest::newRow("a folder of that name") << "b737" << false;
    QTest::newRow("a folder of that name in other letter case") << "B737" << false;
    QTest::newRow("another folder only") << "a320" << true;
    // The "file " prefix makes a file of that name instead of a folder.
    QTest::newRow("a file of that name") << "file b737" << false;
    QTest::newRow("a file of that name in other letter case") << "file B737" << false;
}

void FolderCommandsTest::moveIntoUnlessThere() {
    QFETCH(QString, already);
    QFETCH(bool, moved);
    Categories organiser;
    if (already.startsWith("file "))
        organiser.tree.createFile("SKV03/" + already.mid(5), "not an aircraft");
    else if (!already.isEmpty())
        organiser.tree.createDir("SKV03/" + already);
    // The result says whether the folder moved; an entry of the same name in SKV03, whether a file
    // or a folder and in any letter case, blocks it.
    QCOMPARE(skv::moveIntoUnlessThere(organiser.tree.path("AIRCRAFT/b737"), organiser.tree.path("SKV03")), moved);
    QCOMPARE(organiser.tree.exists("AIRCRAFT/b737"), !moved);
    QCOMPARE(organiser.tree.exists("SKV03/b737"), moved || already.endsWith("b737"));
    if (already == "file b737")
        QCOMPARE(organiser.tree.read("SKV03/b737"), QByteArray("not an aircraft"));
}

void FolderCommandsTest::deleteObstacle_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<Obstacle>("obstacle");
    // Category 1 is the FS active one in this fixture.
    QTest::newRow("FS active") << 1 << "" << Obstacle::FsActive;
    QTest::newRow("holds an aircraft") << 2 << "" << Obstacle::NotEmpty;
    QTest::newRow("holds an empty sub-folder") << 3 << "dir SKV03/empty" << Obstacle::NotEmpty;
    // Files alone in a storage folder do not block deletion; a sub-folder, even an empty one,
    // does.
    QTest::newRow("files only") << 3 << "file SKV03/readme.txt" << Obstacle::Clear;
    QTest::newRow("storage folder missing") << 3 << "remove SKV03" << Obstacle::Clear;
}

void FolderCommandsTest::deleteObstacle() {
    QFETCH(int, number);
    QFETCH(QString, prepare);
    QFETCH(Obstacle, obstacle);
    Categories organiser;
    organiser.prepare(prepare);
    // The preparation step is applied before deleteObstacle looks at the tree.
    QCOMPARE(skv::deleteObstacle(number).obstacle, obstacle);
}

void FolderCommandsTest::deleteOfMissingFolderMarksRecordOnly() {
    Categories organiser;
    QDir(organiser.tree.path("SKV03")).removeRecursively();
    const QStringList before = organiser.snapshot();
    // With SKV03 gone, deletion changes only the record: the snapshot must stay the same.
    deleteCategory(3);
    QCOMPARE(organiser.snapshot(), before);
    // Records are 34 bytes long, and Jets (number 3) is the third of them, at offset 68.
    QCOMPARE(test::readCatFile().mid(2 * 34, 34), test::catRecord("Jets", false, true));
}

// Rows before the default aircraft's go, the ones after it stay; a name already there is passed over.
void FolderCommandsTest::transferStopsAtDefaultAircraft() {
    Categories organiser;
    organiser.tree.createDir("SKV03/dc3");
    // The rows are b737, dc3 (SKV03 already holds a dc3), the default c182, and spitfire after it.
    const QVector<PlaneRec> rows{organiser.row("AIRCRAFT/b737"), organiser.row("AIRCRAFT/dc3"),
                                 organiser.row("AIRCRAFT/c182", true), organiser.row("SKV02/spitfire")};
    // Returns 2, the two rows before the default aircraft: b737 moves and dc3 is passed over.
    QCOMPARE(transferPlanes(rows, 3), 2);
    QVERIFY(organiser.tree.exists("SKV03/b737") && !organiser.tree.exists("AIRCRAFT/b737"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/dc3"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/c182") && organiser.tree.exists("SKV02/spitfire"));

    // Into the FS active category, AIRCRAFT receives them.
    QCOMPARE(transferPlanes({organiser.row("SKV02/spitfire")}, 1), -1);
    QVERIFY(organiser.tree.exists("AIRCRAFT/spitfire"));
}

void FolderCommandsTest::trashRoundTrip() {
    Categories organiser;
    // A dc3 already in the trash takes that name, so AIRCRAFT/dc3 must not move.
    organiser.tree.createDir("SKVTRASH/dc3");
    sendToTrash({organiser.tree.path("AIRCRAFT/b737"), organiser.tree.path("AIRCRAFT/dc3")});
    QVERIFY(organiser.tree.exists("SKVTRASH/b737") && !organiser.tree.exists("AIRCRAFT/b737"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/dc3")); // its name was taken in the trash

    QDir(organiser.tree.path("SKVTRASH")).removeRecursively();
    sendToTrash({organiser.tree.path("SKV02/spitfire")}); // the trash is made again
    // Restoring moves the folder from the trash into the storage folder of category 3.
    restoreFromTrash({organiser.tree.path("SKVTRASH/spitfire")}, 3);
    QVERIFY(organiser.tree.exists("SKV03/spitfire") && !organiser.tree.exists("SKVTRASH/spitfire"));
    QVERIFY(organiser.tree.exists("SKVTRASH"));
}

void FolderCommandsTest::readTrashGivesRowPerTitle() {
    Categories organiser;
    // An empty trash gives no folders.
    QCOMPARE(readTrash().folders, 0);
    organiser.tree.addAircraft("SKVTRASH/spad", {{"Spad XIII", "spad"}});
    organiser.tree.addAircraft("SKVTRASH/zlin", {{"Zlin 1", "z"}, {"Zlin 2", "z"}});
    organiser.tree.createDir("SKVTRASH/bare");
    const TrashListing listing = readTrash();
    QCOMPARE(listing.folders, 3);
    // The bare folder holds no title, so 3 folders give 3 rows.
    QCOMPARE(listing.rows, 3);
    // The table is longer than its rows: 16 entries here, and the first entry past the rows has an
    // empty Path.
    QCOMPARE(listing.table.size(), 5 * 3 + 1);
    QStringList seen;
    for (int i = 0; i < listing.rows; ++i)
        seen.append(rtrim(listing.table[i].Title) + (listing.table[i].Linked ? " (L)" : "") + " @" +
                    lastName(listing.table[i].Path));
    // Both zlin titles share one folder and come back Linked; spad's single title does not.
    QCOMPARE(seen, QStringList({"Spad XIII @spad", "Zlin 1 (L) @zlin", "Zlin 2 (L) @zlin"}));
    QVERIFY(listing.table[3].Path.isEmpty());
}

void FolderCommandsTest::actsLetFailuresPass_data() {
    QTest::addColumn<QString>("act");
    QTest::addColumn<Fso::Op>("failing");
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("stays"); // a folder the failure leaves where it was
    // Creation has no folder to leave behind, so stays is empty.
    QTest::newRow("create") << "create" << Fso::Op::CreateFolder << 1 << "";
    QTest::newRow("delete") << "delete" << Fso::Op::DeleteFolder << 1 << "SKV03";
    QTest::newRow("transfer") << "transfer" << Fso::Op::MoveFolder << 1 << "AIRCRAFT/b737";
    QTest::newRow("send to trash, making the trash") << "send" << Fso::Op::CreateFolder << 1 << "AIRCRAFT/b737";
    QTest::newRow("send to trash, the move") << "send" << Fso::Op::MoveFolder << 1 << "AIRCRAFT/b737";
    QTest::newRow("restore") << "restore" << Fso::Op::MoveFolder << 1 << "SKV02/spitfire";
    // The record is the first write, the label file the second.
    QTest::newRow("rename, the label file") << "rename" << Fso::Op::Write << 2 << "SKV03";
}

void FolderCommandsTest::actsLetFailuresPass() {
    QFETCH(QString, act);
    QFETCH(Fso::Op, failing);
    QFETCH(int, nth);
    QFETCH(QString, stays);
    Categories organiser;
    // Makes the nth operation of the given kind fail in every command run afterwards.
    fso().failNth(failing, nth);
    const auto run = [&] {
        if (act == "create")
            createCategory("Props");
        else if (act == "delete")
            deleteCategory(3);
        else if (act == "transfer")
            transferPlanes({organiser.row("AIRCRAFT/b737")}, 3);
        else if (act == "send")
            sendToTrash({organiser.tree.path("AIRCRAFT/b737")});
        else if (act == "restore")
            restoreFromTrash({organiser.tree.path("SKV02/spitfire")}, 3);
        else if (act == "rename")
            renameCategory(3, "Fighters");
    };
    // Every act lets the failure out as an SkvError rather than hiding it.
    QVERIFY_THROWS_EXCEPTION(SkvError, run());
    if (!stays.isEmpty())
        QVERIFY(organiser.tree.exists(stays));
}

// A folder name may end in a blank: such folders move as they are, never under the trimmed name.
void FolderCommandsTest::folderNamesEndingInBlankAreKept() {
    Categories organiser;
    // Two folders differ only in a trailing blank; transfer and trash must keep them apart.
    organiser.tree.addAircraft("AIRCRAFT/zlin ", {{"Zlin Z-50", "z"}});
    organiser.tree.addAircraft("AIRCRAFT/zlin", {{"Zlin Z-50 plain", "z"}});
    transferPlanes({organiser.row("AIRCRAFT/zlin ")}, 3);
    QVERIFY(organiser.tree.exists("SKV03/zlin ") && organiser.tree.exists("AIRCRAFT/zlin"));
    sendToTrash({organiser.tree.path("SKV03/zlin ")});
    QVERIFY(organiser.tree.exists("SKVTRASH/zlin ") && !organiser.tree.exists("SKVTRASH/zlin"));
    restoreFromTrash({organiser.tree.path("SKVTRASH/zlin ")}, 2);
    QVERIFY(organiser.tree.exists("SKV02/zlin "));

    // The default aircraft's folder is carried along by the swap under its own name.
    QDir().rename(organiser.tree.path("AIRCRAFT/c182"), organiser.tree.path("AIRCRAFT/c182 "));
    state().DefPlanePath = organiser.tree.path("AIRCRAFT/c182 ");
    QCOMPARE(fsActiveObstacle(3).text, QString());
    QCOMPARE(swapFsActive(3).reason, QString());
    // After the swap "c182 " is still in AIRCRAFT, while the plain zlin went with AIRCRAFT's old
    // content into SKV01.
    QVERIFY(organiser.tree.exists("AIRCRAFT/c182 ") && organiser.tree.exists("SKV01/zlin"));
}

namespace {

// Indexed by the number of moves made, from 0 before the first to 5 after the last.
bool journalSeen[6]; // by moves made, 0 before the first
// The move count at which interrupt throws; each interrupted run sets it before swapping.
int interruptAfter = 0;

void noteJournal(int made) {
    journalSeen[made] = QFile::exists(swapJournalPath());
}

// A crash or a power cut after the given move (0: after the journal): the swap stops there, nothing is
// undone.
void interrupt(int made) {
    // A std::runtime_error, not an SkvError, so the test expects it to come out of swapFsActive.
    if (made == interruptAfter)
        throw std::runtime_error("cut off");
}

// A swap as the command makes it: checked, then made. Empty when it went through.
QString setFsActive(int number) {
    // A non-empty obstacle text means the swap is refused before anything moves.
    const QString obstacle = fsActiveObstacle(number).text;
    if (!obstacle.isEmpty())
        return obstacle;
    const SwapFailure failure = swapFsActive(number);
    // A failed swap gives its reason followed by swapFailureText on the next line.
    return failure.reason.isEmpty() ? QString() : failure.reason + "\n" + swapFailureText(failure);
}

bool isFsActive(int number) {
    // value() gives a default CatRec for a number beyond the table.
    return readCategoryFile().value(number).Active;
}

} // namespace

void FolderCommandsTest::swapKeepsJournalWhileMoving() {
    Categories organiser;
    // journalSeen is global and would otherwise keep results from an earlier run.
    std::fill(std::begin(journalSeen), std::end(journalSeen), false);
    setSwapMoveHook(noteJournal);
    const QString result = setFsActive(3);
    // The hook is removed so that later tests swap without it.
    setSwapMoveHook(nullptr);
    QCOMPARE(result, QString());
    // The journal must exist at all six points, from before the first move to after the fifth.
    QCOMPARE(QList<bool>(journalSeen, journalSeen + 6), QList<bool>(6, true));
    QVERIFY(!QFile::exists(swapJournalPath()));
    QVERIFY(isFsActive(3) && !isFsActive(1));
    QCOMPARE(organiser.disagreement(), QStringList());
}

void FolderCommandsTest::swapRefusedWhenCategoryFileUnwritable() {
    Categories organiser;
    const QStringList before = organiser.snapshot();
    const QByteArray file = test::readCatFile();
    // The first write is a check of the category file; when it fails, the swap is refused and
    // neither the tree nor the file changes.
    fso().failNth(Fso::Op::Write, 1);
    QCOMPARE(fsActiveObstacle(3).text, QString("The category file cannot be written: Permission denied"));
    QCOMPARE(organiser.snapshot(), before);
    QCOMPARE(test::readCatFile(), file);
}

void FolderCommandsTest::failedRecordWriteUndoesSwap() {
    for (int nth : {2, 3}) { // the journal is the first write, the two records the next ones
        Categories organiser;
        const QStringList before = organiser.snapshot();
        const QByteArray file = test::readCatFile();
        QCOMPARE(fsActiveObstacle(3).text, QString());
        fso().failNth(Fso::Op::Write, nth);
        const SwapFailure failure = swapFsActive(3);
        QCOMPARE(failure.reason, QString("Permission denied"));
        // Both lists are empty because every move was undone and the records were left as they
        // were.
        QVERIFY(failure.movedAway.isEmpty() && failure.recordError.isEmpty());
        QCOMPARE(organiser.snapshot(), before);
        QCOMPARE(test::readCatFile(), file);
    }
}

void FolderCommandsTest::undoGoesOnPastFailedStep_data() {
    QTest::addColumn<int>("failingUndo"); // the undo step that fails, counted from the last move back
    QTest::addColumn<QStringList>("movedAway");
    // Each renamed top folder waits for the one renamed after it; a carried folder holds nothing back.
    QTest::newRow("tmp1 back to AIRCRAFT's old content")
        << 1
        << QStringList{"tmp1 is now SKV01", "SKV03 is now AIRCRAFT", "AIRCRAFT is now tmp1",
                       "AIRCRAFT/FSFSCONV is now SKV03/FSFSCONV", "AIRCRAFT/c182 is now SKV03/c182"};
    QTest::newRow("AIRCRAFT back to SKV03")
        << 2
        << QStringList{"SKV03 is now AIRCRAFT", "AIRCRAFT is now tmp1", "AIRCRAFT/FSFSCONV is now SKV03/FSFSCONV",
                       "AIRCRAFT/c182 is now SKV03/c182"};
    QTest::newRow("tmp1 back to AIRCRAFT")
        << 3
        << QStringList{"AIRCRAFT is now tmp1", "AIRCRAFT/FSFSCONV is now SKV03/FSFSCONV",
                       "AIRCRAFT/c182 is now SKV03/c182"};
    QTest::newRow("FSFSCONV back") << 4 << QStringList{"AIRCRAFT/FSFSCONV is now SKV03/FSFSCONV"};
    QTest::newRow("the default aircraft back") << 5 << QStringList{"AIRCRAFT/c182 is now SKV03/c182"};
}

// A record write fails after the five moves; then one undo move fails too. The user learns where each
// folder is; the next start puts everything right.
void FolderCommandsTest::undoGoesOnPastFailedStep() {
    QFETCH(int, failingUndo);
    QFETCH(QStringList, movedAway);
    Categories organiser;
    QCOMPARE(fsActiveObstacle(3).text, QString());
    // The second write, a record write made after the five moves, fails and starts the undo.
    fso().failNth(Fso::Op::Write, 2);
    // The swap makes moves 1 to 5, so move 5 + failingUndo is the undo step counted back from the
    // last one: 6 undoes move 5 (tmp1 to SKV01), and 10 undoes move 1 (c182).
    fso().failNth(Fso::Op::MoveFolder, 5 + failingUndo);
    const SwapFailure failure = swapFsActive(3);
    // Faults are cleared so that the repair below runs without them.
    fso().clearFaults();
    QCOMPARE(failure.reason, QString("Permission denied"));
    for (QString& line : movedAway)
        line = QDir::toNativeSeparators(line);
    QCOMPARE(failure.movedAway, movedAway);
    QCOMPARE(organiser.notOnce(), QStringList());
    // The journal is kept after a failed undo, so that the next start can repair the tree.
    QVERIFY(QFile::exists(swapJournalPath()));

    // The repair reports what it did, so its text is not empty.
    QVERIFY(!repairInterruptedSwap().isEmpty());
    QCOMPARE(organiser.notOnce(), QStringList());
    QCOMPARE(organiser.disagreement(), QStringList());
}

void FolderCommandsTest::interruptedSwapIsPlayedOut_data() {
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("says");
    // One row for each cut point that swapCuts provides, with whether the swap should end up
    // completed and what the user must be told.
    for (const test::SwapCut& cut : test::swapCuts())
        QTest::addRow("cut off after move %d", cut.made)
            << cut.made << cut.completed << cut.toldOf("Jets", "FS Aircraft");
}

void FolderCommandsTest::interruptedSwapIsPlayedOut() {
    QFETCH(int, after);
    QFETCH(bool, completed);
    QFETCH(QString, says);
    Categories organiser;
    const QStringList before = organiser.snapshot();
    QCOMPARE(fsActiveObstacle(3).text, QString());
    interruptAfter = after;
    setSwapMoveHook(interrupt);
    // The exception leaves the journal and the tree as they stood at the cut, just as a crash
    // would.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, swapFsActive(3));
    setSwapMoveHook(nullptr);
    QVERIFY(QFile::exists(swapJournalPath()));

    const QString told = repairInterruptedSwap();
    // On failure the whole text the repair returned is printed.
    QVERIFY2(told.contains(says), qPrintable(told));
    QCOMPARE(organiser.notOnce(), QStringList());
    QCOMPARE(organiser.disagreement(), QStringList());
    QCOMPARE(isFsActive(3), completed);
    if (!completed)
        QCOMPARE(organiser.snapshot(), before);
    // The journal is gone after the first repair, so a second repair has nothing to do and says
    // nothing.
    QCOMPARE(repairInterruptedSwap(), QString()); // once
}

void FolderCommandsTest::faultMatrix_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<Fso::Op>("op");
    QTest::addColumn<int>("nth");
    // Eight kinds of operation, each failed at its 1st to 12th occurrence.
    const QList<QPair<const char*, Fso::Op>> ops{{"move", Fso::Op::MoveFolder},    {"mkdir", Fso::Op::CreateFolder},
                                                 {"rmdir", Fso::Op::DeleteFolder}, {"write", Fso::Op::Write},
                                                 {"exists", Fso::Op::Exists},      {"list", Fso::Op::List},
                                                 {"read", Fso::Op::Read},          {"rm", Fso::Op::DeleteFile}};
    // Eight commands give 8 × 8 × 12 = 768 rows.
    for (const char* command : {"create", "rename", "delete", "transfer", "send", "restore", "swap", "options"})
        for (const auto& [name, op] : ops)
            for (int nth = 1; nth <= 12; ++nth)
                QTest::addRow("%s, %s %d fails", command, name, nth) << QString(command) << op << nth;
}

// Every folder-moving command with its k-th operation of a kind failing: no folder lost or doubled,
// SKV.DAT agreeing with the folders (after the start that follows), and the user told of every
// outcome other than the command's own.
void FolderCommandsTest::faultMatrix() {
    QFETCH(QString, command);
    QFETCH(Fso::Op, op);
    QFETCH(int, nth);
    Categories organiser;
    // A trashed aircraft for the restore command to bring back.
    organiser.tree.addAircraft("SKVTRASH/spad", {{"Spad XIII", "spad"}});
    // In a child: a command's own error handler ends the program, as the application does for the others.
    const test::ChildResult child = test::runInChild([&] {
        fso().failNth(op, nth);
        QString told;
        try {
            if (command == "create")
                createCategory("Props");
            else if (command == "rename")
                renameCategory(3, "Fighters");
            else if (command == "delete" && skv::deleteObstacle(3).clear())
                deleteCategory(3);
            else if (command == "transfer")
                transferPlanes({organiser.row("AIRCRAFT/b737")}, 3);
            else if (command == "send")
                sendToTrash({organiser.tree.path("AIRCRAFT/b737")});
            else if (command == "restore")
                restoreFromTrash({organiser.tree.path("SKVTRASH/spad")}, 3);
            else if (command == "swap")
                told = setFsActive(3);
            else if (command == "options" && !restoreFsAircraft(false).LeftInPlace.isEmpty())
                told = "left in place";
        } catch (const SkvError& error) {
            // reportAndEnd ends the child, so the code after the try block is not reached after an
            // error.
            reportAndEnd(error.text());
        }
        if (!told.isEmpty())
            showStandardBox(told);
    });
    const bool told = !child.standardBoxes.isEmpty();
    // What each command leaves behind when it has gone through, read in the parent after the child
    // has ended.
    const QMap<QString, bool> done{{"create", organiser.tree.exists("SKV04/Props.SKV")},
                                   {"rename", organiser.tree.exists("SKV03/Fighters.SKV")},
                                   {"delete", !organiser.tree.exists("SKV03")},
                                   {"transfer", organiser.tree.exists("SKV03/b737")},
                                   {"send", organiser.tree.exists("SKVTRASH/b737")},
                                   {"restore", organiser.tree.exists("SKV03/spad")},
                                   {"swap", isFsActive(3)},
                                   {"options", organiser.tree.exists("AIRCRAFT/spitfire")}};
    // Does what the next start would do, before the tree is checked.
    repairInterruptedSwap();

    ++runs_;
    // A run counts as faulted when the command did not go through or the user was told something.
    if (!done[command] || told)
        ++faults_;
    // spad is checked as well, since restore moves it.
    const QStringList notOnce = organiser.notOnce({"spad"});
    lost_ += int(notOnce.size());
    QCOMPARE(notOnce, QStringList());
    QCOMPARE(organiser.disagreement(), QStringList());
    // The child must end with one of the two exit codes the test accepts, 99 or 1.
    QVERIFY(child.exitCode == 99 || child.exitCode == 1);
    // A command that did not go through must have shown the user a standard box.
    QVERIFY2(done[command] || told, "an outcome the user was not told of");
}

void FolderCommandsTest::cleanupTestCase() {
    // The summary is printed only when faultMatrix has run at least once.
    if (runs_ > 0)
        qInfo("fault matrix: %d runs, %d with the fault hit, %d folders lost or doubled", runs_, faults_, lost_);
}

QTEST_MAIN(FolderCommandsTest)
#include "test_commands_folders.moc"
