#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace skv {

// The swap journal (SKVSWAP.JNL beside SKV.DAT) says what a swap under way does, so that a start after a
// crash or a power cut can put the folders and SKV.DAT in agreement. It is written, synced and its folder
// entry synced before the first move; before it is removed, the folders whose entries the swap changed and
// SKV.DAT are synced. Its bytes, lines ending in LF:
//
//   SKVSWAP 2
//   folder <n>:<the FS2000 folder, n bytes, ending in '/'>
//   records <number of the FS active record> <number of the record made FS active>
//   move <n>:<source> <n>:<destination>          five lines, in the order of the moves
//   end <CRC-32 of every byte before "end", 8 lower-case hex digits>
//
// A move's paths are relative to the FS2000 folder, names joined by '/'. Every name is given by its byte
// count and its bytes as the disk holds them (any byte but '/' and NUL, line ends included). Numbers are
// decimal, without sign or leading zeros. Nothing follows the end line. The five moves are those of the
// swap: AIRCRAFT/<default> to <storage>/<default>, AIRCRAFT/FSFSCONV to <storage>/FSFSCONV, AIRCRAFT to
// tmp1, <storage> to AIRCRAFT, tmp1 to <old storage>, each name as the disk spelled it.

struct SwapJournal {
    struct Move {
        QString source; // relative to the FS2000 folder; names carried as DiskName.h describes
        QString destination;
    };
    QString fsFolder; // FsPath when the swap began
    int oldNumber = 0;
    int newNumber = 0;
    QList<Move> moves;
};

QByteArray encodeSwapJournal(const SwapJournal& journal);
// False when the bytes are not a whole journal: cut off, damaged, or of another form.
bool decodeSwapJournal(const QByteArray& bytes, SwapJournal& journal);

// The journal of a swap under way, beside SKV.DAT.
QString swapJournalPath();

} // namespace skv
