/*
 * Drives the main form's two trash buttons through a scripted trash dialog: button 1 sends the
 * selected aircraft into SKVTRASH and button 0 restores from it. ModalScript answers each modal
 * dialog, Seen records what the dialog showed, and organiser.ui collects the messages told in
 * place of message boxes. markColumns must run just before a press, so that refilled can then tell
 * whether the press rewrote a column's caption label, as each refill does. Each test also checks
 * the shared state the commands leave, such as TrashDeleting, CatSide, PlaneSide, LastSide and
 * TrashTable, and the folders on disk.
 */
#include "app/Shared.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "organiser/TrashFrm.h"
#include "platform/ProgramInfo.h"
#include "platform/Text.h"
#include "support/Lists.h"
#include "support/Modal.h"
#include "support/Organiser.h"
#include "support/Trash.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace skv;
using test::answerTrash;
using test::lines;
using test::ModalScript;
using test::Organiser;
using test::Seen;
using test::selectPlanes;

namespace {

// Text that no refill writes, since a refill puts the category's caption and count in the label.
const QString kMarker = QStringLiteral("not refilled");

// Marks both caption labels: a refill of a column rewrites its label.
void markColumns() {
    for (int side : {kLeft, kRight})
        mainForm().PrmLbl[side]->setText(kMarker);
}

// True only if a refill ran after the last markColumns.
bool refilled(int side) {
    return mainForm().PrmLbl[side]->text() != kMarker;
}

// Presses a trash button while the script answers the dialog; the script must have run out.
void press(int index, ModalScript& script) {
    // The click runs the dialog modally and returns once the script has answered. Afterwards every
    // answer must have been used, no other modal may have come up, and the dialog must be
    // unloaded.
    mainForm().TrashBtn[index]->click();
    QVERIFY2(script.finished(), "the trash dialog did not open");
    QVERIFY(script.unexpected.isEmpty());
    QVERIFY(!trashFrmLoaded());
}

// Presses a trash button where no dialog may open.
void pressWithoutDialog(int index) {
    // An empty script, so any dialog that opens is recorded as unexpected.
    ModalScript none({});
    mainForm().TrashBtn[index]->click();
    // Gives a dialog that would open late a moment to show.
    QTest::qWait(30);
    QCOMPARE(none.unexpected, QStringList());
    QVERIFY(!trashFrmLoaded());
}

// shortTitle is the title cut to eight characters with "..." when it is longer, e.g. "Boeing
// 737-400" gives "Boeing 7...", while title is given whole.
QString defaultRefusal(const QString& shortTitle, const QString& title) {
    return shortTitle +
           " is the default aircraft for Flight Simulator !\r\n\r\nThis aircraft must stay in the FS "
           "active category.\r\n\r\n" +
           title + " won't be send in the trash...";
}

} // namespace

class TrashCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void sendWithoutSelectionWarns();
    void sendRefusesDefaultAircraft_data();
    void sendRefusesDefaultAircraft();
    void sendMovesTickedFoldersIntoTrash();
    void sendPassesOverNameAlreadyInTrash();
    void cancelMovesAndRefillsNothing();
    void restoreFromEmptyTrashWarns_data();
    void restoreFromEmptyTrashWarns();
    void restoreListsEveryTrashedAircraft_data();
    void restoreListsEveryTrashedAircraft();
    void restoreWithoutTitlesShowsEmptyList();
    void restoreMovesIntoCategoryOfCatSide_data();
    void restoreMovesIntoCategoryOfCatSide();
    void doneRefillsTheChangedColumns_data();
    void doneRefillsTheChangedColumns();
};

void TrashCommandsTest::sendWithoutSelectionWarns() {
    Organiser organiser;
    // Clears the list on the side whose aircraft the command acts on.
    mainForm().PlanesLst[state().PlaneSide]->clearSelection();
    // Set false first, so the check below shows that the warning comes before the command sets its
    // mode.
    state().TrashDeleting = false;
    pressWithoutDialog(1);
    // Exactly one message is told, and no trash folder is made.
    QCOMPARE(organiser.ui.messages.size(), 1);
    QCOMPARE(organiser.ui.messages[0],
             (test::ScriptedUi::Message{
                 "Skyvault - Be Careful !",
                 "\r\nYou must select at least one aircraft to delete...\r\n\r\nDeleting operation aborted !", 3, 0}));
    QVERIFY(!state().TrashDeleting);
    QVERIFY(!organiser.tree.exists("SKVTRASH"));
}

