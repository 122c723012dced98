#pragma once

#include <QString>

namespace skv {

// Skyvault's own names. None ends in '/'.
// Below FsPath: a storage folder is this prefix and its category's number; then the trash, and the folder
// that holds the FS active category's aircraft while a swap moves them.
inline const QString kStoragePrefix = QStringLiteral("SKV");
inline const QString kTrashFolderName = QStringLiteral("SKVTRASH");
inline const QString kSwapFolderName = QStringLiteral("tmp1");
// Beside the executable: the category file, the journal of a swap under way, and the lock of a running copy
// (a lock of the same name in the FS2000 folder keeps a second program folder off it). A journal that cannot
// be played is set aside beside itself under its name, a dot and a number.
inline const QString kCatFileName = QStringLiteral("SKV.DAT");
inline const QString kSwapJournalName = QStringLiteral("SKVSWAP.JNL");
inline const QString kLockFileName = QStringLiteral("SKV.LCK");
// A category's label file in its folder is its name and this extension.
inline const QString kLabelExtension = QStringLiteral(".SKV");

// The storage folder of a category: FsPath, "SKV" and the number with at least two digits.
QString storageFolder(int number);
// The folder that holds a category's aircraft: AIRCRAFT for the FS active one, else its storage
// folder. No final '/'. Fails for a number CatTable does not hold.
QString catFolder(int number);
// The label file of the category of that name in the folder.
QString labelFile(const QString& folder, const QString& name);

// These pass every file-system failure to the caller.
void CreateCatFolder(int number);
// True when the folder holds no sub-folder; files do not count.
bool IsFolderEmpty(const QString& path);
void RemoveFolder(const QString& path);
// A destination ending in '/' receives the folder under its own name; any other is its new full path.
void RelocateFolder(const QString& source, const QString& destination);

} // namespace skv
