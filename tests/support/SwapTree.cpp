/*
 * Extends the organiser fixture for swap tests whose folder names may hold any bytes. Paths reach
 * the disk through toDiskName and come back through fromDiskName, and the work on them uses
 * std::filesystem rather than Qt's file classes. The constructor adds Jets without showing
 * anything and places a glider outside the FS2000 folder. It can also rename the default
 * aircraft's folder, and it rereads the category table last. swapCuts pairs each point where a
 * swap can be cut off with the message the next start shows.
 */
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
    // Relative to the FS2000 folder, "../outside" lands beside it, inside the temporary folder.
    tree.addAircraft(QStringLiteral("../outside/glider"), {{QStringLiteral("Glider"), QStringLiteral("g")}});
    if (plane != "c182") {
        const std::filesystem::path aircraft = diskPath(tree.path(QStringLiteral("AIRCRAFT")));
        // The rename works on byte paths, so `plane` may be any bytes; DefPlanePath then holds the
        // same bytes decoded by fromDiskName.
        std::filesystem::rename(aircraft / "c182", aircraft / plane.toStdString());
        state().DefPlanePath = tree.path(QStringLiteral("AIRCRAFT/")) + fromDiskName(plane);
    }
    // The table is read after every category above has been made.
    state().CatTable = readCategoryFile();
}

SwapTree::~SwapTree() {
    std::error_code ignored;
    // The ".." of the FS2000 folder is the temporary folder itself; with the error_code overload,
    // a failure is reported in `ignored` rather than thrown out of the destructor.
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

QString SwapCut::toldOf(const QString& madeActive, const QString& wasActive) const {
    // Every occurrence is replaced, so in the messages of cuts 4 and 5 both %1 places name the
    // category made active.
    return QString(told).replace(QStringLiteral("%1"), madeActive).replace(QStringLiteral("%2"), wasActive);
}

const QList<SwapCut>& swapCuts() {
    static const QString putBack =
        QStringLiteral("Making %1 FS active was cut off.\r\n\r\nEvery folder was put back in its place.");
    static const QList<SwapCut> cuts = {
        {0, false,
         QStringLiteral("Making %1 FS active was cut off before its first move.\r\n\r\nNo folder had moved: %2 is "
                        "still FS active.")},
        {1, false, putBack},
        {2, false, putBack},
        {3, false, putBack},
        {4, true,
         QStringLiteral("Making %1 FS active was cut off after its fourth move.\r\n\r\nIt has now been completed: "
                        "%1 is FS active.")},
        {5, true,
         QStringLiteral("Making %1 FS active was cut off after its last move.\r\n\r\nIt has now been completed: "
                        "%1 is FS active.")},
    };
    return cuts;
}

bool entryThere(const QString& path) {
    struct stat st {};
    // lstat does not follow links, so a link that points to nothing still counts as there.
    return ::lstat(toDiskName(path).constData(), &st) == 0;
}

QByteArray regularFileBytes(const QString& path) {
    struct stat st {};
    // Because lstat looks at the link itself, a link, even one to a regular file, reads as "not a
    // file".
    if (::lstat(toDiskName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArrayLiteral("not a file");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace skv::test
