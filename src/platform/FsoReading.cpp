#include "Fso.h"

#include "Ansi.h"
#include "DiskName.h"
#include "FsoDisk.h"
#include "SkvError.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reading whole files: only regular files, never past the size limit, never waiting on a pipe.

namespace skv {

// Opens without waiting (a pipe would wait for a writer) and keeps only a regular file open: a pipe
// or a device named like a file would hang the read or never end it. Nothing when nothing stands at
// the path; a folder is not kept open.
Fso::Found Fso::openRegular(const QByteArray& diskPath, const QString& path, int& fd, qint64& size) const {
    fd = ::open(diskPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        return Found::Nothing;
    if (fd < 0)
        raiseErrno(errno, path, err::FileNotFound);
    struct stat st {};
    ++counts_.stats;
    const bool statted = ::fstat(fd, &st) == 0;
    if (statted && S_ISREG(st.st_mode)) {
        size = st.st_size;
        return Found::File;
    }
    ::close(fd);
    if (statted && S_ISDIR(st.st_mode))
        return Found::Folder;
    raise(err::PathFileAccess, path, QStringLiteral("Not a regular file"));
}

void Fso::readAndClose(int fd, qint64 size, const QString& path, QByteArray& bytes) const {
    const int failure = readOpenFile(fd, size, bytes);
    ::close(fd);
    if (failure != 0)
        raiseErrno(failure, path, err::FileNotFound);
}

// The file as written first; only when it is not there, its name in any case.
QByteArray Fso::readFile(const QString& path) const {
    int fd = -1;
    qint64 size = 0;
    Found found = openRegular(asWritten(path), path, fd, size);
    if (found == Found::Nothing)
        found = openRegular(existing(path, err::FileNotFound).path, path, fd, size);
    if (found == Found::Folder)
        raise(err::PermissionDenied, path);
    if (found == Found::Nothing)
        raise(err::FileNotFound, path);
    QByteArray bytes;
    readAndClose(fd, size, path, bytes);
    return bytes;
}

bool Fso::ReadExistingFile(const QString& path, QByteArray& bytes) const {
    check(Op::Exists);
    // Most names stand as written: then one open answers whether the file is there.
    int fd = -1;
    qint64 size = 0;
    Found found = openRegular(asWritten(path), path, fd, size);
    if (found == Found::Nothing) {
        const Node node = locate(path);
        // A folder that can be searched but not listed may hold the file in another case: it cannot be
        // told missing.
        if (node.unlisted != 0)
            raiseErrno(node.unlisted, parentPath(path));
        struct stat link {};
        // A link in a loop is a file that cannot be read, whatever the case of its name; one that leads
        // nowhere is no file.
        if ((node.exists && !node.isDir()) || (!node.exists && ::lstat(node.path.constData(), &link) == 0))
            found = openRegular(node.path, path, fd, size);
    }
    if (found != Found::File)
        return false;
    try {
        check(Op::Read);
    } catch (...) {
        ::close(fd);
        throw;
    }
    readAndClose(fd, size, path, bytes);
    return true;
}

namespace {

enum class Reading { Read, Missing, Unreadable };

// A regular file at the disk path, read whole.
Reading readRegular(const QByteArray& diskPath, QByteArray& bytes, qint64& stats) {
    const int fd = ::open(diskPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Reading::Missing : Reading::Unreadable;
    struct stat st {};
    ++stats;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Reading::Unreadable;
    }
    const int failure = readOpenFile(fd, st.st_size, bytes);
    ::close(fd);
    return failure == 0 ? Reading::Read : Reading::Unreadable;
}

// The file's name as its folder spells it when that differs from the path's only in the letter case of
// ASCII letters (aircraft.cfg for Aircraft.cfg), the first such name in byte order, as a lookup in any
// case finds it; empty when the folder has none or the name is not plain ASCII (then the one-by-one read
// looks it up). Reads no state of the file-system object, so it may run on any thread.
QByteArray spelledOtherwise(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (slash < 0 || name.isEmpty() || !std::all_of(name.cbegin(), name.cend(), [](char c) { return uchar(c) < 0x80; }))
        return QByteArray();
    const QByteArray folder = slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return QByteArray();
    QByteArray found;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView other(entry->d_name);
        if (other.size() == name.size() && other.compare(name, Qt::CaseInsensitive) == 0 &&
            (found.isEmpty() || other < QByteArrayView(found)))
            found = other.toByteArray();
    }
    ::closedir(dir);
    return found.isEmpty() ? QByteArray() : join(folder, found);
}

} // namespace

bool Fso::ReadAsWritten(const QString& path, QByteArray& bytes, qint64& stats) {
    const QByteArray diskPath = asWritten(path);
    Reading reading = readRegular(diskPath, bytes, stats);
    if (reading == Reading::Missing) {
        const QByteArray other = spelledOtherwise(diskPath);
        if (!other.isEmpty())
            reading = readRegular(other, bytes, stats);
    }
    return reading == Reading::Read;
}

QByteArray Fso::ReadBytes(const QString& path) const {
    check(Op::Read);
    return readFile(path);
}

QString Fso::ReadAll(const QString& path) const {
    return ansi::decode(ReadBytes(path));
}

qint64 Fso::FileSize(const QString& path) const {
    check(Op::Exists);
    return existing(path, err::FileNotFound).st.st_size;
}

} // namespace skv
