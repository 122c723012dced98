#include "Fso.h"

#include "DiskName.h"
#include "FsoDisk.h"
#include "SkvError.h"

#include <algorithm>
#include <sys/stat.h>

// Names in any letter case: a path is tried as written, and a name that does not stand there is looked
// up in an index of its folder's names, kept until the folder changes.

namespace skv {

namespace {

// Beyond this many folders the remembered name indexes are dropped and built again as needed.
constexpr qsizetype kMostIndexes = 8192;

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

} // namespace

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
    const QByteArray found = findInFolder(folder, name, &node.unlisted);
    node.path = join(parent.isEmpty() ? parent : folder.path, found.isEmpty() ? name : found);
    if (!found.isEmpty())
        statPath(node.path, node);
    return node;
}

Fso::Node Fso::locate(const QString& path) const {
    return locate(asWritten(path));
}

Fso::Node Fso::existing(const QString& path, int notFoundNumber) const {
    Node node = locate(path);
    if (!node.exists)
        raise(notFoundNumber, path);
    return node;
}

QByteArray Fso::findInFolder(const Node& folder, const QByteArray& name, int* failure) const {
    const FolderIndex& names = index(folder, failure);
    const auto it = names.byFoldedName.constFind(fromDiskName(name).toCaseFolded());
    return it == names.byFoldedName.constEnd() ? QByteArray() : it->constFirst();
}

// The folder's names, listed again only when the folder changed since the last listing.
const Fso::FolderIndex& Fso::index(const Node& folder, int* failure) const {
    const auto id = folderId(folder.st);
    const auto it = indexes_.constFind(id);
    if (it != indexes_.constEnd() && it->mtimeNs == mtimeNs(folder.st))
        return *it;
    FolderIndex fresh;
    fresh.mtimeNs = mtimeNs(folder.st);
    if (const int listed = readFolder(
            folder.path, counts_, [&](QByteArrayView name, unsigned char) { addName(fresh, name.toByteArray()); })) {
        if (failure)
            *failure = listed;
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

bool Fso::FolderExists(const QString& path) const {
    check(Op::Exists);
    return locate(path).isDir();
}

bool Fso::FileExists(const QString& path) const {
    check(Op::Exists);
    const Node node = locate(path);
    return node.exists && !node.isDir();
}

} // namespace skv
