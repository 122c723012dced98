/*
 * Tests SortedList, a list widget that keeps its lines sorted, carries an int of data with each
 * line and reports selection through lineClick. Lines go in one at a time with addLine, all at
 * once with addLines, or as data only through addDataLines, with setLineText turning data into
 * text. The tests check the sort order, that bulk adds match one-by-one adds, tick boxes, and
 * which code and user actions select lines and emit lineClick. Widgets are shown and waited on
 * before simulated input, and click points come from test::lineRect.
 */
#include "organiser/SortedList.h"
#include "platform/SkvError.h"
#include "support/Lists.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <numeric>

using namespace skv;

namespace {

QPoint lineCentre(const SortedList& list, int row) {
    // The centre of the row's rectangle, used as the point for clicks sent to the viewport.
    return test::lineRect(&list, row).center();
}

// Where a line's tick box stands, if it has one.
QPoint lineBox(const SortedList& list, int row) {
    const QRect place = test::lineRect(&list, row);
    return QPoint(place.left() + place.height() / 2 + 1, place.center().y());
}

// Each line as "text #data", top to bottom.
QStringList linesWithData(const SortedList& list) {
    QStringList out;
    for (int row = 0; row < list.count(); ++row)
        out.append(QStringLiteral("%1 #%2").arg(list.lineText(row)).arg(list.lineData(row)));
    return out;
}

} // namespace

class OrganiserListsTest : public QObject {
    Q_OBJECT
private slots:
    void keepsLinesSorted_data();
    void keepsLinesSorted();
    void itemDataStaysWithItsLine();
    void bulkAddComesOutAsLinesAddedOneByOne_data();
    void bulkAddComesOutAsLinesAddedOneByOne();
    void tickBoxesFollowClicksAndSpace_data();
    void tickBoxesFollowClicksAndSpace();
    void typingALetterSelectsALine();
    void codeSelectionClicksOnceAtOnce();
    void userActionsClickOnce();
    void selectedLinesFollowTheUsersClicks_data();
    void selectedLinesFollowTheUsersClicks();
    void oneSelectedLineStaysSelected_data();
    void oneSelectedLineStaysSelected();
    void otherButtonsNeitherSelectNorClick_data();
    void otherButtonsNeitherSelectNorClick();
};

// Each row adds lines in one order, with data equal to each line's index, and gives the order they
// must show in. Every text in a row is unique, so keepsLinesSorted can find each line's data by
// its text.
void OrganiserListsTest::keepsLinesSorted_data() {
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("FS active first") << QStringList{"Warbirds", "airliners", "|> FS Aircraft [FS ACTIVE]", "Zeppelins"}
                                     << QStringList{"|> FS Aircraft [FS ACTIVE]", "airliners", "Warbirds", "Zeppelins"};
    QTest::newRow("case ignored") << QStringList{"beta", "Alpha", "ALPHA two", "Beta 2"}
                                  << QStringList{"Alpha", "ALPHA two", "beta", "Beta 2"};
    // "(" and "|" both sort before digits, and digits before letters.
    QTest::newRow("punctuation, digits, letters")
        << QStringList{"Zlin", "737 family", "(old) ones", "|> Cub [DEFAULT]"}
        << QStringList{"(old) ones", "|> Cub [DEFAULT]", "737 family", "Zlin"};
    QTest::newRow("leading blank first") << QStringList{"Gliders", "  Gliders"} << QStringList{"  Gliders", "Gliders"};
    QTest::newRow("accented letters by their base") << QStringList{"Fokker", QString::fromUtf8("Éclipse"), "Extra"}
                                                    << QStringList{QString::fromUtf8("Éclipse"), "Extra", "Fokker"};
    // Western letters without an accent to drop sort as the platform's list box sorts them.
    const auto utf8 = [](std::initializer_list<const char*> lines) {
        QStringList out;
        for (const char* line : lines)
            out.append(QString::fromUtf8(line));
        return out;
    };
    // Æ compares as AE: "Æro" as "AERO" comes after "ADAM" and, as a prefix of "AEROBATIC", before
    // it.
    QTest::newRow("Æ as AE") << utf8({"Afton", "Aerobatic", "Æro", "Adam", "æther"})
                             << utf8({"Adam", "Æro", "Aerobatic", "æther", "Afton"});
    QTest::newRow("Œ as OE") << utf8({"Ofen", "Œuvre", "Oder", "oeil"}) << utf8({"Oder", "oeil", "Œuvre", "Ofen"});
    QTest::newRow("ß as ss") << utf8({"Strast", "Straße", "Strasb"}) << utf8({"Strasb", "Straße", "Strast"});
    QTest::newRow("Ø with O") << utf8({"Otter", "Ørsted", "Orca", "øst"}) << utf8({"Orca", "Ørsted", "øst", "Otter"});
    QTest::newRow("Ð with D") << utf8({"Eagle", "Dart", "Ðakota", "ðal"}) << utf8({"Ðakota", "ðal", "Dart", "Eagle"});
    // Þ sorts after every T word rather than among them.
    QTest::newRow("Þ after T") << utf8({"Ultra", "Þór", "Tiger", "Tzar", "þing"})
                               << utf8({"Tiger", "Tzar", "þing", "Þór", "Ultra"});
    QTest::newRow("ƒ with F") << utf8({"Fokker", "ƒlyer", "Falcon"}) << utf8({"Falcon", "ƒlyer", "Fokker"});
    // µ sorts with the Greek letters, after Latin Z and before Ω.
    QTest::newRow("µ with the Greek letters")
        << utf8({"µLight", "Zlin", "Mooney", "Ωmega"}) << utf8({"Mooney", "Zlin", "µLight", "Ωmega"});
    // "Æ1" ends up after both "AE 2" and "AE-1", although expanded it starts with the same
    // letters.
    QTest::newRow("ligature before a digit and a sign") << utf8({"AE 2", "Æ1", "AE-1"}) << utf8({"AE 2", "AE-1", "Æ1"});
}

