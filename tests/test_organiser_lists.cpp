#include "organiser/SortedList.h"
#include "platform/SkvError.h"

#include <QSignalSpy>
#include <QTest>

using namespace skv;

namespace {

QStringList texts(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out.append(list.item(i)->text());
    return out;
}

QPoint lineCentre(QListWidget& list, int row) {
    return list.visualItemRect(list.item(row)).center();
}

} // namespace

class OrganiserListsTest : public QObject {
    Q_OBJECT
private slots:
    void keepsLinesSorted_data();
    void keepsLinesSorted();
    void itemDataStaysWithItsLine();
    void codeSelectionClicksOnceAtOnce();
    void userActionsClickOnce();
    void oneSelectedLineStaysSelected_data();
    void oneSelectedLineStaysSelected();
};

void OrganiserListsTest::keepsLinesSorted_data() {
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("FS active first") << QStringList{"Warbirds", "airliners", "|> FS Aircraft [FS ACTIVE]", "Zeppelins"}
                                     << QStringList{"|> FS Aircraft [FS ACTIVE]", "airliners", "Warbirds", "Zeppelins"};
    QTest::newRow("case ignored") << QStringList{"beta", "Alpha", "ALPHA two", "Beta 2"}
                                  << QStringList{"Alpha", "ALPHA two", "beta", "Beta 2"};
    QTest::newRow("punctuation, digits, letters")
        << QStringList{"Zlin", "737 family", "(old) ones", "|> Cub [DEFAULT]"}
        << QStringList{"(old) ones", "|> Cub [DEFAULT]", "737 family", "Zlin"};
    QTest::newRow("leading blank first") << QStringList{"Gliders", "  Gliders"} << QStringList{"  Gliders", "Gliders"};
    QTest::newRow("accented letters by their base") << QStringList{"Fokker", QString::fromUtf8("Éclipse"), "Extra"}
                                                    << QStringList{QString::fromUtf8("Éclipse"), "Extra", "Fokker"};
}

void OrganiserListsTest::keepsLinesSorted() {
    QFETCH(QStringList, added);
    QFETCH(QStringList, sorted);
    SortedList list(QAbstractItemView::SingleSelection);
    for (int i = 0; i < added.size(); ++i)
        list.addLine(added[i], i);
    QCOMPARE(texts(list), sorted);
    for (int i = 0; i < list.count(); ++i)
        QCOMPARE(list.lineData(i), int(added.indexOf(list.item(i)->text())));
}

void OrganiserListsTest::itemDataStaysWithItsLine() {
    SortedList list(QAbstractItemView::SingleSelection);
    list.addLine("Warbirds", 3);
    list.addLine("|> FS Aircraft [FS ACTIVE]", 1);
    QCOMPARE(list.listIndex(), -1);
    QVERIFY_THROWS_EXCEPTION(SkvError, list.selectedData());
    list.selectLine(1);
    QCOMPARE(list.selectedData(), 3);
    QVERIFY_THROWS_EXCEPTION(SkvError, list.selectLine(2));
}

void OrganiserListsTest::codeSelectionClicksOnceAtOnce() {
    for (auto mode : {QAbstractItemView::SingleSelection, QAbstractItemView::ExtendedSelection}) {
        SortedList list(mode);
        int clicks = 0;
        int selectedWhenClicked = -2;
        connect(&list, &SortedList::lineClick, &list, [&] {
            ++clicks;
            selectedWhenClicked = list.listIndex();
        });
        list.addLine("b", 0);
        list.addLine("a", 1);
        list.selectLine(1);
        QCOMPARE(clicks, 1);
        QCOMPARE(selectedWhenClicked, 1);
        list.selectLine(0);
        QCOMPARE(clicks, 2);
        QCOMPARE(list.selectedItems().size(), 1);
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
    QSignalSpy clicks(&list, &SortedList::lineClick);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, lineCentre(list, 1));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(list.listIndex(), 1);
    // A click on the line already selected is a click all the same.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, lineCentre(list, 1));
    QCOMPARE(clicks.count(), 2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, lineCentre(list, 3));
    QCOMPARE(clicks.count(), 3);
    QCOMPARE(list.selectedItems().size(), 2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, lineCentre(list, 0));
    QCOMPARE(clicks.count(), 4);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(clicks.count(), 5);
    // Below the last line there is nothing to click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(100, 190));
    QCOMPARE(clicks.count(), 5);
}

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
    list.setFocus();
    if (action == "below")
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(100, 190));
    else if (action == "ctrl-click")
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, lineCentre(list, 1));
    else if (action == "ctrl-space")
        QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    else
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, lineCentre(list, 2));
    QCOMPARE(list.selectedItems().size(), 1);
    QCOMPARE(list.listIndex(), selected);
    QCOMPARE(list.selectedData(), selected);
}

QTEST_MAIN(OrganiserListsTest)
#include "test_organiser_lists.moc"
