#include "support/SwapTree.h"

#include "app/Shared.h"
#include "organiser/CatFile.h"
#include "platform/DiskName.h"

#include <QFile>

#include <filesystem>

#include <sys/stat.h>

namespace skv::test {
namespace {

std::filesystem::path diskPath(const QString& path) {
    return toDiskName(path).toStdString();
}

QString diskName(const std::filesystem::path& path) {
    return fromDiskName(QByteArray::fromStdString(path.string()));
}

} // namespace

SwapTree::SwapTree(const QByteArray& plane) : Organiser({.emptyCategories = {QStringLiteral("Jets")}, .shown = false}) {
    tree.addAircraft(QStringLiteral("../outside/glider"), {{QStringLiteral("Glider"), QStringLiteral("g")}});
    if (plane != "c182") {
        const std::filesystem::path aircraft = diskPath(tree.path(QStringLiteral("AIRCRAFT")));
        std::filesystem::rename(aircraft / "c182", aircraft / plane.toStdString());
        state().DefPlanePath = tree.path(QStringLiteral("AIRCRAFT/")) + fromDiskName(plane);
    }
    state().CatTable = readCategoryFile();
}

SwapTree::~SwapTree() {
    std::error_code ignored;
    std::filesystem::remove_all(diskPath(tree.path(QStringLiteral(".."))), ignored);
}

QStringList SwapTree::everything() const {
    const std::filesystem::path top = diskPath(tree.path(QStringLiteral("..")));
    QStringList found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
        found.append(diskName(entry.path().lexically_relative(top)) +
                     (entry.is_directory() && !entry.is_symlink() ? QStringLiteral("/") : QString()));
    found.sort();
    return found;
}

QStringList SwapTree::entries(const QString& folder) const {
    QStringList names;
    for (const auto& entry : std::filesystem::directory_iterator(diskPath(tree.path(folder))))
        names.append(diskName(entry.path().filename()));
    names.sort();
    return names;
}

bool entryThere(const QString& path) {
    struct stat st {};
    return ::lstat(toDiskName(path).constData(), &st) == 0;
}

QByteArray regularFileBytes(const QString& path) {
    struct stat st {};
    if (::lstat(toDiskName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArrayLiteral("not a file");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace skv::test
