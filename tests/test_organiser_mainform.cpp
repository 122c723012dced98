/*
 * Qt Test cases for the organiser's main window. Each case builds a fresh TestEnv, usually a
 * standard simulator folder tree and a category file, and fills the form through the same calls
 * start-up uses. It then checks list lines, the row data behind them, captions, tooltips, button
 * states and the CatSide, LastSide and PlaneSide fields of the shared state. Code that may end the
 * program runs through runInChild, and the parent checks the exit code, whether the call returned
 * and the standard message boxes shown. Where prompts must be answered, a ScriptedUi is installed
 * with setUi; it replays its answers and records each message, and setUi(nullptr) removes it
 * before the checks.
 */
#include "app/Look.h"
#include "app/Shared.h"
#include "organiser/CatFile.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "platform/ProgramInfo.h"
#include "platform/Text.h"
#include "support/CatFixture.h"
#include "support/Child.h"
#include "support/FsTree.h"
#include "support/Lists.h"
#include "support/Organiser.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>

using namespace skv;
using skv::test::catRecord;
using skv::test::lines;
using skv::test::writeCatFile;

// Each private slot is one test case run by QTEST_MAIN; a slot ending in _data supplies the rows
// for the slot of the same name, which reads them with QFETCH.
class OrganiserMainFormTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void firstStartShowsFsAircraftInBothColumns();
    void windowLayout();
    void categoryListShowsLiveRecords();
    void namesHoldingPercentSignsShowAsTyped();
    void createButtonOffAtHundredLines_data();
    void createButtonOffAtHundredLines();
    void damagedCategoryFileEndsProgram_data();
    void damagedCategoryFileEndsProgram();
    void missingStorageFolderShowsEmptyList();
    void transferButtonsFollowTheColumns();
    void codeSelectionRunsClickOnce();
    void exitAsksWhileDefaultUnknown_data();
    void exitAsksWhileDefaultUnknown();
    void closingEndsProgram();
    void enterPressesFocusedButton();
    void mainColorPaintsListsAndCaptions();
};

// Qt Test calls cleanup after every case, so the next mainForm() call builds a new form and no
// lines, captions or button states carry over between cases.
void OrganiserMainFormTest::cleanup() {
    discardMainForm();
}

// With FsPath and the default plane set, IniCat and the fill should leave a one-record category
// file, an "FS Aircraft.SKV" file in AIRCRAFT, and the same category in both columns.
void OrganiserMainFormTest::firstStartShowsFsAircraftInBothColumns() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    // fixedText pads the name to 50 characters, the width plane titles are kept at.
    state().DefPlaneName = fixedText("Cessna Skylane 182S", 50);
    state().DefPlanePath = tree.fsPath() + "AIRCRAFT/c182";
    IniCat();
    test::Organiser::fill();

    // 34 bytes is one category record; missingStorageFolderShowsEmptyList skips the first record
    // with mid(34) for the same reason.
    QCOMPARE(QFile(catFilePath()).size(), 34);
    QVERIFY(tree.exists("AIRCRAFT/FS Aircraft.SKV"));
    MainForm& form = mainForm();
    // The default line comes first and the rest are in alphabetical order, not the folder order
    // readCatPlanes returns.
    const QStringList aircraft{"|> Cessna Skylane 182S [DEFAULT]", "Boeing 737-400", "Douglas DC-3 Cargo (L)",
                               "Douglas DC-3 Classic (L)", "Douglas DC-3 Silver (L)"};
    for (int side : {kLeft, kRight}) {
        QCOMPARE(lines(form.CatLst[side]), QStringList{"|> FS Aircraft [FS ACTIVE]"});
        // lineData holds the category's record number in the file, counting from 1, and Tag holds
        // the selected record number as text with a leading space.
        QCOMPARE(form.CatLst[side]->lineData(0), 1);
        QCOMPARE(form.CatLst[side]->listIndex(), 0);
        QCOMPARE(form.CatLst[side]->Tag, QString(" 1"));
        QCOMPARE(lines(form.PlanesLst[side]), aircraft);
        QCOMPARE(form.PlanesLst[side]->selectedLines().size(), 1);
        QCOMPARE(form.PlanesLst[side]->listIndex(), 0);
        QCOMPARE(form.PrmLbl[side]->text(), QString("FS Aircraft (FS active)\r\n5 aircraft"));
        // The rows behind the lines: three lines of dc3 share one folder.
        const QVector<PlaneRec>& rows = state().PlanesTable[side];
        QCOMPARE(rows.size(), 5);
        const int silver = form.PlanesLst[side]->lineData(4);
        QCOMPARE(rows[silver].Path, tree.fsPath() + "AIRCRAFT/dc3");
        QVERIFY(rows[silver].Linked);
        QVERIFY(rows[form.PlanesLst[side]->lineData(0)].IsDefault);
    }
    // Both columns were filled and the right one last, so all three side fields end at 1.
    QCOMPARE(state().CatSide, 1);
    QCOMPARE(state().LastSide, 1);
    QCOMPARE(state().PlaneSide, 1);
    // Transfer buttons stay off while both columns show the same category; Create stays on because
    // one line is under the hundred-line limit.
    QVERIFY(!form.TrfBtn[0]->isEnabled());
    QVERIFY(!form.TrfBtn[1]->isEnabled());
    QVERIFY(form.CatCmd[0]->isEnabled());
    QCOMPARE(form.TrfBtn[0]->toolTip(), QString("Transfers selected aircraft from \"FS Aircraft\" to \"FS Aircraft\""));
    QVERIFY(form.isHidden());
}

