#pragma once

#include "FolderCommands.h"

#include <QString>
#include <QStringList>

namespace skv {

// Making a category FS active: the default aircraft's folder and FSFSCONV are carried into the
// category's storage folder, that folder becomes AIRCRAFT, and AIRCRAFT becomes the storage folder of
// the category that was FS active. Works on CatTable, FsPath and DefPlanePath; shows nothing.

// Whether the swap can be made now; when not, SwapBlocked with a text for the user that says why.
Check fsActiveObstacle(int number);

// What a swap that did not go through left behind.
struct SwapFailure {
    QString reason;        // the failed step's error text; empty when the swap went through
    QStringList movedAway; // folders that could not be put back: "<where it was> is now <where it is>"
    QString recordError;   // why the records could not be put back, when they could not
};

// For the user: where the folders are after a failed swap.
QString swapFailureText(const SwapFailure& failure);

// Writes the swap journal, moves the folders, then writes the old FS active record and the new one and
// removes the journal. When a move or a record write fails, the moves made are undone in reverse order
// and the records put back. An undo step that fails leaves the steps that depend on it undone, the
// others still go, and the journal stays for the next start.
SwapFailure swapFsActive(int number);

// The journal of a swap under way, beside SKV.DAT.
QString swapJournalPath();

// At start-up: a journal left by a swap that was cut off is played out. With every move made the swap is
// completed, else its moves are undone; both records are written to agree with the folders and the
// journal removed. Returns what happened for the user, empty when there was no journal. Failures pass.
QString repairInterruptedSwap();

// Test hook: called once the journal is written and after each move, with the number of moves made.
void setSwapMoveHook(void (*hook)(int made));

} // namespace skv
