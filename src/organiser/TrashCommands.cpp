/*
 * Runs the trash button: index 1 sends the aircraft selected in the PlaneSide column to the trash,
 * and any other index restores from it. Each offer function sets TrashDeleting and fills
 * TrashFrm's list, whose item data point into PlanesTable or TrashTable. Each returns false when
 * there is nothing to offer. Only otherwise does TrashBtn_Click run the dialog modally, re-click
 * category lists when its Tag is DONE, and unload it.
 */
#include "FolderCommands.h"
#include "MainForm.h"
#include "TrashFrm.h"
#include "app/Shared.h"
#include "app/Ui.h"
#include "platform/ProgramInfo.h"
#include "platform/Text.h"

namespace skv {
namespace {

constexpr int kShortTitle = 8;

void refuseDefaultPlane(const QString& title) {
    // Titles of up to 8 characters show whole; longer ones show their first 8 followed by "...",
    // e.g. a 12-character title.
    const QString shortTitle = title.size() <= kShortTitle ? title : title.left(kShortTitle) + QStringLiteral("...");
    state().MsgText = QStringLiteral("%1 is the default aircraft for Flight Simulator !\r\n"
                                     "\r\n"
                                     "This aircraft must stay in the FS active category.\r\n"
                                     "\r\n"
                                     "%2 won't be send in the trash...")
                          .arg(shortTitle, title);
    ShowMsg(program::title() + QStringLiteral(" - Carefull !"), state().MsgText, msgIcon::Error, msgButtons::Ok);
}

// Loads the dialog with the aircraft selected in the PlaneSide list, the default aircraft refused.
// False when the command ends here (the dialog is then not loaded).
bool offerSelectedPlanes(MainForm& form) {
    SharedState& s = state();
    SortedList* list = form.PlanesLst[s.PlaneSide];
    const QList<int> selected = list->selectedLines();
    if (selected.isEmpty()) {
        s.MsgText = QStringLiteral("\r\nYou must select at least one aircraft to delete...\r\n"
                                   "\r\n"
                                   "Deleting operation aborted !");
        ShowMsg(program::title() + QStringLiteral(" - Be Careful !"), s.MsgText, msgIcon::Error, msgButtons::Ok);
        return false;
    }

    s.TrashDeleting = true;
    TrashFrm& dialog = trashFrm();
    QList<ListLine> lines;
    for (int line : selected) {
        const int row = list->lineData(line);
        const PlaneRec& plane = s.PlanesTable[s.PlaneSide].at(row);
        // Each default aircraft gets its own message and is left out, while the other selected
        // lines still go to the dialog.
        if (plane.IsDefault) {
            refuseDefaultPlane(rtrim(plane.Title));
            form.repaint();
            continue;
        }
        // MsgText serves as scratch for the line text; (L) marks a linked aircraft.
        s.MsgText = rtrim(plane.Title) + (plane.Linked ? QStringLiteral(" (L)") : QString());
        lines.append({s.MsgText, row});
    }
    dialog.TrashLst->addLines(std::move(lines));
    // The list is empty when every selected aircraft was a default one, so the dialog obtained
    // above is unloaded again.
    if (dialog.TrashLst->count() == 0) {
        UnloadTrashFrm();
        return false;
    }
    return true;
}

// Loads the dialog with every aircraft of the trash, rebuilding TrashTable. False when the trash is empty
// (the dialog is then not loaded).
bool offerTrashedPlanes() {
    SharedState& s = state();
    if (const Check missing = missingFolder(mainForm().CatLst[s.CatSide]->selectedData()); !missing.clear()) {
        s.MsgText = QStringLiteral("\r\n%1\r\n"
                                   "\r\n"
                                   "Restoring operation aborted...")
                        .arg(missing.text);
        ShowMsg(program::title(), s.MsgText, msgIcon::Warning, msgButtons::Ok);
        return false;
    }
    // readTrash runs under a busy pointer that is gone before any message below.
    TrashListing listing = [] {
        BusyPointer busy;
        return readTrash();
    }();
    if (listing.folders == 0) {
        s.MsgText = QStringLiteral("\r\nThe aircraft trash is empty !\r\n"
                                   "\r\n"
                                   "Restoring operation aborted...");
        ShowMsg(program::title(), s.MsgText, msgIcon::Error, msgButtons::Ok);
        return false;
    }

    s.TrashDeleting = false;
    TrashFrm& dialog = trashFrm();
    // TrashTable is replaced, and each line's item data is its index k in it.
    s.TrashTable = std::move(listing.table);
    QList<ListLine> lines;
    lines.reserve(listing.rows);
    for (int k = 0; k < listing.rows; ++k) {
        const PlaneRec& row = s.TrashTable[k];
        s.MsgText = rtrim(row.Title) + (row.Linked ? QStringLiteral(" (L)") : QString());
        lines.append({s.MsgText, k});
    }
    dialog.TrashLst->addLines(std::move(lines));
    return true;
}

} // namespace

void MainForm::TrashBtn_Click(int index) {
    const bool sending = index == 1;
    if (!(sending ? offerSelectedPlanes(*this) : offerTrashedPlanes()))
        return;

    TrashFrm& dialog = trashFrm();
    dialog.exec();
    repaint();
    if (dialog.Tag == QLatin1String("DONE")) {
        // When both category lists stand at the same line, both columns are re-clicked instead of
        // one.
        if (CatLst[kLeft]->listIndex() == CatLst[kRight]->listIndex()) {
            CatLst_Click(kLeft);
            CatLst_Click(kRight);
        } else {
            // The column whose folder changed: the aircraft's own after a send, the receiving one after a restore.
            CatLst_Click(sending ? state().PlaneSide : state().CatSide);
        }
    }
    UnloadTrashFrm();
}

} // namespace skv