// Title, position and size are fixed; the geometry of the controls is compared with twipsRect
// values.
void OrganiserMainFormTest::windowLayout() {
    test::TestEnv env;
    MainForm& form = mainForm();
    QCOMPARE(form.windowTitle(), QString("Skyvault - ver. %1.%2 - %3")
                                     .arg(program::versionMajor())
                                     .arg(program::versionMinor())
                                     .arg(program::copyright()));
    QCOMPARE(form.pos(), QPoint(67, 67));
    QCOMPARE(form.size(), QSize(604, 515));
    QCOMPARE(form.CatLst[1]->geometry(), twipsRect(5760, 1425, 2940, 1395));
    QCOMPARE(form.PlanesLst[0]->geometry(), twipsRect(345, 3555, 2985, 3540));
    QCOMPARE(form.PrgCmd[0]->geometry(), twipsRect(4545, 6360, 720, 825));
    QCOMPARE(form.CatLst[0]->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(form.PlanesLst[1]->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(form.CatCmd[3]->text(), QString("Set as &FS Active"));
    QCOMPARE(form.TrfBtn[0]->toolTip(), QString("Transfers the selected airplanes from left to right category"));
    QCOMPARE(form.TrfBtn[1]->toolTip(), QString("Transfer the selected airplanes from right to left category"));
    QCOMPARE(form.PrmLbl[0]->text(), QString());
    QCOMPARE(form.LBLCat[3]->text(), QString("AIRCRAFT"));
    QCOMPARE(form.LBLCat[3]->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    // The keyboard walks the controls in the window's tab order, from the left category list on.
    const QList<QWidget*> order{form.CatLst[0], form.CatLst[1], form.CatCmd[0],    form.CatCmd[1],
                                form.CatCmd[2], form.CatCmd[3], form.PlanesLst[0], form.PlanesLst[1],
                                form.TrfBtn[0], form.TrfBtn[1], form.TrashBtn[0],  form.TrashBtn[1],
                                form.PrgCmd[1], form.PrgCmd[3], form.PrgCmd[2],    form.PrgCmd[0]};
    // Each step follows nextInFocusChain, passing over widgets that take no focus or are not in
    // the list, and the next widget reached must be the next entry; the buttons at the end run 1,
    // 3, 2, 0.
    QWidget* control = form.CatLst[0];
    for (int i = 1; i < order.size(); ++i) {
        do
            control = control->nextInFocusChain();
        while (control->focusPolicy() == Qt::NoFocus || !order.contains(control));
        QCOMPARE(control, order[i]);
    }
    // Once the window is active, focus rests on the first control of the tab order.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.CatLst[0]);
}

// The middle record is marked deleted and gets no line; "Jets   " shows without its trailing
// spaces, and each line keeps its own record number, 1 and 3.
void OrganiserMainFormTest::categoryListShowsLiveRecords() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    writeCatFile(catRecord("FS Aircraft", true, false) + catRecord("Old ones", false, true) +
                 catRecord("Jets   ", false, false));
    // Record 3's storage folder is SKV03, just as record 2's is SKV02 in the next case.
    tree.createDir("SKV03");
    test::Organiser::fill();
    for (int side : {kLeft, kRight}) {
        QCOMPARE(lines(mainForm().CatLst[side]), QStringList({"|> FS Aircraft [FS ACTIVE]", "Jets"}));
        QCOMPARE(mainForm().CatLst[side]->lineData(0), 1);
        QCOMPARE(mainForm().CatLst[side]->lineData(1), 3);
    }
    // CatTable has four entries for three records, so record n sits at index n, deleted ones
    // included.
    QCOMPARE(state().CatTable.size(), 4);
    QVERIFY(state().CatTable[2].Deleted);
    QCOMPARE(rtrim(state().CatTable[2].Name), QString("Old ones"));

    // An empty category: no line, no transfer from it, "0 aircraft", and PlaneSide stays where it was.
    selectCatLine(kLeft, 0);
    QCOMPARE(state().PlaneSide, 0);
    selectCatLine(kRight, 1);
    QCOMPARE(mainForm().PrmLbl[kRight]->text(), QString("Jets\r\n0 aircraft"));
    QCOMPARE(state().PlaneSide, 0);
    QCOMPARE(state().LastSide, 1);
    // Transfer from the left is on because the categories differ and the left one has aircraft;
    // transfer from the empty Jets stays off.
    QVERIFY(mainForm().TrfBtn[kLeft]->isEnabled());
    QVERIFY(!mainForm().TrfBtn[kRight]->isEnabled());
    QCOMPARE(mainForm().TrfBtn[kRight]->toolTip(),
             QString("Transfers selected aircraft from \"Jets\" to \"FS Aircraft\""));
}

// A caption or tooltip is filled in one pass: a name's own "%1" or "%2" is never taken for a place of the text.
void OrganiserMainFormTest::namesHoldingPercentSignsShowAsTyped() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    // The first record is the FS active one, so "FS %2 Aircraft" lands on the left and the empty
    // record-2 category "Jets %1" is then chosen on the right.
    writeCatFile(catRecord("FS %2 Aircraft", true, false) + catRecord("Jets %1", false, false));
    tree.createDir("SKV02");
    test::Organiser::fill();
    selectCatLine(kRight, 1);
    MainForm& form = mainForm();
    QCOMPARE(form.PrmLbl[kLeft]->text(), QString("FS %2 Aircraft (FS active)\r\n5 aircraft"));
    QCOMPARE(form.PrmLbl[kRight]->text(), QString("Jets %1\r\n0 aircraft"));
    QCOMPARE(form.TrfBtn[kLeft]->toolTip(),
             QString("Transfers selected aircraft from \"FS %2 Aircraft\" to \"Jets %1\""));
    QCOMPARE(form.TrfBtn[kRight]->toolTip(),
             QString("Transfers selected aircraft from \"Jets %1\" to \"FS %2 Aircraft\""));
}

// Create (CatCmd[0]) is on below 100 lines: 99 records give 99 lines, 100 give 100, and 100
// records with number 57 deleted give 99 lines again.
void OrganiserMainFormTest::createButtonOffAtHundredLines_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("99 lines") << 99 << 0 << true;
    QTest::newRow("100 lines") << 100 << 0 << false;
    QTest::newRow("100 records, one deleted") << 100 << 57 << true;
}

