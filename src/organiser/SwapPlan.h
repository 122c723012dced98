#pragma once

// For the swap's own files only (CatSwap.cpp, SwapJournal.cpp, SwapReplay.cpp): the names and moves of a
// swap, and the steps both the swap and the start-up replay take.

#include "CatSwap.h"
#include "app/Shared.h"

#include <QList>
#include <QString>
#include <QVector>

#include <optional>

namespace skv::swapParts {

inline constexpr int kMoveCount = 5;

// The names a swap works with, each one name as the disk spells it.
struct Plan {
    QString aircraft;   // AIRCRAFT
    QString tmp;        // tmp1
    QString storage;    // the storage folder of the category made FS active
    QString oldStorage; // the storage folder the FS active category gets back
    QString plane;      // the default aircraft's folder
    QString converter;  // FSFSCONV
    int oldNumber = 0;
    int newNumber = 0;
};

// A carried move takes a folder out of AIRCRAFT into the storage folder; the others rename the three top
// folders in a chain, each needing the one after it undone first.
struct Move {
    QString source;
    QString destination;
    bool carried = false;
};

QString below(const QString& folder, const QString& name);
// The five moves, paths relative to the FS2000 folder; fullMoves gives them with FsPath in front.
QList<Move> relativeMoves(const Plan& p);
QList<Move> fullMoves(const Plan& p);
// The journal's moves as a plan, when they are exactly the swap's five moves inside the FS2000 folder.
std::optional<Plan> planOf(const SwapJournal& journal);

// A path below the FS2000 folder as the user reads it: from there on, with the platform's separators.
QString native(const QString& path);
QString shownPath(const QString& path);
// Anything at all of that name, a link to nothing or a FIFO included.
bool entryThere(const QString& path);

bool recordsSay(const QVector<CatRec>& table, const Plan& p, bool swapped);
// Writes the old record and then the new one, unless SKV.DAT already says what they would.
bool putRecords(const Plan& p, bool swapped);
// What the swap changed reaches the disk before the journal that explains it goes.
void syncAndRemoveJournal(const Plan& p);
// Undoes the moves and puts the records back; the journal goes only when everything is back.
SwapFailure rollBack(const Plan& p, const QList<bool>& made, const QString& reason);
// The text for a journal that could not be removed: where it is, why, and what to do.
QString journalStaysText(const QString& error);

} // namespace skv::swapParts
