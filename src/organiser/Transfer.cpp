/*
 * Moves the aircraft selected in one column's plane list into the category selected in the other
 * column. TrfBtn_Click checks the destination folder first, hands the rows to transferPlanes under
 * a busy pointer, and then either reports the refused default aircraft or re-runs both category
 * lists' clicks. Any SkvError ends the program through reportAndEnd.
 */
#include "FolderCommands.h"
#include "MainForm.h"
#include "app/Shared.h"
#include "app/Ui.h"
#include "platform/Ending.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

namespace skv {
namespace {

constexpr int kShownTitle = 30;

// A row outside the side's table throws SubscriptOutOfRange, which TrfBtn_Click passes to
// reportAndEnd.
const PlaneRec& planeRow(int side, int row) {
    const QVector<PlaneRec>& rows = state().PlanesTable[side];
    if (row < 0 || row >= rows.size())
        throw SkvError(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return rows[row];
}

// The rows of the side's selected lines, in list order.
QVector<PlaneRec> selectedRows(int side) {
    SortedList* list = mainForm().PlanesLst[side];
    QVector<PlaneRec> rows;
    for (int line : list->selectedLines())
        rows.append(planeRow(side, list->lineData(line)));
    return rows;
}

void refuseDefault(const PlaneRec& row) {
    const QString title = rtrim(row.Title);
    // Titles over 30 characters are cut at their first mention; e.g. a 40-character title shows
    // its first 30 followed by "...".
    const QString shown = title.size() > kShownTitle ? title.left(kShownTitle) + QStringLiteral("...") : title;
    state().MsgText = QStringLiteral("%1 is the default aircraft of FS2000 !\r\n"
                                     "\r\n"
                                     "This aircraft must stay in the FS active category.\r\n"
                                     "\r\n"
                                     "%2 won't be transferred...")
                          .arg(shown, title);
    ShowMsg(program::title() + QStringLiteral(" - Carefull !"), state().MsgText, msgIcon::Error, msgButtons::Ok);
}

} // namespace

void MainForm::TrfBtn_Click(int side) {
    try {
        const int destinationSide = side == kLeft ? kRight : kLeft;
        const QVector<PlaneRec> rows = selectedRows(side);
        const int destination = CatLst[destinationSide]->selectedData();
        if (const Check missing = missingFolder(destination); !missing.clear()) {
            state().MsgText = QStringLiteral("\r\n%1\r\n"
                                             "\r\n"
                                             "No aircraft was transferred.")
                                  .arg(missing.text);
            ShowMsg(program::title() + QStringLiteral(" - Carefull !"), state().MsgText, msgIcon::Warning,
                    msgButtons::Ok);
            repaint();
            return;
        }
        // The busy pointer lasts only for transferPlanes and is gone before any message appears.
        const int refused = [&] {
            BusyPointer busy;
            return transferPlanes(rows, destination);
        }();
        // A non-negative result is the index in rows of the default aircraft; e.g. 2 for the third
        // selected line.
        if (refused >= 0) {
            refuseDefault(rows[refused]);
            repaint();
            return;
        }
        CatLst_Click(kLeft);
        CatLst_Click(kRight);
    } catch (const SkvError& error) {
        reportAndEnd(QStringLiteral("TrfBtnErr :") + error.text());
    }
}

} // namespace skv
