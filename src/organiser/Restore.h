#pragma once

#include <QString>
#include <QStringList>

namespace skv {

// What a restore of the FS AIRCRAFT folder left where it was.
struct RestoreOutcome {
    // Aircraft folders that stayed in their storage folder, because AIRCRAFT already holds a folder of
    // that name: their paths, '/' separated.
    QStringList LeftInPlace;
    // With the categories to delete: whether the storage folders and SKV.DAT are gone.
    bool CategoriesDeleted = false;
};

// A category storage folder, for the restore: a direct sub-folder of the FS2000 folder whose name
// holds "SKV" but not "SKVTRASH" (letter case counts).
bool isStorageFolderName(const QString& name);

// Moves every aircraft folder of every storage folder back into AIRCRAFT. A folder whose name is
// already there stays where it is. With deleteCategories, the storage folders and SKV.DAT are deleted
// too, but only when nothing was left behind: a category keeps its folder and its record while it
// still holds aircraft. File-system failures pass to the caller.
RestoreOutcome restoreFsAircraft(bool deleteCategories);

// How the user knows an aircraft folder a restore left behind: the folder's name and the name of the
// category it stays in (the storage folder's own name when no category owns it).
QString leftInPlaceLine(const QString& path);

// The aircraft trash: FsPath followed by "SKVTRASH".
QString trashFolder();
// Deletes the trash folder with every aircraft in it; false when there is no trash folder.
bool emptyTrash();

} // namespace skv
