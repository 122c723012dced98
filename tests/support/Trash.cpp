/*
 * Test helpers that drive the trash dialog and the main window's aircraft lists through the same
 * widgets a user would touch. selectPlanes picks lines in one side's list and records that side in
 * the shared state. answerTrash then reads that side back to match each dialog line's item data to
 * a table row. tickLine toggles a line's box with the keyboard. pressTrash ties these together: it
 * prepares a one-step ModalScript, clicks a main-window trash button and checks that the dialog
 * opened and its step ran.
 */
#include "support/Trash.h"

#include "app/Shared.h"
#include "organiser/MainForm.h"
#include "organiser/TrashFrm.h"
#include "platform/Text.h"
#include "support/Lists.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace skv::test {

void selectPlanes(int side, const QStringList& texts) {
    SortedList* list = mainForm().PlanesLst[side];
    list->clearSelection();
    for (const QString& text : texts) {
        const int line = lineOf(list, text);
        QVERIFY2(line >= 0, qPrintable(text));
        addToSelection(list, line);
    }
    // Both side fields are set the way a click in that list leaves them; answerTrash reads
    // PlaneSide to choose its table.
    state().PlaneSide = side;
    state().LastSide = side;
}

void tickLine(TrashFrm* dialog, const QString& text) {
    const int line = lineOf(dialog->TrashLst, text);
    QVERIFY2(line >= 0, qPrintable(text));
    makeCurrent(dialog->TrashLst, line);
    dialog->TrashLst->setFocus();
    // The key goes where the window system sends it: to the focused widget.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(dialog->TrashLst), 5000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
}

ModalScript::Step answerTrash(Seen& seen, const QStringList& ticks, bool ok) {
    // seen is captured by reference, so the caller's Seen must outlive the step; ticks and ok are
    // copied into it.
    return [&seen, ticks, ok](QWidget* window) {
        auto* dialog = qobject_cast<TrashFrm*>(window);
        if (!dialog)
            return;
        seen.opened = true;
        seen.title = dialog->TrashTitle->text();
        seen.prompt = dialog->TrashPrompt->text();
        seen.lines = lines(dialog->TrashLst);
        const SharedState& s = state();
        // While deleting, item data index the current side's aircraft table; otherwise they index
        // the trash table.
        const QVector<PlaneRec>& rows = s.TrashDeleting ? s.PlanesTable[s.PlaneSide] : s.TrashTable;
        for (int i = 0; i < dialog->TrashLst->count(); ++i) {
            seen.data.append(dialog->TrashLst->lineData(i));
            // value() returns a default PlaneRec for an index outside the table, so such a line
            // notes an empty title instead of failing.
            seen.rowTitles.append(rtrim(rows.value(seen.data.last()).Title));
        }
        for (const QString& text : ticks)
            tickLine(dialog, text);
        QTest::mouseClick(ok ? dialog->OKButton : dialog->CancelButton, Qt::LeftButton);
    };
}

void pressTrash(int index, const QStringList& ticks) {
    Seen seen;
    // The script exists before the click, so its step is waiting when the dialog opens from inside
    // click().
    ModalScript script({answerTrash(seen, ticks)});
    mainForm().TrashBtn[index]->click();
    QVERIFY(script.finished() && seen.opened);
}

} // namespace skv::test
