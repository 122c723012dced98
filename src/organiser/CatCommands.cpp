/*
 * Handles the category command menu. Each command asks its question or shows its refusal, does its
 * work, and tells the click handler whether both category lists must be refilled. Create, Delete
 * and Set FS active refill with the first line selected, while Rename keeps the selected line's
 * position. Refusals and failures are put in state().MsgText before ShowMsg shows them. Long steps
 * run under a BusyPointer held only for that step, so the pointer is back before any message
 * appears.
 */
#include "CatDialog.h"
#include "CatFile.h"
#include "CatSwap.h"
#include "FolderCommands.h"
#include "MainForm.h"
#include "Organiser.h"
#include "app/Shared.h"
#include "app/Ui.h"
#include "platform/ProgramInfo.h"
#include "platform/Text.h"

namespace skv {
namespace {

// The answer AskCatName gives when its dialog is cancelled.
const QString kCanceled = QStringLiteral("CANCELED");

QString carefull() {
    return program::title() + QStringLiteral(" - Carefull !");
}

// Both category lists refilled, each selecting the line at the position.
void refillCatLists(MainForm& form, int position) {
    // Painted before the lists are read again, so the window is drawn while each side refills.
    form.repaint();
    // Both sides select the same position: 0 puts each list on its first line after a create or a
    // delete.
    for (int side : {kLeft, kRight}) {
        GetCatList(side);
        selectCatLine(side, position);
    }
}

// Each command returns whether it went through to the refill of both lists.
bool askCreate() {
    const QString answer = AskCatName(true, QString());
    // Repainted as soon as the dialog closes, whatever the answer, before the category is created.
    mainForm().repaint();
    if (answer == kCanceled)
        return false;
    createCategory(answer);
    return true;
}

// Shows the check's text as a warning, after a line break, for a category whose folder is gone.
void refuseMissingFolder(const Check& missing) {
    state().MsgText = CRLF + missing.text;
    ShowMsg(carefull(), state().MsgText, msgIcon::Warning, msgButtons::Ok);
}

bool askRename(int number) {
    // A category whose folder is missing is refused before its new name is even asked.
    if (const Check missing = missingFolder(number); !missing.clear()) {
        refuseMissingFolder(missing);
        return false;
    }
    // The stored name is padded to its fixed width, so it is trimmed before it is offered for
    // editing.
    const QString answer = AskCatName(false, rtrim(catRecord(number).Name));
    mainForm().repaint();
    if (answer == kCanceled)
        return false;
    // The folder may have gone while the name was asked.
    if (const Check refused = renameCategory(number, answer); !refused.clear()) {
        refuseMissingFolder(refused);
        return false;
    }
    return true;
}

void refuseNotEmpty(const QString& name) {
    state().MsgText = QStringLiteral("The category %1 is not empty...\r\n"
                                     "\r\n"
                                     "This category can NOT be deleted !\r\n"
                                     "\r\n"
                                     "Please transfer all the planes in another category before deleting.")
                          .arg(name);
    ShowMsg(carefull(), state().MsgText, msgIcon::Warning, msgButtons::Ok);
}

bool askDelete(int number) {
    const QString name = rtrim(catRecord(number).Name);
    // Only the obstacle is used here: the FS active category is refused with an error icon, a
    // non-empty one with a warning.
    const Obstacle obstacle = deleteObstacle(number).obstacle;
    if (obstacle == Obstacle::FsActive) {
        state().MsgText = QStringLiteral("\r\n\"%1\" is the FS active category.\r\n"
                                         "\r\n"
                                         "This category can NOT be deleted !")
                              .arg(name);
        ShowMsg(program::title() + QStringLiteral(" - Carefull"), state().MsgText, msgIcon::Error, msgButtons::Ok);
        return false;
    }
    if (obstacle == Obstacle::NotEmpty) {
        refuseNotEmpty(name);
        return false;
    }
    state().MsgText = QStringLiteral("\r\n\r\nOK for deleting %1 ?").arg(name);
    const int answer = ShowMsg(carefull(), state().MsgText, msgIcon::Question, msgButtons::OkCancel);
    mainForm().repaint();
    // Aircraft moved in while the question was open keep the category.
    if (answer != msgAnswer::Ok)
        return true;
    // The deletion checks the category again under a busy pointer held only inside the lambda. A
    // NotEmpty found now is reported, and the lists are still refilled.
    const Obstacle found = [&] {
        BusyPointer busy;
        return deleteCategory(number).obstacle;
    }();
    if (found == Obstacle::NotEmpty)
        refuseNotEmpty(name);
    return true;
}

bool setFsActive(int number) {
    const CatRec& record = catRecord(number);
    // Already FS active: nothing to do and no refill.
    if (record.Active)
        return false;
    const QString name = rtrim(record.Name);
    // Checked first, under a busy pointer; any obstacle leaves the folders untouched and is shown
    // with its reason.
    const Check check = [&] {
        BusyPointer busy;
        return fsActiveObstacle(number);
    }();
    if (!check.clear()) {
        state().MsgText = QStringLiteral("\r\n%1 can't be set as FS active:\r\n\r\n%2").arg(name, check.text);
        ShowMsg(carefull(), state().MsgText, msgIcon::Warning, msgButtons::Ok);
        return false;
    }
    // A non-empty reason means the category did not become FS active. A journal error alone means
    // it did, so only a warning follows and the lists are refilled.
    const SwapFailure failure = [&] {
        BusyPointer busy;
        return swapFsActive(number);
    }();
    if (!failure.reason.isEmpty()) {
        state().MsgText = QStringLiteral("\r\n%1 couldn't be set as FS active:\r\n%2\r\n\r\n%3")
                              .arg(name, failure.reason, swapFailureText(failure));
        ShowMsg(carefull(), state().MsgText, msgIcon::Error, msgButtons::Ok);
        return false;
    }
    if (!failure.journalError.isEmpty()) {
        state().MsgText = QStringLiteral("\r\n%1 is now FS active.\r\n\r\n%2").arg(name, journalLeftText(failure));
        ShowMsg(carefull(), state().MsgText, msgIcon::Warning, msgButtons::Ok);
    }
    return true;
}

} // namespace

// Works on the selected line of the side in state().CatSide. Its position and number are read
// before any dialog opens, so each command acts on the line that was selected when it was clicked.
void MainForm::CatCmd_Click(int index) {
    SortedList* list = CatLst[state().CatSide];
    const int position = list->listIndex();
    const int number = list->selectedData();
    switch (index) {
    case catCmd::Create:
        if (askCreate())
            refillCatLists(*this, 0);
        break;
    case catCmd::Rename:
        if (askRename(number))
            refillCatLists(*this, position);
        break;
    case catCmd::Delete:
        if (askDelete(number))
            refillCatLists(*this, 0);
        break;
    case catCmd::SetFsActive:
        if (setFsActive(number))
            refillCatLists(*this, 0);
        break;
    default:
        break;
    }
}

} // namespace skv