void OrganiserListsTest::keepsLinesSorted() {
    QFETCH(QStringList, added);
    QFETCH(QStringList, sorted);
    SortedList list(QAbstractItemView::SingleSelection);
    for (int i = 0; i < added.size(); ++i)
        list.addLine(added[i], i);
    QCOMPARE(test::lines(&list), sorted);
    // Data follows its text: the line at each row carries the index its text had in added.
    for (int i = 0; i < list.count(); ++i)
        QCOMPARE(list.lineData(i), int(added.indexOf(list.lineText(i))));
}

void OrganiserListsTest::itemDataStaysWithItsLine() {
    SortedList list(QAbstractItemView::SingleSelection);
    // The "|> " line sorts first, so Warbirds ends up at row 1 and its data 3 is what selectedData
    // returns.
    list.addLine("Warbirds", 3);
    list.addLine("|> FS Aircraft [FS ACTIVE]", 1);
    // -1 with nothing selected; selectedData then throws, as does selecting row 2 of a two-line
    // list.
    QCOMPARE(list.listIndex(), -1);
    QVERIFY_THROWS_EXCEPTION(SkvError, list.selectedData());
    list.selectLine(1);
    QCOMPARE(list.selectedData(), 3);
    QVERIFY_THROWS_EXCEPTION(SkvError, list.selectLine(2));
}

void OrganiserListsTest::bulkAddComesOutAsLinesAddedOneByOne_data() {
    QTest::addColumn<QStringList>("before"); // added one by one first, data 100, 101, ...
    QTest::addColumn<QStringList>("added");  // added at once, data 0, 1, ...
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("in the lines' order")
        << QStringList{}
        << QStringList{"Warbirds", "airliners", "|> FS Aircraft [FS ACTIVE]", "737 family", "Æro", "Adam"}
        << QStringList{
               "|> FS Aircraft [FS ACTIVE] #2", "737 family #3", "Adam #5", "Æro #4", "airliners #1", "Warbirds #0"};
    // Equal texts put the later-added line first: Cub #3, then #2, then #0.
    QTest::newRow("same titles, the later first") << QStringList{} << QStringList{"Cub", "Beaver", "Cub", "Cub"}
                                                  << QStringList{"Beaver #1", "Cub #3", "Cub #2", "Cub #0"};
    QTest::newRow("same letters, by their case")
        << QStringList{} << QStringList{"cub", "Cub", "CUB"} << QStringList{"CUB #2", "Cub #1", "cub #0"};
    // The bulk-added Cub (data 1) stands before the earlier Cub #100, the later of two equal
    // titles first.
    QTest::newRow("into a list with lines")
        << QStringList{"Cub", "Mooney", "Beaver"} << QStringList{"Zlin", "Cub", "Aeronca", "Mooney 2"}
        << QStringList{"Aeronca #2", "Beaver #102", "Cub #1", "Cub #100", "Mooney #101", "Mooney 2 #3", "Zlin #0"};
    QTest::newRow("nothing into a list with lines")
        << QStringList{"Cub", "Beaver"} << QStringList{} << QStringList{"Beaver #101", "Cub #100"};
    QTest::newRow("nothing into an empty list") << QStringList{} << QStringList{} << QStringList{};
}

