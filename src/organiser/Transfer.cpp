#include "CatFolders.h"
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

const PlaneRec& planeRow(int side, int row) {
    const QVector<PlaneRec>& rows = state().PlanesTable[side];
    if (row < 0 || row >= rows.size())
        throw SkvError(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return rows[row];
}

void refuseDefault(const PlaneRec& row) {
    const QString title = rtrim(row.Title);
    const QString shown = title.size() > kShownTitle ? title.left(kShownTitle) + QStringLiteral("...") : title;
    state().MsgText = shown + QStringLiteral(" is the default aircraft of FS2000 !") + CRLF + CRLF +
                      QStringLiteral("This aircraft must stay in the FS active category.") + CRLF + CRLF + title +
                      QStringLiteral(" won't be transferred...");
    ShowMsg(program::title() + QStringLiteral(" - Carefull !"), state().MsgText, 3, 0);
}

} // namespace

void MainForm::TrfBtn_Click(int side) {
    try {
        const int destinationSide = side == kLeft ? kRight : kLeft;
        SortedList* list = PlanesLst[side];
        const int lines = list->count();
        for (int line = 0; line < lines; ++line) {
            if (!list->item(line)->isSelected())
                continue;
            const PlaneRec& row = planeRow(side, list->lineData(line));
            if (row.IsDefault) {
                refuseDefault(row);
                repaint();
                return;
            }
            const QString source = rtrim(row.Path);
            const QString target =
                CatFolder(CatLst[destinationSide]->selectedData()) + QLatin1Char('/') + lastName(source);
            if (!fso().FolderExists(target))
                fso().MoveFolder(source, target);
        }
        CatLst_Click(kLeft);
        CatLst_Click(kRight);
    } catch (const SkvError& error) {
        ReportAndEnd(QStringLiteral("TrfBtnErr :") + error.text());
    }
}

} // namespace skv
