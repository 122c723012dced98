/*
 * Tests the main form's transfer button. It moves the folders behind the selected aircraft lines
 * from one column's category into the other's, on disk, and then both columns are read again. It
 * also covers the refusal for the default aircraft and the ending of the program on a failed move.
 * Each test builds a `TwoColumns` fixture, selects lines in a `PlanesLst`, calls `TrfBtn_Click`
 * with the side, and then checks the folder tree, both lists, the right label, `CatSide`,
 * `LastSide` and the scripted messages.
 */
#include "app/Shared.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "support/Child.h"
#include "support/Lists.h"
#include "support/Organiser.h"
#include "support/ScriptedUi.h"

#include <QLabel>
#include <QTest>

using namespace skv;
using test::lines;
using test::selectLines;

namespace {

// The standard tree with "Warbirds" (record 2, SKV02, one spitfire) in the right column.
struct TwoColumns : test::Organiser {
    TwoColumns() { selectCatLine(kRight, 1); }
};

} // namespace

class TransferTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs `cleanup` after each test function, so the main form is discarded before the
    // next test builds its own fixture.
    void cleanup() { discardMainForm(); }
    void movesSelectedFoldersAndRefreshes_data();
    void movesSelectedFoldersAndRefreshes();
    void defaultAircraftStopsTheWalk();
    void folderNameEndingInBlankMovesAsIs();
    void refusalCutsLongTitles_data();
    void refusalCutsLongTitles();
    void failureEndsProgram_data();
    void failureEndsProgram();
};

void TransferTest::movesSelectedFoldersAndRefreshes_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("arrived");
    QTest::addColumn<QStringList>("leftAfter");
    QTest::addColumn<QStringList>("rightAfter");

    // The left column for AIRCRAFT as sorted before any move. The default aircraft's line comes
    // first, and three lines share the dc3 folder.
    const QStringList active{"|> Cessna Skylane 182S [DEFAULT]", "Boeing 737-400", "Douglas DC-3 Cargo (L)",
                             "Douglas DC-3 Classic (L)", "Douglas DC-3 Silver (L)"};
    const QStringList dc3{"Douglas DC-3 Cargo (L)", "Douglas DC-3 Classic (L)", "Douglas DC-3 Silver (L)"};
    // Moving b737 leaves the default and the dc3 lines on the left. On the right, "Boeing 737-400"
    // sorts before "Supermarine Spitfire".
    QTest::newRow("out of AIRCRAFT into a storage folder")
        << 0 << QStringList{"Boeing 737-400"} << QStringList{"AIRCRAFT/b737"} << QStringList{"SKV02/b737"}
        << (QStringList{active[0]} + dc3) << QStringList{"Boeing 737-400", "Supermarine Spitfire"};
    QTest::newRow("into the FS active category")
        << 1 << QStringList{"Supermarine Spitfire"} << QStringList{"SKV02/spitfire"} << QStringList{"AIRCRAFT/spitfire"}
        << (active + QStringList{"Supermarine Spitfire"}) << QStringList{};
    // One move takes the folder with all its aircraft; its other lines find it there and are skipped.
    QTest::newRow("several lines of one folder") << 0 << dc3 << QStringList{"AIRCRAFT/dc3"} << QStringList{"SKV02/dc3"}
                                                 << active.mid(0, 2) << (dc3 + QStringList{"Supermarine Spitfire"});
    // With nothing selected, nothing moves, but both columns still show their unchanged lines, and
    // `CatSide` and `LastSide` still end at 1.
    QTest::newRow("no line selected") << 0 << QStringList{} << QStringList{} << QStringList{} << active
                                      << QStringList{"Supermarine Spitfire"};
}

void TransferTest::movesSelectedFoldersAndRefreshes() {
    QFETCH(int, side);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, arrived);
    QFETCH(QStringList, leftAfter);
    QFETCH(QStringList, rightAfter);
    TwoColumns organiser;
    MainForm& form = mainForm();
    selectLines(form.PlanesLst[side], selected);
    // `CatSide` starts at 0 so that the check below that it is 1 shows the click set it.
    state().CatSide = 0;
    form.TrfBtn_Click(side);

    for (const QString& folder : gone)
        QVERIFY2(!organiser.tree.exists(folder), qPrintable(folder));
    for (const QString& folder : arrived)
        QVERIFY2(organiser.tree.exists(folder + "/aircraft.cfg"), qPrintable(folder));
    // Both columns are read again from the disk.
    QCOMPARE(lines(form.PlanesLst[kLeft]), leftAfter);
    QCOMPARE(lines(form.PlanesLst[kRight]), rightAfter);
    // The label is the category name, CR LF, then the right column's line count. For example, the
    // first row gives "Warbirds\r\n2 aircraft".
    QCOMPARE(form.PrmLbl[kRight]->text(), QString("Warbirds\r\n%1 aircraft").arg(rightAfter.size()));
    QCOMPARE(state().CatSide, 1);
    QCOMPARE(state().LastSide, 1);
    QVERIFY(organiser.ui.messages.isEmpty());
}

