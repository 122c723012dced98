#include "CatDialog.h"
#include "CatFile.h"
#include "CatFolders.h"
#include "CatSwap.h"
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
bool createCategory() {
    const QString answer = AskCatName(true, QString());
    mainForm().repaint();
    if (answer == kCanceled)
        return false;
    const int number = AddCat(answer);
    CreateCatFolder(number);
    fso().CreateTextFile(StorageFolder(number) + QLatin1Char('/') + answer + QStringLiteral(".SKV"));
    return true;
}

bool renameCategory(int number) {
    CatRec record = catRecord(number);
    const QString answer = AskCatName(false, rtrim(record.Name));
    mainForm().repaint();
    if (answer == kCanceled)
        return false;
    record.Name = fixedText(answer, kCatNameWidth);
    WriteCat(number, record);
    const QString folder = CatFolder(number);
    // A folder without a label file simply gets its first one.
    fso().DeleteMatching(folder, QStringLiteral("*.SKV"));
    fso().CreateTextFile(folder + QLatin1Char('/') + rtrim(record.Name) + QStringLiteral(".SKV"));
    return true;
}

bool deleteCategory(int number) {
    CatRec record = catRecord(number);
    const QString name = rtrim(record.Name);
    if (record.Active) {
        state().MsgText = CRLF + QStringLiteral("\"") + name + QStringLiteral("\" is the FS active category.") + CRLF +
                          CRLF + QStringLiteral("This category can NOT be deleted !");
        ShowMsg(program::title() + QStringLiteral(" - Carefull"), state().MsgText, 3, 0);
        return false;
    }
    const QString folder = StorageFolder(number);
    // A category whose storage folder is gone has nothing left to remove.
    const bool present = fso().FolderExists(folder);
    if (present && !IsFolderEmpty(folder)) {
        state().MsgText = QStringLiteral("The category ") + name + QStringLiteral(" is not empty...") + CRLF + CRLF +
                          QStringLiteral("This category can NOT be deleted !") + CRLF + CRLF +
                          QStringLiteral("Please transfer all the planes in another category before deleting.");
        ShowMsg(carefull(), state().MsgText, 2, 0);
        return false;
    }
    state().MsgText = CRLF + CRLF + QStringLiteral("OK for deleting ") + name + QStringLiteral(" ?");
    const int answer = ShowMsg(carefull(), state().MsgText, 0, 1);
    mainForm().repaint();
    if (answer == 1) {
        record.Deleted = true;
        WriteCat(number, record);
        if (present)
            RemoveFolder(folder);
    }
    return true;
}

bool setFsActive(int number) {
    const CatRec& record = catRecord(number);
    if (record.Active)
        return false;
    const QString name = rtrim(record.Name);
    const QString obstacle = FsActiveObstacle(number);
    if (!obstacle.isEmpty()) {
        state().MsgText = CRLF + name + QStringLiteral(" can't be set as FS active:") + CRLF + CRLF + obstacle;
        ShowMsg(carefull(), state().MsgText, 2, 0);
        return false;
    }
    const QString failure = SwapFsActive(number);
    if (!failure.isEmpty()) {
        state().MsgText = CRLF + name + QStringLiteral(" couldn't be set as FS active:") + CRLF + failure + CRLF +
                          CRLF + QStringLiteral("Every folder was put back in its place.");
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
        if (createCategory())
            refillCatLists(*this, 0);
        break;
    case 1:
        if (renameCategory(number))
            refillCatLists(*this, position);
        break;
    case 2:
        if (deleteCategory(number))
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