// The fills add all their lines at once; the list must look as if they had come one by one (users and
// the commands rely on which of two aircraft of one title stands first), keep its selection and stay quiet.
// A list that works its texts out from the item data (the aircraft lists) orders them the same way.
void OrganiserListsTest::bulkAddComesOutAsLinesAddedOneByOne() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    // list takes the bulk add, oneByOne the same lines singly, and computed the same data through
    // its text function.
    SortedList list(QAbstractItemView::ExtendedSelection);
    SortedList oneByOne(QAbstractItemView::ExtendedSelection);
    SortedList computed(QAbstractItemView::ExtendedSelection);
    // Data of 100 and above indexes before, lower data indexes added, matching the data the other
    // two lists get.
    computed.setLineText([&](int data) { return data >= 100 ? before.at(data - 100) : added.at(data); });
    for (int i = 0; i < before.size(); ++i) {
        list.addLine(before[i], 100 + i);
        oneByOne.addLine(before[i], 100 + i);
        // One data line per call, so this list's starting lines also go in one by one.
        computed.addDataLines({100 + i});
    }
    if (!before.isEmpty())
        list.selectLine(int(linesWithData(list).indexOf(before[0] + " #100")));
    QSignalSpy clicks(&list, &SortedList::lineClick);
    // Counts model insertions, so a bulk add into an empty list can be held to a single insertion.
    QSignalSpy insertions(list.model(), &QAbstractItemModel::rowsInserted);

    QList<ListLine> lines;
    for (int i = 0; i < added.size(); ++i) {
        lines.append({added[i], i});
        oneByOne.addLine(added[i], i);
    }
    list.addLines(lines);
    // Data 0 to n - 1, as list and oneByOne got for the same lines.
    QList<int> data(added.size());
    std::iota(data.begin(), data.end(), 0);
    computed.addDataLines(data);

    QCOMPARE(linesWithData(list), expected);
    QCOMPARE(linesWithData(list), linesWithData(oneByOne));
    QCOMPARE(linesWithData(computed), expected);
    // Each adjacent pair is checked with listLess, so no line stands before one that sorts lower.
    for (int row = 1; row < list.count(); ++row)
        QVERIFY(!listLess(list.lineText(row), list.lineText(row - 1)));
    // Neither the bulk add nor keeping the selection raises lineClick.
    QCOMPARE(clicks.count(), 0);
    if (before.isEmpty()) {
        // One rowsInserted signal for the whole add into an empty list, and none when nothing was
        // added.
        QCOMPARE(insertions.count(), added.isEmpty() ? 0 : 1);
    } else {
        // With lines already present, the selection is still the single line with data 100.
        QCOMPARE(list.selectedLines().size(), 1);
        QCOMPARE(list.selectedData(), 100);
    }
}

void OrganiserListsTest::tickBoxesFollowClicksAndSpace_data() {
    QTest::addColumn<bool>("boxes");
    QTest::newRow("list of tick boxes") << true;
    QTest::newRow("plain list") << false;
}

// A click on a line's box ticks it, Space toggles the current line's; a plain list shows and takes no tick.
void OrganiserListsTest::tickBoxesFollowClicksAndSpace() {
    QFETCH(bool, boxes);
    SortedList list(QAbstractItemView::SingleSelection);
    list.setTickBoxes(boxes);
    list.resize(200, 200);
    for (int i = 0; i < 3; ++i)
        list.addLine(QStringLiteral("line %1").arg(i), i);
    list.show();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    const auto ticks = [&list] {
        QList<bool> out;
        for (int row = 0; row < list.count(); ++row)
            out.append(list.isTicked(row));
        return out;
    };
    // With boxes on, the model offers a user-checkable item that starts unchecked; a plain list
    // has no check state at all.
    const QModelIndex second = list.model()->index(1, 0);
    QCOMPARE(bool(second.flags() & Qt::ItemIsUserCheckable), boxes);
    QCOMPARE(second.data(Qt::CheckStateRole), boxes ? QVariant(int(Qt::Unchecked)) : QVariant());

    // A click on row 1's box ticks it only when boxes are on.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, lineBox(list, 1));
    QCOMPARE(ticks(), QList<bool>({false, boxes, false}));
    QCOMPARE(second.data(Qt::CheckStateRole), boxes ? QVariant(int(Qt::Checked)) : QVariant());
    // Row 1 is selected and focus awaited so that Space reaches the list; Space then toggles the
    // current line and unticks row 1.
    list.selectLine(1);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&list));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(ticks(), QList<bool>({false, false, false}));
    // Down moves the current line to row 2 with or without boxes, and Space ticks it only when
    // boxes are on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(ticks(), QList<bool>({false, false, boxes}));
    QCOMPARE(list.listIndex(), 2);
}