void TrashCommandsTest::sendRefusesDefaultAircraft_data() {
    QTest::addColumn<QString>("defaultFolder");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("refusals");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("cubTitle"); // an aircraft folder "cub" added to AIRCRAFT with this title

    // "Cessna S" is the first eight characters of the title.
    const QString cessna = defaultRefusal("Cessna S...", "Cessna Skylane 182S");
    // The default aircraft's line alone leaves nothing to offer, so no dialog opens.
    QTest::newRow("default alone") << "c182" << QStringList{"|> Cessna Skylane 182S [DEFAULT]"} << QStringList{cessna}
                                   << QStringList{} << "";
    // The two other lines still reach the dialog after the refusal.
    QTest::newRow("default and two others")
        << "c182" << QStringList{"Boeing 737-400", "|> Cessna Skylane 182S [DEFAULT]", "Douglas DC-3 Cargo (L)"}
        << QStringList{cessna} << QStringList{"Boeing 737-400", "Douglas DC-3 Cargo (L)"} << "";
    QTest::newRow("14-character title cut to 8")
        << "b737" << QStringList{"|> Boeing 737-400 [DEFAULT]"}
        << QStringList{defaultRefusal("Boeing 7...", "Boeing 737-400")} << QStringList{} << "";
    // Every line of the default aircraft's folder is refused, each with its own message, in list order.
    QTest::newRow("three default liveries")
        << "dc3"
        << QStringList{"|> Douglas DC-3 Cargo (L) [DEFAULT]", "|> Douglas DC-3 Silver (L) [DEFAULT]", "Boeing 737-400"}
        << QStringList{defaultRefusal("Douglas ...", "Douglas DC-3 Cargo"),
                       defaultRefusal("Douglas ...", "Douglas DC-3 Silver")}
        << QStringList{"Boeing 737-400"} << "";
    // Eight characters are shown whole, a ninth is cut.
    QTest::newRow("8-character title whole")
        << "cub" << QStringList{"|> Piper J3 [DEFAULT]"} << QStringList{defaultRefusal("Piper J3", "Piper J3")}
        << QStringList{} << "Piper J3";
    QTest::newRow("9-character title cut to 8")
        << "cub" << QStringList{"|> Piper J3C [DEFAULT]"} << QStringList{defaultRefusal("Piper J3...", "Piper J3C")}
        << QStringList{} << "Piper J3C";
}

void TrashCommandsTest::sendRefusesDefaultAircraft() {
    QFETCH(QString, defaultFolder);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, refusals);
    QFETCH(QStringList, offered);
    QFETCH(QString, cubTitle);
    // The trees differ only in which AIRCRAFT folder holds the default aircraft.
    Organiser organiser({.defaultFolder = defaultFolder});
    if (!cubTitle.isEmpty()) {
        // The cub folder is added after the tree is built, so the lists are filled again to show
        // it.
        organiser.tree.addAircraft("AIRCRAFT/cub", {{cubTitle, "cub"}});
        Organiser::fill();
    }
    selectPlanes(kLeft, selected);
    // Marked after the lists are filled, so that only a refill by the command shows.
    markColumns();

    Seen seen;
    // With every selected line refused, no dialog may open.
    if (offered.isEmpty()) {
        pressWithoutDialog(1);
    } else {
        // The dialog is answered without confirming, so even the lines offered stay where they
        // are.
        ModalScript script({answerTrash(seen, {}, false)});
        press(1, script);
    }
    QList<test::ScriptedUi::Message> told;
    for (const QString& prompt : refusals)
        told.append({"Skyvault - Carefull !", prompt, 3, 0});
    QCOMPARE(organiser.ui.messages, told);
    QCOMPARE(seen.lines, offered);
    // The delete mode is set even when every line is refused.
    QVERIFY(state().TrashDeleting);
    QVERIFY(!refilled(kLeft) && !refilled(kRight));
    QVERIFY(organiser.tree.exists("AIRCRAFT/" + defaultFolder));
    QVERIFY(!organiser.tree.exists("SKVTRASH"));
}

