#pragma once

#include <QString>
#include <QStringList>

namespace skv {

// What a restore of the FS AIRCRAFT folder left where it was.
struct RestoreOutcome {
    // Aircraft folders that stayed in their storage folder, because AIRCRAFT already holds a folder of
    // that name: their paths, '/' separated.
    QStringList LeftInPlace;
    // Storage folders that something came into while they were being removed: they stay, with their
    // aircraft, and so does SKV.DAT.
    QStringList FoldersKept;
    // With the categories to delete: whether the storage folders and SKV.DAT are gone.
    bool CategoriesDeleted = false;
};

// A category storage folder, for the restore: a direct sub-folder of the FS2000 folder whose name
// holds "SKV" but not "SKVTRASH" (letter case counts).
bool isStorageFolderName(const QString& name);

// Moves every aircraft folder of every storage folder back into AIRCRAFT. A folder whose name is
// already there stays where it is. With deleteCategories, the storage folders and SKV.DAT are deleted
// too, but only when nothing was left behind: a category keeps its folder and its record while it
// still holds aircraft. A storage folder is removed as Delete removes one (its files, then the folder
// only if empty), so an aircraft folder that arrives meanwhile stays. File-system failures pass to the
// caller.
RestoreOutcome restoreFsAircraft(bool deleteCategories);

// How the user knows an aircraft folder a restore left behind: the folder's name and the name of the
// category it stays in (the storage folder's own name when no category owns it).
QString leftInPlaceLine(const QString& path);

// How the user knows a storage folder the restore kept: its category's name and the folder's.
QString keptFolderLine(const QString& storage);

// The aircraft trash: FsPath followed by "SKVTRASH".
QString trashFolder();
// Deletes the trash folder with every aircraft in it; false when there is no trash folder.
bool emptyTrash();

} // namespace skv
