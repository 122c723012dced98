#include "Fso.h"

#include "Ansi.h"
#include "DiskName.h"
#include "SkvError.h"

#include <QDir>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace skv {

struct Fso::Node {
    QByteArray path; // as the disk spells it, as far as it exists
    bool exists = false;
    struct stat st {};

    bool isDir() const { return exists && S_ISDIR(st.st_mode); }
};

namespace {

// Beyond this many folders the remembered name indexes are dropped and built again as needed.
constexpr qsizetype kMostIndexes = 8192;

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

[[noreturn]] void raise(int number, const QString& path = QString(), const QString& text = QString()) {
    QString message = text.isEmpty() ? errorText(number) : text;
    if (!path.isEmpty())
        message += QStringLiteral(": ") + shownPath(path);
    throw SkvError(number, message);
}

// What the system said, in the program's numbers: each cause says what it is.
[[noreturn]] void raiseErrno(int code, const QString& path, int missingNumber = err::PathNotFound) {
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        raise(missingNumber, path);
    case EEXIST:
    case ENOTEMPTY:
        raise(err::FileAlreadyExists, path);
    case EACCES:
    case EPERM:
        raise(err::PermissionDenied, path);
    case EXDEV:
        raise(err::OtherFileSystem, path);
    case ENOSPC:
    case EDQUOT:
        raise(err::DiskFull, path);
    case EROFS:
        raise(err::PathFileAccess, path, QStringLiteral("Read-only file system"));
    case EBUSY:
        raise(err::PathFileAccess, path, QStringLiteral("In use by the system or another program"));
    default:
        raise(err::PathFileAccess, path, QString::fromLocal8Bit(std::strerror(code)));
    }
}

