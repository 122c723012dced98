#pragma once

#include "app/Shared.h"

#include <QList>
#include <QString>
#include <QVector>

namespace skv {

// The folder work of the category and aircraft commands, without any window: checks tell what stands in
// a command's way, acts do the work and let every file-system failure pass to the caller, so each command
// keeps its own error behaviour. The windows ask, tell and refill.

// What stands in the way of a command; Clear when nothing does.
enum class Obstacle {
    Clear,
    FsActive,      // the category is the FS active one
    NotEmpty,      // the category's storage folder holds a sub-folder
    SwapBlocked,   // a folder or file the FS active swap needs is missing or in the way: the text says which
    FolderMissing, // the category's folder is gone: the text names it and says what to do
};

// What a check found. The window words the obstacle, unless the check gives the words itself.
struct Check {
    Obstacle obstacle = Obstacle::Clear;
    QString text;
    bool clear() const { return obstacle == Obstacle::Clear; }
};

// Moves the folder into the destination folder under its own name, unless a folder or a file of that name
// is there already (a move onto a file would fail): then it stays where it is. True when it was moved.
bool moveIntoUnlessThere(const QString& folder, const QString& destination);

// Deletes the folder's files, then the folder only if nothing else is left in it: a sub-folder is never
// removed with it. False, the folder kept, when something is still in it.
bool removeEmptiedFolder(const QString& folder);

// Adds the category: its record, its storage folder and its label file "<name>.SKV". Returns its number.
int createCategory(const QString& name);
// FolderMissing, with the words for the user, when the folder that holds the category's aircraft is gone:
// a command that needs it refuses before it changes anything.
Check missingFolder(int number);

// Stores the new name in the record and relabels the category's folder; refuses, writing nothing, when
// the folder is gone.
Check renameCategory(int number, const QString& name);

Check deleteObstacle(int number);
// Tests the storage folder again: when it now holds a sub-folder, nothing is written or removed and
// NotEmpty is returned. Else marks the record deleted and removes the folder, when there is one.
Check deleteCategory(int number);

// Moves the rows' aircraft folders, in order, into the category's folder; a folder whose name is there
// already stays. Stops at a row of the default aircraft and returns its index in rows; -1 when every row
// went through.
int transferPlanes(const QVector<PlaneRec>& rows, int category);

// Moves the aircraft folders into the trash, creating it when needed; a name already there stays put.
void sendToTrash(const QStringList& folders);
// Moves trashed aircraft folders into the category's folder; a name already there stays in the trash.
// Refuses, moving nothing, when the category's folder is gone.
Check restoreFromTrash(const QStringList& folders, int category);

// The aircraft of the trash: one row per title of each trashed folder, in listing order; a folder of
// several titles gives Linked rows. The table holds spare empty rows after them, as many as `rows` says.
struct TrashListing {
    QVector<PlaneRec> table;
    int rows = 0;
    int folders = 0;
};
TrashListing readTrash();

} // namespace skv