void TrashCommandsTest::sendMovesTickedFoldersIntoTrash() {
    Organiser organiser;
    // Selected on the right list; CatSide and LastSide are then checked as 1, the right side.
    selectPlanes(kRight, {"Boeing 737-400", "Douglas DC-3 Silver (L)", "Douglas DC-3 Classic (L)"});
    Seen seen;
    // Two lines of one folder ticked: it moves with the first, the second finds it in the trash.
    ModalScript script({answerTrash(seen, {"Boeing 737-400", "Douglas DC-3 Silver (L)", "Douglas DC-3 Classic (L)"})});
    press(1, script);

    QCOMPARE(seen.title, QString("Aircraft Trash - Deleting Aircraft"));
    // The dialog lists its lines sorted, not in the order they were selected.
    QCOMPARE(seen.lines, QStringList({"Boeing 737-400", "Douglas DC-3 Classic (L)", "Douglas DC-3 Silver (L)"}));
    // Each line carries the row of its own aircraft, wherever the sorted list put it.
    QCOMPARE(seen.rowTitles, QStringList({"Boeing 737-400", "Douglas DC-3 Classic", "Douglas DC-3 Silver"}));
    // Each folder moves whole, under its own name.
    QVERIFY(organiser.tree.exists("SKVTRASH/b737/aircraft.cfg"));
    QVERIFY(organiser.tree.exists("SKVTRASH/dc3/aircraft.cfg"));
    QVERIFY(!organiser.tree.exists("AIRCRAFT/b737"));
    QVERIFY(!organiser.tree.exists("AIRCRAFT/dc3"));
    // The default aircraft stays in AIRCRAFT.
    QVERIFY(organiser.tree.exists("AIRCRAFT/c182"));
    // Both columns showed the FS active category: both refilled, left first.
    for (int side : {kLeft, kRight}) {
        QCOMPARE(lines(mainForm().PlanesLst[side]), QStringList{"|> Cessna Skylane 182S [DEFAULT]"});
        QCOMPARE(mainForm().PrmLbl[side]->text(), QString("FS Aircraft (FS active)\r\n1 aircraft"));
    }
    QCOMPARE(state().CatSide, 1);
    QCOMPARE(state().LastSide, 1);
    QVERIFY(organiser.ui.messages.isEmpty());
}

void TrashCommandsTest::sendPassesOverNameAlreadyInTrash() {
    Organiser organiser;
    // A trash folder named B737, differing from b737 only in case, is already there.
    organiser.tree.addAircraft("SKVTRASH/B737", {{"Another Boeing", "other"}});
    selectPlanes(kLeft, {"Boeing 737-400", "Douglas DC-3 Cargo (L)"});
    Seen seen;
    ModalScript script({answerTrash(seen, {"Boeing 737-400", "Douglas DC-3 Cargo (L)"})});
    markColumns();
    press(1, script);

    // b737 stays in AIRCRAFT and the trash folder keeps its own aircraft, while the send goes on
    // with dc3.
    QVERIFY(organiser.tree.exists("AIRCRAFT/b737"));
    QCOMPARE(organiser.tree.read("SKVTRASH/B737/aircraft.cfg").contains("Another Boeing"), true);
    QVERIFY(organiser.tree.exists("SKVTRASH/dc3"));
    // Something moved, so both columns are refilled, and the left list still shows the Boeing.
    QVERIFY(refilled(kLeft) && refilled(kRight));
    QCOMPARE(lines(mainForm().PlanesLst[kLeft]), QStringList({"|> Cessna Skylane 182S [DEFAULT]", "Boeing 737-400"}));
}

