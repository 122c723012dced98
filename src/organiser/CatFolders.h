#pragma once

#include <QString>

namespace skv {

// The storage folder of a category: FsPath, "SKV" and the number with at least two digits.
QString StorageFolder(int number);
// The folder that holds a category's aircraft: AIRCRAFT for the FS active one, else its storage
// folder. No final '/'. Fails for a number CatTable does not hold.
QString CatFolder(int number);

// These pass every file-system failure to the caller.
void CreateCatFolder(int number);
// True when the folder holds no sub-folder; files do not count.
bool IsFolderEmpty(const QString& path);
void RemoveFolder(const QString& path);
// A destination ending in '/' receives the folder under its own name; any other is its new full path.
void RelocateFolder(const QString& source, const QString& destination);

} // namespace skv
