#include "Restore.h"

#include "CatFile.h"
#include "CatFolders.h"
#include "FolderCommands.h"
#include "app/Shared.h"
#include "flightsim/FsNames.h"
#include "platform/DiskName.h"
#include "platform/Text.h"

#include <QDir>

namespace skv {
namespace {

QList<FsEntry> storageFolders() {
    QList<FsEntry> folders;
    for (const FsEntry& folder : fso().SubFolders(state().FsPath))
        if (isStorageFolderName(folder.Name))
            folders.append(folder);
    return folders;
}

// Moves the storage folder's aircraft folders into AIRCRAFT; one whose name is taken there stays.
void moveAircraftOut(const FsEntry& storage, RestoreOutcome& outcome) {
    for (const FsEntry& aircraft : fso().SubFolders(storage.Path))
        if (!moveIntoUnlessThere(aircraft.Path, aircraftFolder()))
            outcome.LeftInPlace.append(aircraft.Path);
}

// The name of the category whose aircraft the storage folder holds; empty for a folder no category owns.
QString owningCategory(const QString& storage) {
    const QVector<CatRec>& table = state().CatTable;
    for (int number = 1; number < table.size(); ++number)
        if (!table[number].Deleted && !table[number].Active && storageFolder(number) == storage)
            return rtrim(table[number].Name);
    return QString();
}

} // namespace

QString leftInPlaceLine(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString storage = path.left(slash);
    const QString aircraft = shownName(path.mid(slash + 1));
    const QString category = owningCategory(storage);
    if (category.isEmpty())
        return QStringLiteral("\"%1\" in the folder %2")
            .arg(aircraft, shownName(QDir::toNativeSeparators(storage.mid(state().FsPath.size()))));
    return QStringLiteral("\"%1\" in \"%2\"").arg(aircraft, category);
}

QString keptFolderLine(const QString& storage) {
    const QString folder = shownName(QDir::toNativeSeparators(storage.mid(state().FsPath.size())));
    const QString category = owningCategory(storage);
    if (category.isEmpty())
        return QStringLiteral("the folder %1").arg(folder);
    return QStringLiteral("\"%1\" in the folder %2").arg(category, folder);
}

bool isStorageFolderName(const QString& name) {
    return name.contains(kStoragePrefix) && !name.contains(kTrashFolderName);
}

RestoreOutcome restoreFsAircraft(bool deleteCategories) {
    RestoreOutcome outcome;
    const QList<FsEntry> folders = storageFolders();
    for (const FsEntry& storage : folders)
        moveAircraftOut(storage, outcome);
    // A category goes only as a whole: while one aircraft stays behind, every storage folder and the
    // category file stay, so the categories still describe their folders.
    if (!deleteCategories || !outcome.LeftInPlace.isEmpty())
        return outcome;
    // Each folder goes as Delete takes one: its files, then the folder only when nothing else came in
    // meanwhile. One that did stays with its label, and so does the category file.
    for (const FsEntry& storage : folders) {
        if (removeEmptiedFolder(storage.Path))
            continue;
        outcome.FoldersKept.append(storage.Path);
        const QString category = owningCategory(storage.Path);
        if (isPlainCatName(category) && !fso().FileExists(labelFile(storage.Path, category)))
            fso().CreateTextFile(labelFile(storage.Path, category));
    }
    if (!outcome.FoldersKept.isEmpty())
        return outcome;
    if (fso().FileExists(catFilePath()))
        fso().DeleteFile(catFilePath());
    outcome.CategoriesDeleted = true;
    return outcome;
}

QString trashFolder() {
    return state().FsPath + kTrashFolderName;
}

bool emptyTrash() {
    if (!fso().FolderExists(trashFolder()))
        return false;
    fso().DeleteFolder(trashFolder());
    return true;
}

} // namespace skv