// Each row writes its records with the first one FS active and the record numbered "deleted"
// marked deleted, then fills the left list.
void OrganiserMainFormTest::createButtonOffAtHundredLines() {
    QFETCH(int, records);
    QFETCH(int, deleted);
    QFETCH(bool, enabled);
    test::TestEnv env;
    QByteArray bytes;
    for (int i = 1; i <= records; ++i)
        bytes += catRecord("Category " + QByteArray::number(i), i == 1, i == deleted);
    writeCatFile(bytes);
    GetCatList(kLeft);
    QCOMPARE(mainForm().CatCmd[0]->isEnabled(), enabled);
    // Filling the right list alone still asks the left one.
    mainForm().CatLst[kLeft]->clearLines();
    GetCatList(kRight);
    // The cleared left list has no lines, so the count under 100 holds whatever the file contains.
    QVERIFY(mainForm().CatCmd[0]->isEnabled());
    GetCatList(kLeft);
    GetCatList(kRight);
    // Refilling both lists restores the row's own answer.
    QCOMPARE(mainForm().CatCmd[0]->isEnabled(), enabled);
}

// Three shapes the reader must refuse: an empty file, 17 of a record's 34 bytes, and one whole
// record followed by 20 extra bytes, which leaves a length that is not a multiple of 34.
void OrganiserMainFormTest::damagedCategoryFileEndsProgram_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no record") << QByteArray();
    QTest::newRow("17 bytes") << catRecord("FS Aircraft", true, false).left(17);
    QTest::newRow("a partial record") << catRecord("FS Aircraft", true, false) + QByteArray(20, 'x');
}