void TransferTest::defaultAircraftStopsTheWalk() {
    TwoColumns organiser;
    // "(" sorts before "|>", so this line stands above the default aircraft's.
    organiser.tree.addAircraft("AIRCRAFT/cub", {{"(Classic) Piper Cub", "cub"}});
    // A folder of b737's name already in Warbirds: b737 would be skipped, the default stops the walk first.
    organiser.tree.addAircraft("SKV02/b737", {{"Boeing 737 Other", "b737"}});
    selectCatLine(kLeft, 0);
    selectCatLine(kRight, 1);
    MainForm& form = mainForm();
    const QStringList leftBefore = lines(form.PlanesLst[kLeft]);
    const QStringList rightBefore = lines(form.PlanesLst[kRight]);
    // Confirms the cub line sorts first, so the walk reaches it before the default aircraft's
    // line.
    QCOMPARE(leftBefore.first(), QString("(Classic) Piper Cub"));
    selectLines(form.PlanesLst[kLeft], {"(Classic) Piper Cub", "|> Cessna Skylane 182S [DEFAULT]", "Boeing 737-400"});
    state().CatSide = 0;
    form.TrfBtn_Click(kLeft);

    // The one message is the refusal for the default aircraft. The cub was moved before it, and
    // b737, below it, was never reached.
    QCOMPARE(organiser.ui.messages.size(), 1);
    QVERIFY(organiser.tree.exists("SKV02/cub"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/c182"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/b737"));
    // Neither column is refreshed: the moved aircraft still shows on the left.
    QCOMPARE(lines(form.PlanesLst[kLeft]), leftBefore);
    QCOMPARE(lines(form.PlanesLst[kRight]), rightBefore);
    // `CatSide` stays 0 after a refusal, where a full transfer sets it to 1.
    QCOMPARE(state().CatSide, 0);

    // A later transfer of the stale line into the same category finds its folder there and skips it;
    // b737 is skipped too, and stays on the left.
    selectLines(form.PlanesLst[kLeft], {"(Classic) Piper Cub", "Boeing 737-400"});
    // Neither line moves, because `SKV02/cub` and `SKV02/b737` both exist, and no new message is
    // shown. This time both columns are refreshed, so the cub leaves the left and shows on the
    // right.
    form.TrfBtn_Click(kLeft);
    QCOMPARE(organiser.ui.messages.size(), 1);
    QVERIFY(organiser.tree.exists("AIRCRAFT/b737/aircraft.cfg"));
    QVERIFY(lines(form.PlanesLst[kLeft]).contains("Boeing 737-400"));
    QVERIFY(!lines(form.PlanesLst[kLeft]).contains("(Classic) Piper Cub"));
    QCOMPARE(lines(form.PlanesLst[kRight]),
             QStringList({"(Classic) Piper Cub", "Boeing 737 Other", "Supermarine Spitfire"}));
}

