#include "Drive.h"

#include "Trees.h"
#include "app/Shared.h"
#include "app/Start.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "organiser/TrashFrm.h"
#include "platform/ProgramInfo.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

namespace bench {

int BenchUi::ShowMsg(const QString&, const QString& prompt, int, int buttons) {
    ++messages;
    lastPrompt = prompt;
    return buttons == 4 ? 6 : 1;
}

void useFolders(const QString& work, const QString& fsRoot) {
    QDir().mkpath(work + "/program");
    QDir().mkpath(work + "/config/SKV");
    skv::program::setFolderForTests(work + "/program");
    skv::settings::setFolderForTests(work + "/config/SKV");
    skv::settings::set(QStringLiteral("FsPath"), fsRoot + '/');
}

Organiser::Organiser(const QString& work) : root_(work + "/FS2000") {
    makeFs2000(root_);
    useFolders(work, root_);
    skv::Start();
    for (const QString& name : {QStringLiteral("Bench A"), QStringLiteral("Bench B")}) {
        const int number = skv::AddCat(name);
        skv::CreateCatFolder(number);
        writeFile(storage(number) + '/' + name + ".SKV", QByteArray());
    }
    for (int side : {skv::kLeft, skv::kRight})
        skv::GetCatList(side);
}

QString Organiser::storage(int category) const {
    return root_ + QStringLiteral("/SKV%1").arg(category, 2, 10, QLatin1Char('0'));
}

void Organiser::show(int leftLine, int rightLine) {
    // A line that is selected already runs no click handler: refill both columns all the same.
    skv::selectCatLine(skv::kLeft, leftLine);
    skv::mainForm().CatLst_Click(skv::kLeft);
    skv::selectCatLine(skv::kRight, rightLine);
    skv::mainForm().CatLst_Click(skv::kRight);
}

void Organiser::selectAllPlanes(int side) {
    // One range, as a click on the first line and a shift-click on the last make it: line by line, the
    // selection of thousands of lines costs the square of their count before any command runs.
    skv::SortedList* list = skv::mainForm().PlanesLst[side];
    if (list->count() > 0)
        list->selectionModel()->select(
            QItemSelection(list->model()->index(0, 0), list->model()->index(list->count() - 1, 0)),
            QItemSelectionModel::Select);
    skv::state().PlaneSide = side;
    skv::state().LastSide = side;
}

void answerTrashDialogWithAll() {
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<skv::TrashFrm*>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("the trash dialog did not open");
        dialog->Command1_Click();
        dialog->OKButton->click();
    });
}

} // namespace bench