void OrganiserMainFormTest::damagedCategoryFileEndsProgram() {
    QFETCH(QByteArray, bytes);
    test::TestEnv env;
    writeCatFile(bytes);
    // A line is put in the list first, so the fill starts from a non-empty list.
    mainForm().CatLst[kLeft]->addLine("stale", 1);
    const test::ChildResult child = test::runInChild([] { GetCatList(kLeft); });
    // The fill ends the process with exit code 1 after exactly one standard box, whose text starts
    // with "GetCatListErr : ".
    QCOMPARE(child.exitCode, 1);
    QCOMPARE(child.standardBoxes.size(), 1);
    QVERIFY2(child.standardBoxes[0].startsWith("GetCatListErr : "), qPrintable(child.standardBoxes[0]));
}

// Record 2, "Gone", has no SKV02 folder in the tree.
void OrganiserMainFormTest::missingStorageFolderShowsEmptyList() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    writeCatFile(catRecord("FS Aircraft", true, false) + catRecord("Gone", false, false));
    test::Organiser::fill();
    // Choosing it would end the program if its folder were required.
    const test::ChildResult child = test::runInChild([] { selectCatLine(kRight, 1); });
    // In the child, choosing the category shows no box and the call returns.
    QVERIFY(child.standardBoxes.isEmpty());
    QVERIFY(child.returned);

    // Back in the parent, the ScriptedUi answers the delete confirmation, so the deletion goes
    // through without a real dialog.
    test::ScriptedUi scripted;
    setUi(&scripted);
    selectCatLine(kRight, 1);
    MainForm& form = mainForm();
    QCOMPARE(form.PrmLbl[kRight]->text(), QString("Gone\r\n0 aircraft"));
    QCOMPARE(form.PlanesLst[kRight]->count(), 0);
    form.CatCmd_Click(2); // Delete, answered Ok
    setUi(nullptr);
    QCOMPARE(lines(form.CatLst[kRight]), QStringList{"|> FS Aircraft [FS ACTIVE]"});
    // The file keeps the record, rewritten from byte 34 with its deleted flag set, while its line
    // leaves the list.
    QCOMPARE(test::readCatFile().mid(34), catRecord("Gone", false, true));
}

