#include "Fso.h"

#include "Ansi.h"
#include "DiskName.h"
#include "FsoDisk.h"
#include "SkvError.h"

#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Writing files: never through a link, and a replaced file is whole at every moment.

namespace skv {

namespace {

int writeAll(int fd, const QByteArray& bytes, qint64 offset = -1) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put =
            offset < 0 ? ::write(fd, bytes.constData() + done, size_t(bytes.size() - done))
                       : ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        done += put;
    }
    return 0;
}

void writeAndClose(int fd, const QByteArray& bytes, qint64 offset, const QString& path) {
    const int failure = writeAll(fd, bytes, offset);
    if (::close(fd) != 0 && failure == 0)
        raiseErrno(errno, path);
    if (failure != 0)
        raiseErrno(failure, path);
}

// The file's own content through whatever stands at the path (a link is followed): what a link showed
// before it is replaced. Nothing for a link that leads nowhere.
QByteArray shownContent(const QByteArray& diskPath, const QString& path) {
    const int fd = ::open(diskPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT)
        return QByteArray();
    if (fd < 0)
        raiseErrno(errno, path);
    struct stat st {};
    QByteArray bytes;
    int failure = ::fstat(fd, &st) != 0 ? errno : 0;
    if (failure == 0 && S_ISREG(st.st_mode))
        failure = readOpenFile(fd, st.st_size, bytes);
    ::close(fd);
    if (failure != 0)
        raiseErrno(failure, path);
    if (!S_ISREG(st.st_mode))
        raise(err::PathFileAccess, path, QStringLiteral("Not a regular file"));
    return bytes;
}

// Opens the file at the disk path for writing, never through a link: a link where the file goes, or a
// file that another name shares (a hard link), is removed and a new file made in its place, so nothing
// outside is written. With `keep`, the new file starts with what the old name showed; else the file is
// emptied. Anything but a regular file is refused.
int openToWrite(const QByteArray& diskPath, bool keep, const QString& path) {
    const char* name = diskPath.constData();
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = ::open(name, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0 && errno == ENXIO)
            raise(err::PathFileAccess, path, QStringLiteral("Not a regular file"));
        if (fd < 0 && errno != ELOOP)
            raiseErrno(errno, path);
        if (fd >= 0) {
            struct stat st {};
            if (::fstat(fd, &st) != 0) {
                const int failure = errno;
                ::close(fd);
                raiseErrno(failure, path);
            }
            if (S_ISREG(st.st_mode) && st.st_nlink <= 1) {
                if (!keep && st.st_size > 0 && ::ftruncate(fd, 0) != 0) {
                    const int failure = errno;
                    ::close(fd);
                    raiseErrno(failure, path);
                }
                return fd;
            }
            ::close(fd);
            if (!S_ISREG(st.st_mode))
                raise(err::PathFileAccess, path, QStringLiteral("Not a regular file"));
        }
        const QByteArray kept = keep ? shownContent(diskPath, path) : QByteArray();
        if (::unlink(name) != 0 && errno != ENOENT)
            raiseErrno(errno, path);
        fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue; // something came in between: look again
        if (fd < 0)
            raiseErrno(errno, path);
        if (const int failure = writeAll(fd, kept)) {
            ::close(fd);
            raiseErrno(failure, path);
        }
        return fd;
    }
    raise(err::PathFileAccess, path, QStringLiteral("Changed by another program while it was written"));
}

// Opens, writes and closes; a failure raises with the path as the caller spelled it.
void writeFile(const QByteArray& diskPath, bool keep, const QByteArray& bytes, qint64 offset, const QString& path) {
    writeAndClose(openToWrite(diskPath, keep, path), bytes, offset, path);
}

// A new file of ours, made only where nothing stands; one left by an earlier write that was cut off (or
// anything else of that name, a link included) is removed first, never written through.
void writeNewFile(const QByteArray& diskPath, const QByteArray& bytes, const QString& path) {
    int fd = ::open(diskPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST && ::unlink(diskPath.constData()) == 0)
        fd = ::open(diskPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        raiseErrno(errno, path);
    writeAndClose(fd, bytes, -1, path);
}

} // namespace

void Fso::CopyFile(const QString& source, const QString& destination) {
    check(Op::CopyFile);
    const QByteArray bytes = readFile(source);
    const Node to = locate(destination);
    if (to.isDir())
        raise(err::PermissionDenied, destination);
    writeFile(to.path, false, bytes, -1, destination);
}

