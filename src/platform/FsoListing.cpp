#include "Fso.h"

#include "DiskName.h"
#include "FsoDisk.h"
#include "SkvError.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

// Folder listings in a stable order, and fingerprints of a folder's sub-folder names.

namespace skv {

namespace {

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
    dir.path = asWritten(folder);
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
    const QByteArray path = asWritten(folder);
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

} // namespace skv
