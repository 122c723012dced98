/*
 * Turns system failures into the program's errors and does the low-level disk work: joining and
 * splitting byte-string paths, listing folders, reading whole files and renaming. raise and
 * systemError build the same message, which is the given text or the number's standard text, then
 * the path with native separators; raiseErrno throws what systemError makes of an errno.
 * readFolder opens a folder, with an empty path meaning the current one, and passes each name to a
 * callback while counting listings and names. readOpenFile grows its buffer until end of file or
 * the size limit, and renameNoReplace tries an atomic no-replace rename before a plain one.
 */
#include "Fso.h"

#include "DiskName.h"
#include "FsoDisk.h"
#include "SkvError.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The system calls under the file-system object: folder listings, whole-file reads, renames that
// replace nothing, and what a failure of the system says to the user.

namespace skv {

namespace {

QString errorText(int number) {
    switch (number) {
    case err::FileNotFound:
        return QStringLiteral("File not found");
    case err::FileAlreadyExists:
        return QStringLiteral("File already exists");
    case err::DiskFull:
        return QStringLiteral("Disk full");
    case err::PermissionDenied:
        return QStringLiteral("Permission denied");
    case err::OtherFileSystem:
        return QStringLiteral("Can't move a folder to another file system");
    case err::PathFileAccess:
        return QStringLiteral("Path/File access error");
    case err::PathNotFound:
        return QStringLiteral("Path not found");
    default:
        return QStringLiteral("File system error");
    }
}

QString shownPath(const QString& path) {
    return shownName(QDir::toNativeSeparators(path));
}

} // namespace

[[noreturn]] void raise(int number, const QString& path, const QString& text) {
    QString message = text.isEmpty() ? errorText(number) : text;
    if (!path.isEmpty())
        message += QStringLiteral(": ") + shownPath(path);
    throw SkvError(number, message);
}

// Each cause says what it is.
SkvError systemError(int code, const QString& path, int missingNumber) {
    // Builds the message the same way raise does, but returns the error instead of throwing it, so
    // a caller may throw it or keep it.
    const auto error = [&](int number, const QString& text = QString()) {
        QString message = text.isEmpty() ? errorText(number) : text;
        if (!path.isEmpty())
            message += QStringLiteral(": ") + shownPath(path);
        return SkvError(number, message);
    };
    // Only ENOENT and ENOTDIR use the caller's missingNumber, so a file read can say FileNotFound
    // where a folder says PathNotFound; unlisted codes become PathFileAccess with the system's own
    // text.
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return error(missingNumber);
    case EEXIST:
    case ENOTEMPTY:
        return error(err::FileAlreadyExists);
    case EACCES:
    case EPERM:
        return error(err::PermissionDenied);
    case EXDEV:
        return error(err::OtherFileSystem);
    case ENOSPC:
    case EDQUOT:
        return error(err::DiskFull);
    case EROFS:
        return error(err::PathFileAccess, QStringLiteral("Read-only file system"));
    case EBUSY:
        return error(err::PathFileAccess, QStringLiteral("In use by the system or another program"));
    case EFBIG:
        return error(err::PathFileAccess, QStringLiteral("Too large to be read (more than 16 MiB)"));
    default:
        return error(err::PathFileAccess, QString::fromLocal8Bit(std::strerror(code)));
    }
}

[[noreturn]] void raiseErrno(int code, const QString& path, int missingNumber) {
    throw systemError(code, path, missingNumber);
}

QByteArray asWritten(const QString& path) {
    return toDiskName(withoutFinalSlash(path));
}

// join("/a", "b") and join("/a/", "b") both give "/a/b"; an empty folder leaves the name relative
// to the current folder.
QByteArray join(const QByteArray& folder, const QByteArray& name) {
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// parentOf("/a/b") gives "/a", parentOf("/a") gives "/", and parentOf("a") gives an empty path,
// which openFolder reads as ".".
QByteArray parentOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray();
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// With no slash, lastIndexOf gives -1 and the whole path is the name.
QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

qint64 mtimeNs(const struct stat& st) {
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

QPair<quint64, quint64> folderId(const struct stat& st) {
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

// Calls `entry` for every name in the open folder (without "." and ".."), as the system leaves it, then
// closes it; the errno of a failure, else 0.
int readOpenFolder(DIR* dir, Fso::Counts& counts, const EntryCall& entry) {
    ++counts.listings;
    // readdir returns null both at the end and on a failure, so errno is cleared before each call
    // and only a set errno marks a failure.
    errno = 0;
    while (const dirent* item = ::readdir(dir)) {
        const char* name = item->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) {
            ++counts.names;
            entry(QByteArrayView(name), item->d_type);
        }
        errno = 0;
    }
    const int failure = errno;
    ::closedir(dir);
    return failure;
}

DIR* openFolder(const QByteArray& folder) {
    return ::opendir(folder.isEmpty() ? "." : folder.constData());
}

// As readOpenFolder, the folder given by its path.
int readFolder(const QByteArray& folder, Fso::Counts& counts, const EntryCall& entry) {
    DIR* dir = openFolder(folder);
    return dir ? readOpenFolder(dir, counts, entry) : errno;
}

// A file that says nothing of its size (a pipe, a file of the system) is read until its end, but never
// past the limit.
int readOpenFile(int fd, qint64 size, QByteArray& bytes) {
    // A known size over the limit fails before any byte is read.
    if (size > kLargestReadFile)
        return EFBIG;
    bytes.resize(size > 0 ? size : 4096);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // A buffer filled exactly to the stated size ends the read without one more call to
            // find end of file.
            if (done == size)
                return 0;
            if (done >= kLargestReadFile)
                return EFBIG;
            // The buffer doubles (4096, 8192, ...) but never beyond one byte past the limit, so a
            // stream that reaches the limit without ending fails with EFBIG.
            bytes.resize(std::min<qint64>(done * 2, kLargestReadFile + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0) {
            // End of file trims the unused part of the buffer.
            bytes.resize(done);
            return 0;
        }
        done += got;
    }
}

int renameNoReplace(const QByteArray& from, const QByteArray& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS mean the flag or call is not supported here, so the plain rename is tried;
    // any other failure, such as EEXIST, is returned as it is.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace skv