// A letter typed in a list selects the next line that starts with it, as a click does.
void OrganiserListsTest::typingALetterSelectsALine() {
    SortedList list(QAbstractItemView::ExtendedSelection);
    list.resize(200, 200);
    // Sorted, the rows are Beaver (2), Cessna (3), Cub (1), Mooney (0); selectLine(0) picks
    // Beaver.
    list.addLines({{"Mooney", 0}, {"Cub", 1}, {"Beaver", 2}, {"Cessna", 3}});
    list.show();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    list.selectLine(0);
    QSignalSpy clicks(&list, &SortedList::lineClick);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&list));
    // M jumps to row 3, Mooney, whose data is 0; the jump replaces the selection and counts as one
    // click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
    QCOMPARE(list.selectedLines(), QList<int>{3});
    QCOMPARE(list.selectedData(), 0);
    QCOMPARE(clicks.count(), 1);
}

void OrganiserListsTest::codeSelectionClicksOnceAtOnce() {
    // Code-driven selection must behave the same in both modes.
    for (auto mode : {QAbstractItemView::SingleSelection, QAbstractItemView::ExtendedSelection}) {
        SortedList list(mode);
        int clicks = 0;
        // -2 differs from any listIndex result, including -1 for no selection, so the checks below
        // show that the handler ran.
        int selectedWhenClicked = -2;
        connect(&list, &SortedList::lineClick, &list, [&] {
            ++clicks;
            // Read inside the handler, so the selection is already in place when lineClick fires.
            selectedWhenClicked = list.listIndex();
        });
        list.addLine("b", 0);
        // Sorted, "a" is row 0 and "b" row 1, so selectLine(1) picks "b".
        list.addLine("a", 1);
        list.selectLine(1);
        QCOMPARE(clicks, 1);
        QCOMPARE(selectedWhenClicked, 1);
        list.selectLine(0);
        QCOMPARE(clicks, 2);
        // In extended mode too, selecting from code replaces the selection instead of adding to
        // it.
        QCOMPARE(list.selectedLines().size(), 1);
        // Adding lines and clearing them raise no lineClick, although clearing drops the
        // selection.
        list.addLine("c", 2);
        list.clearLines();
        list.addLine("d", 3);
        QCOMPARE(clicks, 2);
    }
}

void OrganiserListsTest::userActionsClickOnce() {
    SortedList list(QAbstractItemView::ExtendedSelection);
    list.resize(200, 200);
    for (int i = 0; i < 4; ++i)
        list.addLine(QStringLiteral("line %1").arg(i), i);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The spy starts after the lines are added and shown, so it counts only the user actions
    // below.
    QSignalSpy clicks(&list, &SortedList::lineClick);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, lineCentre(list, 1));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(list.listIndex(), 1);
    // A click on the line already selected is a click all the same.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, lineCentre(list, 1));
    QCOMPARE(clicks.count(), 2);
    // A control-click adds row 3 and a shift-click spans from there; each counts once, as does the
    // Down key.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, lineCentre(list, 3));
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(list.selectedLines().size(), 2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, lineCentre(list, 0));
    QCOMPARE(clicks.count(), 4);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(clicks.count(), 5);
    // Below the last line there is nothing to click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(100, 190));
    QCOMPARE(clicks.count(), 5);
}

void OrganiserListsTest::selectedLinesFollowTheUsersClicks_data() {
    QTest::addColumn<QString>("clicks"); // line and modifier: "" plain, "c" control, "s" shift
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("one line") << "2" << QList<int>{2};
    QTest::newRow("control adds, out of order") << "4 c1 c3" << QList<int>{1, 3, 4};
    QTest::newRow("control again takes a line away") << "0 c2 c0" << QList<int>{2};
    QTest::newRow("shift spans from the last click, keeping a line picked before")
        << "1 c5 s3" << QList<int>{1, 3, 4, 5};
    // 0, then shift to 2 spans 0 to 2, control adds 4, and control on 1 removes it: {0, 2, 4}.
    QTest::newRow("control after a span") << "0 s2 c4 c1" << QList<int>{0, 2, 4};
}