// The test::Organiser setup gives a second category, Warbirds, with one aircraft, while both
// columns start on FS Aircraft.
void OrganiserMainFormTest::transferButtonsFollowTheColumns() {
    const test::Organiser organiser;
    MainForm& form = mainForm();
    QVERIFY(!form.TrfBtn[0]->isEnabled() && !form.TrfBtn[1]->isEnabled());
    selectCatLine(kRight, 1);
    QCOMPARE(form.PrmLbl[kRight]->text(), QString("Warbirds\r\n1 aircraft"));
    QVERIFY(form.TrfBtn[0]->isEnabled() && form.TrfBtn[1]->isEnabled());
    QCOMPARE(form.TrfBtn[0]->toolTip(), QString("Transfers selected aircraft from \"FS Aircraft\" to \"Warbirds\""));
    QCOMPARE(form.TrfBtn[1]->toolTip(), QString("Transfers selected aircraft from \"Warbirds\" to \"FS Aircraft\""));
    // With Warbirds on both sides, both transfers are off again and the last category choice was
    // on the left.
    selectCatLine(kLeft, 1);
    QVERIFY(!form.TrfBtn[0]->isEnabled() && !form.TrfBtn[1]->isEnabled());
    QCOMPARE(state().CatSide, 0);
}

void OrganiserMainFormTest::codeSelectionRunsClickOnce() {
    const test::Organiser organiser;
    MainForm& form = mainForm();
    // The spies count lineClick on the left category list and the left aircraft list.
    QSignalSpy catClicks(form.CatLst[kLeft], &SortedList::lineClick);
    QSignalSpy planeClicks(form.PlanesLst[kLeft], &SortedList::lineClick);
    selectCatLine(kLeft, 1);
    // Both handlers have run, once each, before the selecting call returned.
    QCOMPARE(catClicks.count(), 1);
    QCOMPARE(planeClicks.count(), 1);
    QCOMPARE(form.PrmLbl[kLeft]->text(), QString("Warbirds\r\n1 aircraft"));
    QCOMPARE(state().CatSide, 0);
    QCOMPARE(state().PlaneSide, 0);
    // Refilling the category list emits no further click.
    GetCatList(kLeft);
    QCOMPARE(catClicks.count(), 1);

    // A user's click in an aircraft list moves the sides too.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    selectCatLine(kLeft, 0);
    // The click lands at the centre of the third line of the right aircraft list's viewport, where
    // a user would press.
    QTest::mouseClick(form.PlanesLst[kRight]->viewport(), Qt::LeftButton, {},
                      test::lineRect(form.PlanesLst[kRight], 2).center());
    QCOMPARE(state().PlaneSide, 1);
    QCOMPARE(state().LastSide, 1);
    QCOMPARE(state().CatSide, 0);
}

// The row names call answer 7 No and 6 Yes; the "known" row never asks, so its answer is unused.
void OrganiserMainFormTest::exitAsksWhileDefaultUnknown_data() {
    QTest::addColumn<bool>("unknown");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("runsOn");
    QTest::newRow("unknown, No") << true << 7 << true;
    QTest::newRow("unknown, Yes") << true << 6 << false;
    QTest::newRow("known") << false << 0 << false;
}

