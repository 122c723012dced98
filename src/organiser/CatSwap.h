#pragma once

#include "FolderCommands.h"
#include "SwapJournal.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace skv {

// Making a category FS active: the default aircraft's folder and FSFSCONV are carried into the
// category's storage folder, that folder becomes AIRCRAFT, and AIRCRAFT becomes the storage folder of
// the category that was FS active. Works on CatTable, FsPath and DefPlanePath; shows nothing.
// Its journal (SwapJournal.h, included here) says what a swap under way does; its byte layout is there.

// Whether the swap can be made now; when not, SwapBlocked with a text for the user that says why.
Check fsActiveObstacle(int number);

// What a swap left behind that the user must hear of.
struct SwapFailure {
    QString reason;        // the failed step's error text; empty when the swap went through
    QStringList movedAway; // folders that could not be put back: "<where it was> is now <where it is>"
    QString recordError;   // why the records could not be put back, when they could not
    QString journalError;  // why the journal could not be removed, when it could not (also after a success)
};

// For the user: where the folders are after a failed swap.
QString swapFailureText(const SwapFailure& failure);
// For the user, after a swap that went through but whose journal stays: what to do.
QString journalLeftText(const SwapFailure& failure);

// Writes the journal (never over one already there), moves the folders, writes the old FS active record
// and the new one, syncs and removes the journal. When a move or a record write fails, the moves made are
// undone in reverse order and the records put back. An undo step that fails leaves the steps that depend on
// it undone, the others still go, and the journal stays for the next start.
SwapFailure swapFsActive(int number);

// At start-up: a journal left by a swap that was cut off is played only when it is whole, belongs to this
// FS2000 folder, names the swap's five moves inside it and two records of SKV.DAT, and the folders stand as
// the moves leave them, each made or not (the two carried folders each on its own, the three renames in
// order, the renames only after both carried folders; records written only after every move). After the
// fourth move or the fifth the swap is completed, else its moves are undone; a journal with no move made
// changes nothing but records a cut-off undo left half written. Anything else moves nothing: the journal is
// set aside beside itself and the text says what was found where and what to do. Returns the text for the
// user, empty when there was no journal or nothing to tell, and whether the journal was set aside. A failure to
// remove the journal is told.
QString repairInterruptedSwap(bool* setAside = nullptr);

// Test hook: called once the journal is written and after each move, with the number of moves made.
void setSwapMoveHook(void (*hook)(int made));

} // namespace skv
