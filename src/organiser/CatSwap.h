#pragma once

#include <QString>

namespace skv {

// Making a category FS active: the default aircraft's folder and FSFSCONV are carried into the
// category's storage folder, that folder becomes AIRCRAFT, and AIRCRAFT becomes the storage folder of
// the category that was FS active. Works on CatTable, FsPath and DefPlanePath; shows nothing.
// An empty DefPlanePath (no default aircraft identified) carries no aircraft folder along.

// Why the swap cannot be made now, as a text for the user; empty when nothing stands in its way.
QString FsActiveObstacle(int number);

// Moves the folders, then writes the old FS active record and the new one. When a move fails, the moves
// made before it are undone in reverse order, SKV.DAT is left as it was, and the failed move's error text
// is returned; an undo that fails too raises. Empty when the category is FS active.
QString SwapFsActive(int number);

} // namespace skv
