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

const QString kCanceled = QStringLiteral("CANCELED");

QString carefull() {
    return program::title() + QStringLiteral(" - Carefull !");
}

// Both category lists refilled, each selecting the line at the position.
void refillCatLists(MainForm& form, int position) {
    form.repaint();
    for (int side : {kLeft, kRight}) {
        GetCatList(side);
        SelectCatLine(side, position);
    }
}

// Each command returns whether it went through to the refill of both lists.
bool askCreate() {
    const QString answer = AskCatName(true, QString());
    mainForm().repaint();
    if (answer == kCanceled)
        return false;
    createCategory(answer);
    return true;
}

bool askRename(int number) {
    const QString answer = AskCatName(false, rtrim(catRecord(number).Name));
    mainForm().repaint();
    if (answer == kCanceled)
        return false;
    renameCategory(number, answer);
    return true;
}

void refuseNotEmpty(const QString& name) {
    state().MsgText = QStringLiteral("The category ") + name + QStringLiteral(" is not empty...") + CRLF + CRLF +
                      QStringLiteral("This category can NOT be deleted !") + CRLF + CRLF +
                      QStringLiteral("Please transfer all the planes in another category before deleting.");
    ShowMsg(carefull(), state().MsgText, 2, 0);
}

bool askDelete(int number) {
    const QString name = rtrim(catRecord(number).Name);
    const Obstacle obstacle = deleteObstacle(number).obstacle;
    if (obstacle == Obstacle::FsActive) {
        state().MsgText = CRLF + QStringLiteral("\"") + name + QStringLiteral("\" is the FS active category.") + CRLF +
                          CRLF + QStringLiteral("This category can NOT be deleted !");
        ShowMsg(program::title() + QStringLiteral(" - Carefull"), state().MsgText, 3, 0);
        return false;
    }
    if (obstacle == Obstacle::NotEmpty) {
        refuseNotEmpty(name);
        return false;
    }
    state().MsgText = CRLF + CRLF + QStringLiteral("OK for deleting ") + name + QStringLiteral(" ?");
    const int answer = ShowMsg(carefull(), state().MsgText, 0, 1);
    mainForm().repaint();
    // Aircraft moved in while the question was open keep the category.
    if (answer == 1 && deleteCategory(number).obstacle == Obstacle::NotEmpty)
        refuseNotEmpty(name);
    return true;
}

bool setFsActive(int number) {
    const CatRec& record = catRecord(number);
    if (record.Active)
        return false;
    const QString name = rtrim(record.Name);
    const Check check = FsActiveObstacle(number);
    if (!check.clear()) {
        state().MsgText = CRLF + name + QStringLiteral(" can't be set as FS active:") + CRLF + CRLF + check.text;
        ShowMsg(carefull(), state().MsgText, 2, 0);
        return false;
    }
    const SwapFailure failure = SwapFsActive(number);
    if (!failure.reason.isEmpty()) {
        state().MsgText = CRLF + name + QStringLiteral(" couldn't be set as FS active:") + CRLF + failure.reason +
                          CRLF + CRLF + SwapFailureText(failure);
        ShowMsg(carefull(), state().MsgText, 3, 0);
        return false;
    }
    return true;
}

} // namespace

void MainForm::CatCmd_Click(int index) {
    SortedList* list = CatLst[state().CatSide];
    const int position = list->listIndex();
    const int number = list->selectedData();
    switch (index) {
    case 0:
        if (askCreate())
            refillCatLists(*this, 0);
        break;
    case 1:
        if (askRename(number))
            refillCatLists(*this, position);
        break;
    case 2:
        if (askDelete(number))
            refillCatLists(*this, 0);
        break;
    case 3:
        if (setFsActive(number))
            refillCatLists(*this, 0);
        break;
    default:
        break;
    }
}

} // namespace skv
