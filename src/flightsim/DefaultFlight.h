#pragma once

#include <QString>

namespace skv {

// Looks for "FS2000.FLT" below the folder, depth first, a folder's own file before its sub-folders.
// Returns the flight found as its folder's path followed by "/FS2000", or empty text; `found` is
// shared by every level and stops the walk. Every failure is passed over.
QString SearchDefFly(const QString& folderPath, bool& found);

// Writes the default flight (its path relative to the FS2000 folder, without extension) into
// FsPath "FS2000.CFG", after copying the old file to "fs2000.cfb".
void SetFsIniFly(const QString& situation);

} // namespace skv