void TrashCommandsTest::cancelMovesAndRefillsNothing() {
    Organiser organiser;
    // A trashed aircraft, so that the restore has a line to offer.
    organiser.tree.addAircraft("SKVTRASH/spad", {{"Spad XIII", "spad"}});
    selectPlanes(kLeft, {"Boeing 737-400"});
    // Send first, then restore, each answered without confirming.
    for (int index : {1, 0}) {
        Seen seen;
        ModalScript script({answerTrash(seen, {index == 1 ? "Boeing 737-400" : "Spad XIII"}, false)});
        markColumns();
        press(index, script);
        // Each command loads the dialog afresh in its own mode.
        QCOMPARE(seen.title, index == 1 ? QString("Aircraft Trash - Deleting Aircraft")
                                        : QString("Aircraft Trash - Restoring Aircraft"));
        QVERIFY(!refilled(kLeft) && !refilled(kRight));
        // The mode follows the last button pressed, even though its dialog was cancelled.
        QCOMPARE(state().TrashDeleting, index == 1);
    }
    // Neither the selected Boeing nor the trashed Spad moved.
    QVERIFY(organiser.tree.exists("AIRCRAFT/b737"));
    QVERIFY(organiser.tree.exists("SKVTRASH/spad"));
}

void TrashCommandsTest::restoreFromEmptyTrashWarns_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("files");
    QTest::newRow("no trash folder") << false << false;
    QTest::newRow("trash folder without sub-folders") << true << false;
    // A loose file in SKVTRASH is not taken for a trashed aircraft.
    QTest::newRow("trash folder holding only files") << true << true;
}

void TrashCommandsTest::restoreFromEmptyTrashWarns() {
    QFETCH(bool, folder);
    QFETCH(bool, files);
    Organiser organiser;
    if (folder)
        organiser.tree.createDir("SKVTRASH");
    if (files)
        organiser.tree.createFile("SKVTRASH/aircraft.cfg", "[FLTSIM.0]\r\ntitle=Loose file\r\n");
    // Set true first, so the check below shows that the empty-trash warning leaves the mode as it
    // found it.
    state().TrashDeleting = true;
    pressWithoutDialog(0);
    QCOMPARE(organiser.ui.messages.size(), 1);
    // This warning carries the program's title as its caption, unlike the send warnings.
    QCOMPARE(organiser.ui.messages[0],
             (test::ScriptedUi::Message{
                 program::title(), "\r\nThe aircraft trash is empty !\r\n\r\nRestoring operation aborted...", 3, 0}));
    QVERIFY(state().TrashDeleting);
}

void TrashCommandsTest::restoreListsEveryTrashedAircraft_data() {
    QTest::addColumn<int>("liveries"); // titled sections of the folder "zlin"
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("tableRows");
    // Three sub-folders, zlin, spad and bare, give five rows each plus one.
    QTest::newRow("one aircraft per folder") << 1 << QStringList({"Spad XIII", "Zlin 1"}) << 5 * 3 + 1;
    // When a folder holds more than one title, each of its lines is marked " (L)".
    QTest::newRow("three aircraft in one folder")
        << 3 << QStringList({"Spad XIII", "Zlin 1 (L)", "Zlin 2 (L)", "Zlin 3 (L)"}) << 5 * 3 + 1;
    // More titles than five per folder: the table grows to hold every one.
    QTest::newRow("seventeen aircraft in one folder") << 17 << QStringList() << 17 + 1;
}

void TrashCommandsTest::restoreListsEveryTrashedAircraft() {
    QFETCH(int, liveries);
    QFETCH(QStringList, lines);
    QFETCH(int, tableRows);
    Organiser organiser;
    // Every livery shares the one folder zlin.
    QList<QPair<QString, QString>> zlin;
    for (int i = 1; i <= liveries; ++i)
        zlin.append({QString("Zlin %1").arg(i), "zlin"});
    organiser.tree.addAircraft("SKVTRASH/zlin", zlin);
    organiser.tree.addAircraft("SKVTRASH/spad", {{"Spad XIII", "spad"}});
    // A folder with no aircraft.cfg gives no line, though the table's size still counts it.
    organiser.tree.createFile("SKVTRASH/bare/model.mdl", "no aircraft.cfg here");

    Seen seen;
    ModalScript script({answerTrash(seen, {}, false)});
    press(0, script);

    QCOMPARE(seen.title, QString("Aircraft Trash - Restoring Aircraft"));
    // One line per titled section: the zlin liveries plus Spad.
    QCOMPARE(seen.lines.size(), liveries + 1);
    // The seventeen-livery row checks only how many lines there are.
    if (!lines.isEmpty())
        QCOMPARE(seen.lines, lines);
    const QVector<PlaneRec>& table = state().TrashTable;
    QCOMPARE(table.size(), tableRows);
    for (int i = 0; i < seen.lines.size(); ++i) {
        // The data of each line is the index of its row in TrashTable.
        const PlaneRec& row = table[seen.data[i]];
        // The row holds the title without the " (L)" the line shows.
        QCOMPARE(row.Title, QString(seen.lines[i]).remove(" (L)"));
        const QString folder = row.Title.startsWith("Spad") ? "spad" : "zlin";
        // The row's path is the aircraft's trash folder, without a trailing slash.
        QCOMPARE(row.Path, organiser.tree.fsPath() + "SKVTRASH/" + folder);
    }
    // Rows in listing order: "bare" gives none, "spad" the first, "zlin" the next ones.
    QCOMPARE(rtrim(table[0].Title), QString("Spad XIII"));
    // When the table has room past the listed rows, the first unused row has no title.
    if (table.size() > liveries + 1)
        QVERIFY(table[liveries + 1].Title.isEmpty());
    // A restore clears the delete mode.
    QVERIFY(!state().TrashDeleting);
}