// PrgCmd[0] is Exit: while DefPlaneUnknown is set it asks first, and No keeps the program running.
void OrganiserMainFormTest::exitAsksWhileDefaultUnknown() {
    QFETCH(bool, unknown);
    QFETCH(int, answer);
    QFETCH(bool, runsOn);
    test::TestEnv env;
    state().DefPlaneUnknown = unknown;
    // The temporary file carries the child's count and messages back to the parent, which cannot
    // see the child's memory.
    QTemporaryFile asked;
    QVERIFY(asked.open());
    const QString askedPath = asked.fileName();
    mainForm();
    const test::ChildResult child = test::runInChild([answer, askedPath] {
        test::ScriptedUi scripted;
        scripted.answers = {answer};
        setUi(&scripted);
        mainForm().PrgCmd[0]->click();
        QFile out(askedPath);
        if (out.open(QIODevice::WriteOnly))
            out.write(QByteArray::number(scripted.messages.size()));
        // The message, as the user saw it, for the parent to check.
        for (const auto& m : scripted.messages)
            out.write("\n" +
                      (m.title + "|" + m.prompt + "|" + QString::number(m.icon) + "|" + QString::number(m.buttons))
                          .toUtf8()
                          .toPercentEncoding());
    });
    QCOMPARE(child.returned, runsOn);
    QVERIFY(child.standardBoxes.isEmpty());
    // After Yes, or with nothing to ask, Exit ends the child with exit code 0 before it writes
    // anything.
    if (!runsOn) {
        QCOMPARE(child.exitCode, 0);
        return;
    }
    const QList<QByteArray> seen = asked.readAll().split('\n');
    QCOMPARE(seen.value(0), QByteArray("1"));
    // The file holds the count line "1" and one encoded message: title, prompt, icon code 3 and
    // button code 4, joined with "|".
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(seen.value(1))),
             QString("Skyvault - WARNING|\r\nSkyvault couldn't find the default aircraft !\r\n\r\n"
                     "Did you remember to leave the default aircraft\r\ninside the current FS active category ?|3|4"));
}

// Closing the shown window ends the child with exit code 0 instead of returning to runInChild.
void OrganiserMainFormTest::closingEndsProgram() {
    test::TestEnv env;
    mainForm();
    const test::ChildResult child = test::runInChild([] {
        showMainForm();
        mainForm().close();
    });
    QVERIFY(!child.returned);
    QCOMPARE(child.exitCode, 0);
}

void OrganiserMainFormTest::enterPressesFocusedButton() {
    test::Organiser organiser;
    test::ScriptedUi& scripted = organiser.ui;
    // The first answer goes to Delete's refusal of the FS active category and the second, 7,
    // answers Exit's prompt with No.
    scripted.answers = {1, 7};
    state().DefPlaneUnknown = true;
    MainForm& form = mainForm();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // A command button: Delete refuses the FS active category. A picture button: Exit asks, No keeps running.
    form.CatCmd[2]->setFocus();
    QTest::keyClick(form.CatCmd[2], Qt::Key_Return);
    form.PrgCmd[0]->setFocus();
    QTest::keyClick(form.PrgCmd[0], Qt::Key_Enter);
    // Enter in a list presses nothing.
    form.CatLst[kLeft]->setFocus();
    QTest::keyClick(form.CatLst[kLeft], Qt::Key_Return);
    setUi(nullptr);
    // Two messages, not three, show that Return in the category list pressed no button.
    QCOMPARE(scripted.messages.size(), 2);
    QCOMPARE(scripted.messages[0].title, QString("Skyvault - Carefull"));
    QCOMPARE(scripted.messages[1].title, QString("Skyvault - WARNING"));
}

void OrganiserMainFormTest::mainColorPaintsListsAndCaptions() {
    test::TestEnv env;
    MainForm& form = mainForm();
    // Lists start with cyan text.
    QCOMPARE(form.CatLst[0]->palette().color(QPalette::Text), QColor(0, 255, 255));
    // MainColor keeps red in its low byte: 0x0080FF reads red 0xFF = 255, green 0x80 = 128 and
    // blue 0, giving QColor(255, 128, 0).
    state().MainColor = 0x0080FF; // orange
    SetMainColor();
    for (int side : {kLeft, kRight}) {
        QCOMPARE(form.PrmLbl[side]->palette().color(QPalette::WindowText), QColor(255, 128, 0));
        QCOMPARE(form.CatLst[side]->palette().color(QPalette::Text), QColor(255, 128, 0));
        QCOMPARE(form.PlanesLst[side]->palette().color(QPalette::Text), QColor(255, 128, 0));
        QCOMPARE(form.PlanesLst[side]->palette().color(QPalette::Base), QColor(Qt::black));
    }
    // The category caption labels keep their own dark red; SetMainColor leaves them alone.
    QCOMPARE(form.LBLCat[0]->palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

QTEST_MAIN(OrganiserMainFormTest)
#include "test_organiser_mainform.moc"