// The selection as the user made it, in list order, also when it is made of many pieces.
void OrganiserListsTest::selectedLinesFollowTheUsersClicks() {
    QFETCH(QString, clicks);
    QFETCH(QList<int>, selected);
    SortedList list(QAbstractItemView::ExtendedSelection);
    list.resize(200, 200);
    for (int i = 0; i < 6; ++i)
        list.addLine(QStringLiteral("line %1").arg(i), i);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Each token is an optional c or s followed by a line number; right(1) reads one digit, enough
    // for six lines.
    for (const QString& click : clicks.split(' ')) {
        const Qt::KeyboardModifiers modifier = click.startsWith('c')   ? Qt::ControlModifier
                                               : click.startsWith('s') ? Qt::ShiftModifier
                                                                       : Qt::NoModifier;
        const int line = click.right(1).toInt();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifier, lineCentre(list, line));
    }
    // selectedLines comes back in list order, whatever order the clicks came in.
    QCOMPARE(list.selectedLines(), selected);
    // isLineSelected agrees with selectedLines row by row.
    for (int line = 0; line < list.count(); ++line)
        QCOMPARE(list.isLineSelected(line), list.selectedLines().contains(line));
}

// The first three actions keep row 1 selected; a control-click on another line moves the one
// selection to row 2.
void OrganiserListsTest::oneSelectedLineStaysSelected_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("selected");
    QTest::newRow("click below the last line") << "below" << 1;
    QTest::newRow("control-click on the selected line") << "ctrl-click" << 1;
    QTest::newRow("control-space on the selected line") << "ctrl-space" << 1;
    QTest::newRow("control-click on another line") << "ctrl-click other" << 2;
}

// The category commands act on the selected line of a category list: no user action may leave it without one.
void OrganiserListsTest::oneSelectedLineStaysSelected() {
    QFETCH(QString, action);
    QFETCH(int, selected);
    SortedList list(QAbstractItemView::SingleSelection);
    list.resize(200, 200);
    for (int i = 0; i < 3; ++i)
        list.addLine(QStringLiteral("line %1").arg(i), i);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.selectLine(1);
    // Focus is set so that control-Space goes to the list.
    list.setFocus();
    if (action == "below")
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(100, 190));
    else if (action == "ctrl-click")
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, lineCentre(list, 1));
    else if (action == "ctrl-space")
        QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    else
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, lineCentre(list, 2));
    QCOMPARE(list.selectedLines().size(), 1);
    QCOMPARE(list.listIndex(), selected);
    // Rows and data agree because "line i" sorts to row i.
    QCOMPARE(list.selectedData(), selected);
}

void OrganiserListsTest::otherButtonsNeitherSelectNorClick_data() {
    QTest::addColumn<QAbstractItemView::SelectionMode>("mode");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("category list, right button") << QAbstractItemView::SingleSelection << Qt::RightButton;
    QTest::newRow("category list, middle button") << QAbstractItemView::SingleSelection << Qt::MiddleButton;
    QTest::newRow("aircraft list, right button") << QAbstractItemView::ExtendedSelection << Qt::RightButton;
    QTest::newRow("aircraft list, middle button") << QAbstractItemView::ExtendedSelection << Qt::MiddleButton;
}

// Only the left button selects: a right or middle click, single or double, on another line leaves the
// selection (several lines of an aircraft list too) and raises neither handler.
void OrganiserListsTest::otherButtonsNeitherSelectNorClick() {
    QFETCH(QAbstractItemView::SelectionMode, mode);
    QFETCH(Qt::MouseButton, button);
    SortedList list(mode);
    list.resize(200, 200);
    for (int i = 0; i < 4; ++i)
        list.addLine(QStringLiteral("line %1").arg(i), i);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Builds the selection with left clicks before the spies start; in extended mode a
    // control-click on row 3 makes it two lines.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, lineCentre(list, 1));
    if (mode == QAbstractItemView::ExtendedSelection)
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, lineCentre(list, 3));
    const QList<int> selected = list.selectedLines();
    const int current = list.listIndex();
    QSignalSpy clicks(&list, &SortedList::lineClick);
    QSignalSpy doubleClicks(&list, &QAbstractItemView::doubleClicked);

    // A plain click, a shift-click and a double click with the other button, on rows outside the
    // selection.
    QTest::mouseClick(list.viewport(), button, {}, lineCentre(list, 2));
    QTest::mouseClick(list.viewport(), button, Qt::ShiftModifier, lineCentre(list, 0));
    QTest::mouseDClick(list.viewport(), button, {}, lineCentre(list, 2));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(doubleClicks.count(), 0);
    QCOMPARE(list.selectedLines(), selected);
    QCOMPARE(list.listIndex(), current);
    // The left button still selects and clicks afterwards.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, lineCentre(list, 2));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(list.listIndex(), 2);
}

QTEST_MAIN(OrganiserListsTest)
#include "test_organiser_lists.moc"
