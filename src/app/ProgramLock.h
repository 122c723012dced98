#pragma once

#include <QString>

namespace skv {

// One copy at a time: a lock file (QLockFile, whose open file also carries the system's lock while a
// copy runs) beside SKV.DAT, and one in the FS2000 folder so that two program folders cannot sort one
// FS2000 folder at once. Both are let go at every end of the program, endProgram included.

enum class LockState {
    Taken,    // held by this run until it ends
    Running,  // a live process of this machine holds it
    InTheWay, // something stands at the path and cannot be cleared; `why` says what
    NoLock,   // the folder takes no lock file at all (read-only): the program goes on without
};

struct LockAttempt {
    LockState state = LockState::Taken;
    QString why;
};

// Whatever stands at the path (an empty or unreadable file, a folder, a link, a FIFO, a lock of a copy
// that died, of another account or of another machine) is cleared first, unless a live process of this
// machine holds it. Nothing is ever opened in a way that waits.
LockAttempt takeProgramLock(const QString& path);
// The same in the FS2000 folder; a lock this run holds for another FS2000 folder is let go first.
LockAttempt takeFs2000Lock(const QString& path);

} // namespace skv