void Fso::DeleteFile(const QString& path) {
    check(Op::DeleteFile);
    const Node node = locate(path);
    if (!node.exists || node.isDir())
        raise(err::FileNotFound, path);
    if (::unlink(node.path.constData()) != 0)
        raiseErrno(errno, path, err::FileNotFound);
}

int Fso::DeleteMatching(const QString& folder, const QString& pattern) {
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    int deleted = 0;
    for (const FsEntry& file : Files(folder)) {
        if (match.match(file.Name).hasMatch()) {
            DeleteFile(file.Path);
            ++deleted;
        }
    }
    return deleted;
}

void Fso::WriteBytes(const QString& path, const QByteArray& bytes) {
    check(Op::Write);
    writeFile(locate(path).path, false, bytes, -1, path);
}

void Fso::WriteBytesAt(const QString& path, qint64 offset, const QByteArray& bytes) {
    check(Op::Write);
    writeFile(locate(path).path, true, bytes, offset, path);
}

void Fso::CreateTextFile(const QString& path, const QString& text) {
    WriteBytes(path, ansi::encode(text));
}

void Fso::AppendUtf8(const QString& path, const QString& text) {
    check(Op::Write);
    // A file that stands as written is opened straight away: the log takes a line per searched folder.
    const int fd = ::open(asWritten(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            raiseErrno(errno, path);
        const int created = ::open(locate(path).path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        if (created < 0)
            raiseErrno(errno, path);
        writeAndClose(created, text.toUtf8(), -1, path);
        return;
    }
    writeAndClose(fd, text.toUtf8(), -1, path);
}

void Fso::ReplaceFile(const QString& path, const QByteArray& bytes) {
    const Node folder = locate(parentPath(path));
    if (!folder.isDir())
        raise(err::PathNotFound, path);
    const QByteArray target = join(folder.path, toDiskName(lastName(path)));
    const QByteArray temporary = target + QByteArrayLiteral(".skvtmp");
    const QString shownTemporary = fromDiskName(temporary);
    check(Op::Write);
    try {
        writeNewFile(temporary, bytes, shownTemporary);
    } catch (...) {
        ::unlink(temporary.constData());
        throw;
    }
    // The old file, in whatever case the disk spells it.
    const QByteArray old = locate(path).path;
    try {
        check(Op::Rename);
    } catch (...) {
        ::unlink(temporary.constData());
        throw;
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int failure = errno;
        ::unlink(temporary.constData());
        raiseErrno(failure, path);
    }
    Node stillThere;
    if (old != target && statPath(old, stillThere) && ::unlink(old.constData()) != 0)
        raiseErrno(errno, fromDiskName(old));
}

namespace {

// A sync the file system cannot make (a special file, a file system without it) is no failure.
int syncDescriptor(int fd) {
    if (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS)
        return 0;
    return errno;
}

} // namespace

void Fso::SyncToDisk(const QString& path) {
    const QByteArray diskPath = locate(path).path;
    // Never waits on a FIFO; a folder opens read-only as well.
    const int fd = ::open(diskPath.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        raiseErrno(errno, path);
    const int failure = syncDescriptor(fd);
    ::close(fd);
    if (failure != 0)
        raiseErrno(failure, path);
    ++counts_.syncs;
}

void Fso::CreateLasting(const QString& path, const QByteArray& bytes) {
    check(Op::Write);
    const Node folder = locate(parentPath(path));
    if (!folder.isDir())
        raise(err::PathNotFound, path);
    const QByteArray target = join(folder.path, toDiskName(lastName(path)));
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        raiseErrno(errno, path);
    int failure = writeAll(fd, bytes, -1);
    if (failure == 0)
        failure = syncDescriptor(fd);
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(target.constData());
        raiseErrno(failure, path);
    }
    ++counts_.syncs;
    SyncToDisk(fromDiskName(folder.path));
}

void Fso::RenameEntry(const QString& path, const QString& newPath) {
    check(Op::Rename);
    const QByteArray from = join(locate(parentPath(path)).path, toDiskName(lastName(path)));
    const Node to = locate(newPath);
    if (to.exists)
        raise(err::FileAlreadyExists, newPath);
    const int failure = renameNoReplace(from, to.path);
    if (failure != 0)
        raiseErrno(failure, path, err::FileNotFound);
}

} // namespace skv