// "zlin " and "zlin" are two folders: the line of the first moves the first.
void TransferTest::folderNameEndingInBlankMovesAsIs() {
    TwoColumns organiser;
    // Two folders whose names differ only by a trailing blank, each with its own title, so each
    // line names one folder.
    organiser.tree.addAircraft("AIRCRAFT/zlin ", {{"Zlin Z-50 Blank", "z"}});
    organiser.tree.addAircraft("AIRCRAFT/zlin", {{"Zlin Z-50", "z"}});
    selectCatLine(kLeft, 0);
    MainForm& form = mainForm();
    selectLines(form.PlanesLst[kLeft], {"Zlin Z-50 Blank"});
    form.TrfBtn_Click(kLeft);
    // The folder keeps its trailing blank in `SKV02`, and the plain "zlin" folder stays where it
    // was.
    QVERIFY(organiser.tree.exists("SKV02/zlin /aircraft.cfg"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/zlin/aircraft.cfg"));
    QVERIFY(!organiser.tree.exists("SKV02/zlin"));
    QCOMPARE(lines(form.PlanesLst[kRight]), QStringList({"Supermarine Spitfire", "Zlin Z-50 Blank"}));
}

void TransferTest::refusalCutsLongTitles_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("head");
    constexpr char kThirty[] = "Cessna Skylane 182S RG Turbo X";
    // The rows test the boundary: 30 characters are shown whole, while 31 are cut to the first 30
    // followed by "...".
    static_assert(sizeof kThirty - 1 == 30, "the rows need a title of exactly 30 characters");
    const QString thirty = kThirty;
    QTest::newRow("30 characters, whole") << thirty << thirty;
    QTest::newRow("31 characters, cut") << thirty + "Y" << thirty + "...";
    QTest::newRow("short") << "Cub"
                           << "Cub";
}

void TransferTest::refusalCutsLongTitles() {
    QFETCH(QString, title);
    QFETCH(QString, head);
    TwoColumns organiser;
    organiser.tree.addAircraft("AIRCRAFT/default", {{title, "x"}});
    // Pointing `DefPlanePath` at this folder makes its aircraft the default one, shown as "|>
    // title [DEFAULT]".
    state().DefPlanePath = organiser.tree.fsPath() + "AIRCRAFT/default";
    selectCatLine(kLeft, 0);
    MainForm& form = mainForm();
    selectLines(form.PlanesLst[kLeft], {"|> " + title + " [DEFAULT]"});
    form.TrfBtn_Click(kLeft);

    QCOMPARE(organiser.ui.messages.size(), 1);
    const test::ScriptedUi::Message& m = organiser.ui.messages[0];
    // The prompt's first sentence names the possibly cut head, while its last sentence names the
    // full title. The 3 and 0 are checked as they stand.
    QCOMPARE(m, (test::ScriptedUi::Message{"Skyvault - Carefull !",
                                           head +
                                               " is the default aircraft of FS2000 !\r\n\r\n"
                                               "This aircraft must stay in the FS active category.\r\n\r\n" +
                                               title + " won't be transferred...",
                                           3, 0}));
    // The shared `MsgText` holds the same prompt the message box was given.
    QCOMPARE(state().MsgText, m.prompt);
    QVERIFY(organiser.tree.exists("AIRCRAFT/default"));
}

void TransferTest::failureEndsProgram_data() {
    QTest::addColumn<bool>("moveFails");
    QTest::addColumn<QString>("report");
    // `failNth` makes the first `MoveFolder` call fail, and the report carries the failure text.
    QTest::newRow("the move fails") << true << "TrfBtnErr :Permission denied";
    // The cub line was left standing by a refused transfer that had already moved its folder.
    QTest::newRow("a stale line, to a third category") << false << "TrfBtnErr :Path not found: %1AIRCRAFT/cub";
}

void TransferTest::failureEndsProgram() {
    QFETCH(bool, moveFails);
    QFETCH(QString, report);
    TwoColumns organiser;
    organiser.tree.addAircraft("AIRCRAFT/cub", {{"(Classic) Piper Cub", "cub"}});
    organiser.addCategory("Jets");
    GetCatList(kRight);
    selectCatLine(kLeft, 0);
    selectCatLine(kRight, 2);
    MainForm& form = mainForm();
    QCOMPARE(form.PrmLbl[kRight]->text(), QString("Warbirds\r\n1 aircraft"));
    if (!moveFails) {
        // The cub moves to `SKV02`, and then the default aircraft's refusal leaves the left column
        // unrefreshed. The cub line stays, naming a folder that is gone, and the right column is
        // switched to Jets.
        selectLines(form.PlanesLst[kLeft], {"(Classic) Piper Cub", "|> Cessna Skylane 182S [DEFAULT]"});
        form.TrfBtn_Click(kLeft);
        QVERIFY(organiser.tree.exists("SKV02/cub"));
        GetCatList(kRight);
        selectCatLine(kRight, 1);
        QCOMPARE(form.PrmLbl[kRight]->text(), QString("Jets\r\n0 aircraft"));
    } else {
        fso().failNth(Fso::Op::MoveFolder, 1);
    }
    selectLines(form.PlanesLst[kLeft], {"(Classic) Piper Cub"});
    // A failed transfer ends the process, so the click runs in a child process. The child is
    // expected to exit with code 1 after showing exactly one standard box.
    const test::ChildResult child = test::runInChild([] { mainForm().TrfBtn_Click(kLeft); });
    QCOMPARE(child.exitCode, 1);
    // The path-not-found row has `%1` filled with the tree's FS path, and the other row is
    // compared as given.
    QCOMPARE(child.standardBoxes, QStringList{report.contains("%1") ? report.arg(organiser.tree.fsPath()) : report});
}

QTEST_MAIN(TransferTest)
#include "test_commands_transfer.moc"