void TrashCommandsTest::restoreWithoutTitlesShowsEmptyList() {
    Organiser organiser;
    organiser.tree.createFile("SKVTRASH/bare/model.mdl", "no aircraft.cfg here");
    // The only section has an empty title, so this folder gives no line either.
    organiser.tree.createFile("SKVTRASH/untitled/aircraft.cfg", "[FLTSIM.0]\r\ntitle=\r\nsim=x\r\n");
    Seen seen;
    // Confirmed with nothing ticked.
    ModalScript script({answerTrash(seen, {})});
    markColumns();
    press(0, script);
    // The dialog opens even with an empty list.
    QVERIFY(seen.opened);
    QVERIFY(seen.lines.isEmpty());
    // Two sub-folders, five rows each plus one.
    QCOMPARE(state().TrashTable.size(), 5 * 2 + 1);
    QVERIFY(organiser.tree.exists("SKVTRASH/bare") && organiser.tree.exists("SKVTRASH/untitled"));
    // Confirming refills both columns even though nothing moved, and nothing is told.
    QVERIFY(refilled(kLeft) && refilled(kRight));
    QVERIFY(organiser.ui.messages.isEmpty());
}

void TrashCommandsTest::restoreMovesIntoCategoryOfCatSide_data() {
    QTest::addColumn<int>("catLine");   // the line of the CatSide list
    QTest::addColumn<QString>("clash"); // a folder of the same name already in the destination
    QTest::addColumn<QString>("destination");
    // The receiving folder follows the selected category: AIRCRAFT for the FS active one, SKV02
    // for category 2.
    QTest::newRow("FS active category") << 0 << ""
                                        << "AIRCRAFT";
    QTest::newRow("category 2") << 1 << ""
                                << "SKV02";
    QTest::newRow("category 7") << 2 << ""
                                << "SKV07";
    // SKV02 already holds SPAD, which differs from spad only in case, so nothing moves.
    QTest::newRow("name already in the destination") << 1 << "SKV02/SPAD"
                                                     << "";
}

void TrashCommandsTest::restoreMovesIntoCategoryOfCatSide() {
    QFETCH(int, catLine);
    QFETCH(QString, clash);
    QFETCH(QString, destination);
    Organiser organiser;
    for (int number = 3; number <= 7; ++number) {
        // Each added category takes the next record number, 3 up to 7, and then gets its folder.
        QCOMPARE(AddCat(QString("Zz category %1").arg(number)), number);
        CreateCatFolder(number);
    }
    // Filled again, so the new categories show in the category lists.
    Organiser::fill();
    organiser.tree.addAircraft("SKVTRASH/spad", {{"Spad XIII", "spad"}});
    if (!clash.isEmpty())
        organiser.tree.addAircraft(clash, {{"Other Spad", "spad"}});
    // Category 7's line is looked up by name, since its place depends on the list's order.
    const int line = catLine == 2 ? test::lineOf(mainForm().CatLst[kLeft], "Zz category 7") : catLine;
    // Selecting on the left makes the left side CatSide, whose category receives the restore.
    selectCatLine(kLeft, line);
    QCOMPARE(state().CatSide, kLeft);

    Seen seen;
    ModalScript script({answerTrash(seen, {"Spad XIII"})});
    press(0, script);

    if (destination.isEmpty()) {
        // The clash leaves Spad in the trash and the other folder as it was.
        QVERIFY(organiser.tree.exists("SKVTRASH/spad"));
        QVERIFY(organiser.tree.read(clash + "/aircraft.cfg").contains("Other Spad"));
    } else {
        QVERIFY(!organiser.tree.exists("SKVTRASH/spad"));
        QVERIFY(organiser.tree.exists(destination + "/spad/aircraft.cfg"));
        // The refilled left column lists the restored Spad.
        QVERIFY(test::lineOf(mainForm().PlanesLst[kLeft], "Spad XIII") >= 0);
    }
}

