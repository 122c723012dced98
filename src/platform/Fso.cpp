/*
 * Applies the fault hooks and performs folder create, delete, remove-when-empty and move through
 * POSIX calls. Each operation first calls check for its kind, so a hook fires before the disk is
 * touched. It then resolves paths with locate, which matches names in any case, verifies the
 * target and its parent, and acts. After a change, noteChange edits the cached name index of each
 * folder touched, so later lookups in any case need not list it again.
 */
#include "Fso.h"

#include "DiskName.h"
#include "FsoDisk.h"
#include "SkvError.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

// The test hooks, and the folder operations: create, delete, remove when empty, move.

namespace skv {

// Example: "a/b/" gives "a", "/x" gives "/", and "x" gives empty text.
QString parentPath(const QString& path) {
    const QString p = withoutFinalSlash(path);
    const int slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : p.left(slash);
}

// With no slash, lastIndexOf gives -1, so the whole path is the name: "a/b/" gives "b", and "x"
// gives "x".
QString lastName(const QString& path) {
    const QString p = withoutFinalSlash(path);
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

void Fso::check(Op op) const {
    Fault& fault = faults_[static_cast<size_t>(op)];
    // Counts down toward zero: failNth(op, 3) lets two calls pass (3 to 2, then 2 to 1) and fires
    // on the third; at zero the hook stays inert.
    if (fault.remaining <= 0 || --fault.remaining > 0)
        return;
    if (!fault.action)
        raise(fault.number);
    // The fault is cleared before the action runs, so an action that arms the same hook again
    // keeps its new setting.
    const std::function<void()> action = std::move(fault.action);
    fault = {};
    action();
}

bool Fso::armed(Op op) const {
    return faults_[static_cast<size_t>(op)].remaining > 0;
}

void Fso::failNth(Op op, int n, int number) {
    faults_[static_cast<size_t>(op)] = {n, number, {}};
}

void Fso::beforeNth(Op op, int n, std::function<void()> action) {
    faults_[static_cast<size_t>(op)] = {n, 0, std::move(action)};
}

void Fso::clearFaults() {
    faults_ = {};
}

void Fso::CreateFolder(const QString& path) {
    check(Op::CreateFolder);
    const Node target = locate(path);
    if (target.exists)
        raise(err::FileAlreadyExists, path);
    const Node folder = folderOf(target);
    if (!folder.isDir())
        raise(err::PathNotFound, path);
    if (::mkdir(target.path.constData(), 0777) != 0)
        raiseErrno(errno, path);
    noteChange(folder, {{nameOf(target.path), true}});
}

namespace {

// Declared ahead because it and removeContents call each other down the tree.
int removeTree(const QByteArray& folder, Fso::Counts& counts);

// Removes everything in the folder; a link in it is removed, never followed. The errno of a failure, else 0.
int removeContents(const QByteArray& folder, Fso::Counts& counts) {
    // Names are gathered first and removed after the listing ends, so the folder is not changed
    // while it is being read.
    QList<QPair<QByteArray, unsigned char>> names;
    if (const int failure = readFolder(folder, counts, [&](QByteArrayView name, unsigned char type) {
            names.append({name.toByteArray(), type});
        }))
        return failure;
    for (const auto& [name, type] : names) {
        const QByteArray path = join(folder, name);
        bool isFolder = type == DT_DIR;
        // When the listing gives no type, lstat decides; it reports a link as a link, so the link
        // is unlinked rather than entered.
        if (type == DT_UNKNOWN) {
            struct stat st {};
            ++counts.stats;
            isFolder = ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
        }
        const int failure = isFolder ? removeTree(path, counts) : (::unlink(path.constData()) == 0 ? 0 : errno);
        if (failure != 0)
            return failure;
    }
    return 0;
}

int removeTree(const QByteArray& folder, Fso::Counts& counts) {
    if (const int failure = removeContents(folder, counts))
        return failure;
    return ::rmdir(folder.constData()) == 0 ? 0 : errno;
}

} // namespace

void Fso::DeleteFolder(const QString& path) {
    check(Op::DeleteFolder);
    const Node target = locate(path);
    if (!target.isDir())
        raise(err::PathNotFound, path);
    const Node folder = folderOf(target);
    struct stat link {};
    ++counts_.stats;
    // A folder linked from another disk is emptied there, then the link goes.
    const bool isLink = ::lstat(target.path.constData(), &link) == 0 && S_ISLNK(link.st_mode);
    int failure = isLink ? removeContents(target.path, counts_) : removeTree(target.path, counts_);
    if (failure == 0 && isLink && ::unlink(target.path.constData()) != 0)
        failure = errno;
    noteChange(folder, {{nameOf(target.path), false}});
    if (failure != 0)
        raiseErrno(failure, path);
}

bool Fso::RemoveEmptyFolder(const QString& path) {
    check(Op::DeleteFolder);
    const Node target = locate(path);
    if (!target.isDir())
        raise(err::PathNotFound, path);
    const Node folder = folderOf(target);
    if (::rmdir(target.path.constData()) != 0) {
        // POSIX lets rmdir report a folder that is not empty as either ENOTEMPTY or EEXIST.
        if (errno == ENOTEMPTY || errno == EEXIST)
            return false;
        raiseErrno(errno, path);
    }
    noteChange(folder, {{nameOf(target.path), false}});
    return true;
}

void Fso::MoveFolder(const QString& source, const QString& destination) {
    check(Op::MoveFolder);
    const Node from = locate(source);
    if (!from.isDir())
        raise(err::PathNotFound, source);
    Node to;
    Node into;
    if (destination.endsWith(QLatin1Char('/'))) {
        into = locate(destination);
        if (!into.isDir())
            raise(err::PathNotFound, destination);
        // Example: source "A/plane" with destination "B/" targets "B/plane".
        to = locate(join(into.path, nameOf(from.path)));
    } else {
        to = locate(destination);
        into = folderOf(to);
        if (!into.isDir())
            raise(err::PathNotFound, destination);
    }
    if (to.exists)
        raise(err::FileAlreadyExists, fromDiskName(to.path));
    const Node out = folderOf(from);
    const int failure = renameNoReplace(from.path, to.path);
    if (failure != 0)
        raiseErrno(failure, source);
    // A rename within one folder goes in a single noteChange: a second call would carry the stat
    // taken before the move, whose mtime no longer matches the index the first call updated, and
    // would drop that index.
    if (folderId(out.st) == folderId(into.st)) {
        noteChange(out, {{nameOf(from.path), false}, {nameOf(to.path), true}});
    } else {
        noteChange(out, {{nameOf(from.path), false}});
        noteChange(into, {{nameOf(to.path), true}});
    }
}

} // namespace skv