QString withoutFinalSlash(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

QByteArray join(const QByteArray& folder, const QByteArray& name) {
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray parentOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray();
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

qint64 mtimeNs(const struct stat& st) {
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

QPair<quint64, quint64> folderId(const struct stat& st) {
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

void addName(Fso::FolderIndex& index, const QByteArray& name) {
    QByteArrayList& names = index.byFoldedName[fromDiskName(name).toCaseFolded()];
    if (!names.contains(name)) {
        names.append(name);
        std::sort(names.begin(), names.end());
    }
}

void removeName(Fso::FolderIndex& index, const QByteArray& name) {
    const QString folded = fromDiskName(name).toCaseFolded();
    auto it = index.byFoldedName.find(folded);
    if (it == index.byFoldedName.end())
        return;
    it->removeAll(name);
    if (it->isEmpty())
        index.byFoldedName.erase(it);
}

using EntryCall = std::function<void(QByteArrayView, unsigned char)>;

// Calls `entry` for every name in the open folder (without "." and ".."), as the system leaves it, then
// closes it; the errno of a failure, else 0.
int readOpenFolder(DIR* dir, Fso::Counts& counts, const EntryCall& entry) {
    ++counts.listings;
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

// A listed entry with its case-folded name, folded once for both the index and the order.
struct Listed {
    QString folded;
    FsEntry entry;
};

// By name ignoring case, as QString::compare with Qt::CaseInsensitive orders them; then by the name.
bool lessIgnoringCase(const Listed& a, const Listed& b) {
    const int c = a.folded.compare(b.folded);
    return c != 0 ? c < 0 : a.entry.Name < b.entry.Name;
}

QList<FsEntry> inOrder(std::vector<Listed>& listed) {
    std::sort(listed.begin(), listed.end(), lessIgnoringCase);
    QList<FsEntry> entries;
    entries.reserve(qsizetype(listed.size()));
    for (Listed& item : listed)
        entries.append(std::move(item.entry));
    return entries;
}

// The whole content of an open file, read into place; the errno of a failure, else 0. A file that holds
// what its size said is read with one call (a file that grows meanwhile is taken as it was opened); a
// file whose size says nothing is read until its end.
int readAll(int fd, qint64 size, QByteArray& bytes) {
    bytes.resize(size > 0 ? size : 4096);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done == size)
                return 0;
            bytes.resize(done * 2);
        }
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0) {
            bytes.resize(done);
            return 0;
        }
        done += got;
    }
}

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

// Opens, writes and closes; a failure raises with the path as the caller spelled it.
void writeFile(const QByteArray& diskPath, int flags, const QByteArray& bytes, qint64 offset, const QString& path) {
    const int fd = ::open(diskPath.constData(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        raiseErrno(errno, path);
    writeAndClose(fd, bytes, offset, path);
}

int renameNoReplace(const QByteArray& from, const QByteArray& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

} // namespace

QString parentPath(const QString& path) {
    const QString p = withoutFinalSlash(path);
    const int slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : p.left(slash);
}

QString lastName(const QString& path) {
    const QString p = withoutFinalSlash(path);
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

bool Fso::statPath(const QByteArray& path, Node& node) const {
    ++counts_.stats;
    node.exists = !path.isEmpty() && ::stat(path.constData(), &node.st) == 0;
    return node.exists;
}

// The path as written when it exists (one stat); otherwise its folder, found the same way, and the
// name looked up in that folder's index in any case. A name found in no case is kept as written.
Fso::Node Fso::locate(const QByteArray& path) const {
    Node node;
    node.path = path;
    if (statPath(path, node))
        return node;
    const QByteArray name = nameOf(path);
    if (name.isEmpty() || name == "." || name == "..")
        return node;
    const QByteArray parent = parentOf(path);
    Node folder;
    if (parent.isEmpty())
        statPath(QByteArrayLiteral("."), folder);
    else
        folder = locate(parent);
    if (!folder.isDir()) {
        node.path = join(parent.isEmpty() ? parent : folder.path, name);
        return node;
    }
    // The folder was spelled otherwise, the name may stand as written all the same: then its folder
    // need not be listed.
    if (!parent.isEmpty() && folder.path != parent && statPath(join(folder.path, name), node)) {
        node.path = join(folder.path, name);
        return node;
    }
    const QByteArray found = findInFolder(folder, name);
    node.path = join(parent.isEmpty() ? parent : folder.path, found.isEmpty() ? name : found);
    if (!found.isEmpty())
        statPath(node.path, node);
    return node;
}

Fso::Node Fso::locate(const QString& path) const {
    return locate(toDiskName(withoutFinalSlash(path)));
}

Fso::Node Fso::existing(const QString& path, int notFoundNumber) const {
    Node node = locate(path);
    if (!node.exists)
        raise(notFoundNumber, path);
    return node;
}

QByteArray Fso::findInFolder(const Node& folder, const QByteArray& name) const {
    const FolderIndex& names = index(folder);
    const auto it = names.byFoldedName.constFind(fromDiskName(name).toCaseFolded());
    return it == names.byFoldedName.constEnd() ? QByteArray() : it->constFirst();
}

// The folder's names, listed again only when the folder changed since the last listing.
const Fso::FolderIndex& Fso::index(const Node& folder) const {
    const auto id = folderId(folder.st);
    const auto it = indexes_.constFind(id);
    if (it != indexes_.constEnd() && it->mtimeNs == mtimeNs(folder.st))
        return *it;
    FolderIndex fresh;
    fresh.mtimeNs = mtimeNs(folder.st);
    if (readFolder(folder.path, counts_,
                   [&](QByteArrayView name, unsigned char) { addName(fresh, name.toByteArray()); }) != 0) {
        static const FolderIndex none;
        return none;
    }
    if (indexes_.size() >= kMostIndexes)
        indexes_.clear();
    return indexes_[id] = std::move(fresh);
}

// Keeps a folder's index true to the layer's own change of one name in it, so a folder that grows
// by one name per move is not listed again for every move.
void Fso::noteChange(const Node& folder, const QList<QPair<QByteArray, bool>>& changes) const {
    const auto it = indexes_.find(folderId(folder.st));
    if (it == indexes_.end())
        return;
    Node after;
    if (it->mtimeNs != mtimeNs(folder.st) || !statPath(folder.path, after) || folderId(after.st) != it.key()) {
        indexes_.erase(it);
        return;
    }
    for (const auto& [name, added] : changes) {
        if (added)
            addName(*it, name);
        else
            removeName(*it, name);
    }
    it->mtimeNs = mtimeNs(after.st);
}

Fso::Node Fso::folderOf(const Node& node) const {
    Node folder;
    folder.path = parentOf(node.path);
    if (folder.path.isEmpty())
        folder.path = QByteArrayLiteral(".");
    statPath(folder.path, folder);
    return folder;
}

QString Fso::resolve(const QString& path) const {
    if (path.isEmpty())
        return path;
    QString resolved = fromDiskName(locate(path).path);
    if (path.endsWith(QLatin1Char('/')) && path.size() > 1 && !resolved.endsWith(QLatin1Char('/')))
        resolved += QLatin1Char('/');
    return resolved;
}

QString Fso::ExistingFile(const QString& path) const {
    check(Op::Exists);
    const Node node = locate(path);
    return node.exists && !node.isDir() ? fromDiskName(node.path) : QString();
}

void Fso::check(Op op) const {
    Fault& fault = faults_[static_cast<size_t>(op)];
    if (fault.remaining <= 0 || --fault.remaining > 0)
        return;
    if (!fault.action)
        raise(fault.number);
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

bool Fso::FolderExists(const QString& path) const {
    check(Op::Exists);
    return locate(path).isDir();
}

bool Fso::FileExists(const QString& path) const {
    check(Op::Exists);
    const Node node = locate(path);
    return node.exists && !node.isDir();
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

int removeTree(const QByteArray& folder, Fso::Counts& counts);

// Removes everything in the folder; a link in it is removed, never followed. The errno of a failure, else 0.
int removeContents(const QByteArray& folder, Fso::Counts& counts) {
    QList<QPair<QByteArray, unsigned char>> names;
    if (const int failure = readFolder(folder, counts, [&](QByteArrayView name, unsigned char type) {
            names.append({name.toByteArray(), type});
        }))
        return failure;
    for (const auto& [name, type] : names) {
        const QByteArray path = join(folder, name);
        bool isFolder = type == DT_DIR;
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
    if (folderId(out.st) == folderId(into.st)) {
        noteChange(out, {{nameOf(from.path), false}, {nameOf(to.path), true}});
    } else {
        noteChange(out, {{nameOf(from.path), false}});
        noteChange(into, {{nameOf(to.path), true}});
    }
}

void Fso::CopyFile(const QString& source, const QString& destination) {
    check(Op::CopyFile);
    const QByteArray bytes = readFile(source);
    const Node to = locate(destination);
    if (to.isDir())
        raise(err::PermissionDenied, destination);
    writeFile(to.path, O_WRONLY | O_CREAT | O_TRUNC, bytes, -1, destination);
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

namespace {

// The status of an opened folder; on a failure the folder is closed and the failure raised.
void statOpenFolder(DIR* handle, const QString& folder, struct stat& st, Fso::Counts& counts) {
    ++counts.stats;
    if (::fstat(::dirfd(handle), &st) != 0) {
        const int failure = errno;
        ::closedir(handle);
        raiseErrno(failure, folder);
    }
}

} // namespace

// Opens the folder as written straight away: a walk through thousands of them looks none up.
DIR* Fso::openListing(const QString& folder, Node& dir) const {
    dir.path = toDiskName(withoutFinalSlash(folder));
    DIR* handle = openFolder(dir.path);
    if (!handle && (errno == ENOENT || errno == ENOTDIR)) {
        dir = locate(folder);
        if (!dir.isDir())
            raise(err::PathNotFound, folder);
        handle = openFolder(dir.path);
    }
    if (!handle)
        raiseErrno(errno, folder);
    statOpenFolder(handle, folder, dir.st, counts_);
    dir.exists = true;
    return handle;
}

namespace {

// A link counts as what it points to.
bool isFolderEntry(const QByteArray& folder, QByteArrayView name, unsigned char type, Fso::Counts& counts) {
    if (type != DT_LNK && type != DT_UNKNOWN)
        return type == DT_DIR;
    struct stat st {};
    ++counts.stats;
    return ::stat(join(folder, name.toByteArray()).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entries of an open folder, which it closes; `dirPath` is the folder as the disk spells it, `folder`
// as the caller does. It builds no index: a fill lists thousands of aircraft folders and looks none of
// them up; a lookup that misses lists the folder for its index then. Touches no state of the file-system
// object.
FsContents listOpenFolder(DIR* handle, const QByteArray& dirPath, const struct stat& st, const QString& folder,
                          Fso::Counts& counts) {
    FsContents contents;
    contents.id = folderId(st);
    const QString base = withoutFinalSlash(folder);
    const QString prefix = base == QLatin1String("/") ? base : base + QLatin1Char('/');
    std::vector<Listed> files;
    std::vector<Listed> folders;
    const int failure = readOpenFolder(handle, counts, [&](QByteArrayView name, unsigned char type) {
        const QString shown = fromDiskName(name.toByteArray());
        QString folded = shown.toCaseFolded();
        (isFolderEntry(dirPath, name, type, counts) ? folders : files)
            .push_back({std::move(folded), {shown, prefix + shown}});
    });
    if (failure != 0)
        raiseErrno(failure, folder);
    contents.files = inOrder(files);
    contents.folders = inOrder(folders);
    return contents;
}

} // namespace

FsContents Fso::listing(const QString& folder) const {
    Node dir;
    DIR* handle = openListing(folder, dir);
    return listOpenFolder(handle, dir.path, dir.st, folder, counts_);
}

FsContents Fso::ContentsAsWritten(const QString& folder, Counts& counts) {
    const QByteArray path = toDiskName(withoutFinalSlash(folder));
    DIR* handle = openFolder(path);
    if (!handle)
        raiseErrno(errno, folder);
    struct stat st {};
    statOpenFolder(handle, folder, st, counts);
    return listOpenFolder(handle, path, st, folder, counts);
}

namespace {

// One name's part of a fingerprint: the parts are added up, so the order of the names does not count.
quint64 namePrint(QByteArrayView name) {
    quint64 z = quint64(qHashBits(name.data(), size_t(name.size()), 0x5ca1ab1e)) + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

quint64 finalPrint(quint64 sum, qsizetype count) {
    return sum ^ namePrint(QByteArray::number(count));
}

} // namespace

quint64 Fso::SubFolderPrint(const QString& folder) const {
    check(Op::List);
    Node dir;
    quint64 sum = 0;
    qsizetype count = 0;
    // No name is kept or converted.
    const int failure = readOpenFolder(openListing(folder, dir), counts_, [&](QByteArrayView name, unsigned char type) {
        if (isFolderEntry(dir.path, name, type, counts_)) {
            sum += namePrint(name);
            ++count;
        }
    });
    if (failure != 0)
        raiseErrno(failure, folder);
    return finalPrint(sum, count);
}

quint64 Fso::SubFolderPrint(const QList<FsEntry>& subFolders) {
    quint64 sum = 0;
    for (const FsEntry& sub : subFolders)
        sum += namePrint(toDiskName(sub.Name));
    return finalPrint(sum, subFolders.size());
}

QList<FsEntry> Fso::SubFolders(const QString& folder) const {
    check(Op::List);
    return listing(folder).folders;
}

QList<FsEntry> Fso::Files(const QString& folder) const {
    check(Op::List);
    return listing(folder).files;
}

FsContents Fso::Contents(const QString& folder) const {
    check(Op::List);
    return listing(folder);
}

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
    const int failure = readAll(fd, size, bytes);
    ::close(fd);
    if (failure != 0)
        raiseErrno(failure, path, err::FileNotFound);
}

// The file as written first; only when it is not there, its name in any case.
QByteArray Fso::readFile(const QString& path) const {
    int fd = -1;
    qint64 size = 0;
    Found found = openRegular(toDiskName(withoutFinalSlash(path)), path, fd, size);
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
    Found found = openRegular(toDiskName(withoutFinalSlash(path)), path, fd, size);
    if (found == Found::Nothing) {
        const Node node = locate(path);
        if (node.exists && !node.isDir())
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
Reading readRegular(const QByteArray& diskPath, QByteArray& bytes, std::atomic<qint64>& stats) {
    const int fd = ::open(diskPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Reading::Missing : Reading::Unreadable;
    struct stat st {};
    ++stats;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Reading::Unreadable;
    }
    const int failure = readAll(fd, st.st_size, bytes);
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

// Below this many files a thread would cost more than it saves.
constexpr qsizetype kFilesPerThread = 32;

} // namespace

FileReads::FileReads(QStringList paths, Use use)
    : paths_(std::move(paths)), use_(std::move(use)), read_(paths_.size(), false), done_(read_.data()) {}

void FileReads::work() {
    QByteArray bytes;
    for (qsizetype i = next_++; i < paths_.size(); i = next_++) {
        const QByteArray path = toDiskName(withoutFinalSlash(paths_[i]));
        Reading reading = readRegular(path, bytes, stats_);
        if (reading == Reading::Missing) {
            const QByteArray other = spelledOtherwise(path);
            if (!other.isEmpty())
                reading = readRegular(other, bytes, stats_);
        }
        if (reading != Reading::Read)
            continue;
        try {
            use_(i, bytes);
            done_[i] = true;
        } catch (...) {
            // Left to the one-by-one read, which reports it.
        }
    }
}

std::shared_ptr<FileReads> FileReads::start(QStringList paths, Use use, bool callerHelps) {
    std::shared_ptr<FileReads> reads(new FileReads(std::move(paths), std::move(use)));
    QThreadPool* pool = QThreadPool::globalInstance();
    const qsizetype wanted = reads->paths_.size() / kFilesPerThread + (callerHelps ? 0 : 1);
    reads->helpers_ = int(std::min<qsizetype>(pool->maxThreadCount(), wanted));
    for (int i = 0; i < reads->helpers_; ++i) {
        // Each helper holds the reads: they go on when the caller has let them go.
        pool->start([reads] {
            reads->work();
            reads->finished_.release();
        });
    }
    return reads;
}

const QList<bool>& FileReads::wait(bool help) {
    if (help)
        work();
    finished_.acquire(helpers_);
    helpers_ = 0;
    return read_;
}

QList<bool> Fso::ReadEachAsWritten(const QStringList& paths, FileReads::Use use) const {
    if (armed(Op::Exists) || armed(Op::Read))
        return QList<bool>(paths.size(), false);
    const std::shared_ptr<FileReads> reads = FileReads::start(paths, std::move(use), true);
    const QList<bool> read = reads->wait(true);
    counts_.stats += reads->stats();
    return read;
}

bool Fso::anyArmed() const {
    return std::any_of(faults_.cbegin(), faults_.cend(), [](const Fault& fault) { return fault.remaining > 0; });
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

void Fso::WriteBytes(const QString& path, const QByteArray& bytes) {
    check(Op::Write);
    writeFile(locate(path).path, O_WRONLY | O_CREAT | O_TRUNC, bytes, -1, path);
}

void Fso::WriteBytesAt(const QString& path, qint64 offset, const QByteArray& bytes) {
    check(Op::Write);
    writeFile(locate(path).path, O_RDWR | O_CREAT, bytes, offset, path);
}

void Fso::CreateTextFile(const QString& path, const QString& text) {
    WriteBytes(path, ansi::encode(text));
}

void Fso::AppendUtf8(const QString& path, const QString& text) {
    check(Op::Write);
    // A file that stands as written is opened straight away: the log takes a line per searched folder.
    const int fd = ::open(toDiskName(withoutFinalSlash(path)).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            raiseErrno(errno, path);
        writeFile(locate(path).path, O_WRONLY | O_CREAT | O_APPEND, text.toUtf8(), -1, path);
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
        writeFile(temporary, O_WRONLY | O_CREAT | O_TRUNC, bytes, -1, shownTemporary);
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