void TrashCommandsTest::doneRefillsTheChangedColumns_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("leftCat"); // lines of the category lists, left selected first
    QTest::addColumn<int>("rightCat");
    QTest::addColumn<int>("planeSide");      // the aircraft list whose last line is then selected
    QTest::addColumn<int>("catClickedLast"); // a category list clicked again after that, or -1
    QTest::addColumn<bool>("leftRefilled");
    QTest::addColumn<bool>("rightRefilled");
    // Both lists on one category: both columns.
    QTest::newRow("send, same category") << 1 << 1 << 1 << 1 << -1 << true << true;
    QTest::newRow("restore, same category") << 0 << 0 << 0 << 0 << -1 << true << true;
    // A send refills the column the aircraft left, also when an empty category of the other side was
    // clicked last (LastSide 1, PlaneSide 0).
    QTest::newRow("send, empty category clicked last") << 1 << 0 << 2 << 0 << kRight << true << false;
    // A restore refills the column of the receiving category (CatSide 1), also when an aircraft of the
    // other side was clicked last (PlaneSide 0).
    QTest::newRow("restore, aircraft of the other side clicked last") << 0 << 0 << 1 << 0 << -1 << false << true;
}

void TrashCommandsTest::doneRefillsTheChangedColumns() {
    QFETCH(int, index);
    QFETCH(int, leftCat);
    QFETCH(int, rightCat);
    QFETCH(int, planeSide);
    QFETCH(int, catClickedLast);
    QFETCH(bool, leftRefilled);
    QFETCH(bool, rightRefilled);
    Organiser organiser;
    // An empty category, number 3, for the rows that click a category without aircraft.
    QCOMPARE(AddCat("Zz empty"), 3);
    CreateCatFolder(3);
    Organiser::fill();
    // Something for the restore rows to bring back.
    organiser.tree.addAircraft("SKVTRASH/spad", {{"Spad XIII", "spad"}});

    selectCatLine(kLeft, leftCat);
    selectCatLine(kRight, rightCat);
    // The last line of the chosen aircraft list is the one a send row sends.
    const SortedList* planes = mainForm().PlanesLst[planeSide];
    const QString picked = planes->lineText(planes->count() - 1);
    selectPlanes(planeSide, {picked});
    // Clicking a category list again after the aircraft moves LastSide away from PlaneSide, as the
    // row comments give.
    if (catClickedLast >= 0)
        selectCatLine(catClickedLast, catClickedLast == kLeft ? leftCat : rightCat);
    QCOMPARE(state().PlaneSide, planeSide);
    // Taken before the press, to find the restored aircraft in the receiving column afterwards.
    const int catSide = state().CatSide;
    markColumns();

    Seen seen;
    // A send ticks the picked line; a restore ticks Spad.
    ModalScript script({answerTrash(seen, {index == 1 ? picked : "Spad XIII"})});
    press(index, script);
    QCOMPARE(refilled(kLeft), leftRefilled);
    QCOMPARE(refilled(kRight), rightRefilled);
    // The refilled column shows what the move did.
    if (index == 1)
        QCOMPARE(test::lineOf(mainForm().PlanesLst[planeSide], picked), -1);
    else
        QVERIFY(test::lineOf(mainForm().PlanesLst[catSide], "Spad XIII") >= 0);
}

QTEST_MAIN(TrashCommandsTest)
#include "test_trash_commands.moc"
