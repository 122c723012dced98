// A line too wide for its list ends in an ellipsis and shows its whole text as a tooltip; the marks that end it
// stay whole.

#include "app/CutText.h"
#include "app/Look.h"
#include "app/Shared.h"
#include "organiser/MainForm.h"
#include "organiser/SortedList.h"
#include "organiser/TrashFrm.h"
#include "support/CatFixture.h"
#include "support/Organiser.h"
#include "support/Screens.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

using namespace skv;

namespace {

const QString kEllipsis = QStringLiteral("\u2026");
// 49 characters: a digit after it makes the longest title the lists show.
const QString kTitle49 = QStringLiteral("MCDONNELL DOUGLAS MD-83 AMERICAN AIRLINES N9622A-");

// The line's place and look as the list gives them to its delegate.
QStyleOptionViewItem lineOption(SortedList* list, int row) {
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.widget = list;
    option.font = list->font();
    option.fontMetrics = QFontMetrics(list->font());
    option.rect = list->visualRect(list->model()->index(row, 0));
    return option;
}

QString shownLine(SortedList* list, int row) {
    auto* delegate = qobject_cast<CutLineDelegate*>(list->itemDelegate());
    return delegate ? delegate->shownText(lineOption(list, row), list->model()->index(row, 0)) : QString();
}

// The tooltip a pause of the pointer over the line shows; empty when none shows.
QString tooltipOf(SortedList* list, int row) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("a tooltip stays");
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(list->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Every line of the list: whole with no tooltip when it fits, else cut before its marks with its whole text as
// tooltip; what is shown fits the list's width. Counts the lines cut.
void verifyLines(SortedList* list, const QStringList& marks, int& cut) {
    cut = 0;
    QVERIFY(list->count() > 0);
    for (int row = 0; row < list->count(); ++row) {
        const QString whole = list->lineText(row);
        const QString shown = shownLine(list, row);
        const QFontMetrics metrics(list->font());
        QVERIFY2(metrics.horizontalAdvance(shown) < list->viewport()->width(), qPrintable(shown));
        if (shown == whole) {
            QCOMPARE(tooltipOf(list, row), QString());
            continue;
        }
        ++cut;
        QVERIFY2(shown.contains(kEllipsis), qPrintable(shown));
        QCOMPARE(shown.left(3), whole.left(3));
        for (const QString& mark : marks)
            QCOMPARE(whole.endsWith(mark), shown.endsWith(mark));
        QCOMPARE(tooltipOf(list, row), whole);
    }
}

} // namespace

class CutLinesTest : public QObject {
    Q_OBJECT
private slots:
    void cutToWidthKeepsTheMarks_data();
    void cutToWidthKeepsTheMarks();
    void mainListsCutTheTitleNotTheMark();
    void trashListCutsTheTitleNotTheMark();
};

void CutLinesTest::cutToWidthKeepsTheMarks_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("kept"); // what the cut line ends with; empty: the line is shown whole
    QTest::newRow("fits") << "Boeing 737-400 (L)" << 300 << "";
    QTest::newRow("default and linked") << "|> " + kTitle49 + "1 (L) [DEFAULT]" << 200 << kEllipsis + " (L) [DEFAULT]";
    QTest::newRow("linked") << kTitle49 + "2 (L)" << 200 << kEllipsis + " (L)";
    QTest::newRow("plain title") << kTitle49 + "3" << 200 << kEllipsis;
    QTest::newRow("FS active category") << "|> " + QString(30, 'W') + " [FS ACTIVE]" << 200
                                        << kEllipsis + " [FS ACTIVE]";
    QTest::newRow("a mark alone is a title") << " (L)" << 5 << kEllipsis;
    QTest::newRow("no room for the title") << kTitle49 + " [DEFAULT]" << 40 << kEllipsis + " [DEFAULT]";
}

void CutLinesTest::cutToWidthKeepsTheMarks() {
    QFETCH(QString, line);
    QFETCH(int, width);
    QFETCH(QString, kept);
    const QFontMetrics metrics(sansFont(8));
    const QString cut = cutToWidth(line, metrics, width);
    if (kept.isEmpty()) {
        QCOMPARE(cut, line);
        return;
    }
    QVERIFY2(cut.endsWith(kept), qPrintable(cut));
    const QString head = cut.chopped(kept.size());
    QVERIFY2(line.startsWith(head), qPrintable(cut));
    if (metrics.horizontalAdvance(kept) <= width)
        QVERIFY2(metrics.horizontalAdvance(cut) <= width, qPrintable(cut));
}

// Fifty-character titles that differ only at their end, linked, one of them the default aircraft, in an FS
// active category named with 30 wide capitals.
void CutLinesTest::mainListsCutTheTitleNotTheMark() {
    test::Organiser organiser({.defaultFolder = "md83"});
    organiser.tree.addAircraft("AIRCRAFT/md83", {{kTitle49 + "1", "md83"}, {kTitle49 + "2", "md83"}});
    organiser.tree.addAircraft("AIRCRAFT/md82", {{kTitle49 + "3", "md82"}});
    test::writeCatFile(test::catRecord(QByteArray(30, 'W'), true, false) + test::catRecord("Warbirds", false, false));
    test::Organiser::fill();
    mainForm().show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainForm()));
    SortedList* list = mainForm().PlanesLst[kLeft];
    QVERIFY(list->lineText(0).endsWith(" (L) [DEFAULT]"));
    int cut = 0;
    verifyLines(list, {" [DEFAULT]", " (L)"}, cut);
    QCOMPARE(cut, 3);
    verifyLines(mainForm().CatLst[kLeft], {" [FS ACTIVE]"}, cut);
    QCOMPARE(cut, 1);
    test::saveScreenshot(&mainForm(), "cut_main_window");
}

void CutLinesTest::trashListCutsTheTitleNotTheMark() {
    test::Organiser organiser;
    TrashFrm& dialog = trashFrm();
    dialog.TrashLst->addLines({{kTitle49 + "1 (L)", 0}, {kTitle49 + "2 (L)", 1}, {"Boeing 737-400", 2}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    int cut = 0;
    verifyLines(dialog.TrashLst, {" (L)"}, cut);
    QCOMPARE(cut, 2);
    test::saveScreenshot(&dialog, "cut_trash_dialog");
    dialog.hide();
}

QTEST_MAIN(CutLinesTest)
#include "test_cut_lines.moc"
