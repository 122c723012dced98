#pragma once

// What the parts of the file-system object share below its public face; not for use outside
// src/platform.

#include "Fso.h"
#include "SkvError.h"
#include "Text.h"

#include <QByteArray>
#include <QPair>
#include <QString>

#include <dirent.h>
#include <functional>
#include <sys/stat.h>

namespace skv {

struct Fso::Node {
    QByteArray path; // as the disk spells it, as far as it exists
    bool exists = false;
    struct stat st {};
    int unlisted = 0; // why the folder could not be listed to look the name up in any case

    bool isDir() const { return exists && S_ISDIR(st.st_mode); }
};

// Raises the program's error of that number, its own text (or the given one) followed by the path.
[[noreturn]] void raise(int number, const QString& path = QString(), const QString& text = QString());
// Raises what the system said (systemError).
[[noreturn]] void raiseErrno(int code, const QString& path, int missingNumber = err::PathNotFound);

// The path as written, on the disk. Every operation tries it first and looks names up in any case only
// when nothing stands there: most names stand as written, and then one system call answers.
QByteArray asWritten(const QString& path);
// Disk paths: a folder and a name joined by one '/', a path's folder and its last name.
QByteArray join(const QByteArray& folder, const QByteArray& name);
QByteArray parentOf(const QByteArray& path);
QByteArray nameOf(const QByteArray& path);
qint64 mtimeNs(const struct stat& st);
// A folder's identity: its device and inode.
QPair<quint64, quint64> folderId(const struct stat& st);

using EntryCall = std::function<void(QByteArrayView, unsigned char)>;
int readOpenFolder(DIR* dir, Fso::Counts& counts, const EntryCall& entry);
DIR* openFolder(const QByteArray& folder);
int readFolder(const QByteArray& folder, Fso::Counts& counts, const EntryCall& entry);
// Renames, failing when something stands at the new name already; the errno of a failure, else 0.
int renameNoReplace(const QByteArray& from, const QByteArray& to);

} // namespace skv
