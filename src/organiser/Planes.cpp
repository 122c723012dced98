#include "Planes.h"

#include "flightsim/FsNames.h"
#include "flightsim/Readers.h"
#include "platform/Text.h"

#include <QTimer>

#include <optional>

namespace skv {
namespace {

constexpr int kTitleWidth = 50;

bool isDefaultPlane(const QString& path) {
    const QString& defPath = state().DefPlanePath;
    return !defPath.isEmpty() && path == defPath;
}

// Start-up fills both columns with the same category, one right after the other: the second fill takes
// the rows the first one read when the folder still lists the same aircraft folders. The rows are kept
// only until the event loop runs again, so a fill the user asks for always reads the disk.
struct LastRead {
    QString folder;
    QString defPlanePath;
    QStringList names;
    QVector<PlaneRec> rows;
};

std::optional<LastRead>& lastRead() {
    static std::optional<LastRead> kept;
    return kept;
}

void keepUntilEventLoop(LastRead read) {
    const bool forgetQueued = lastRead().has_value();
    lastRead() = std::move(read);
    if (!forgetQueued)
        QTimer::singleShot(0, [] { lastRead().reset(); });
}

QStringList folderNames(const QList<FsEntry>& subs) {
    QStringList names;
    names.reserve(subs.size());
    for (const FsEntry& sub : subs)
        names.append(sub.Name);
    return names;
}

} // namespace

QVector<PlaneRec> readCatPlanes(const QString& folder) {
    // Read where the disk has the folder (AIRCRAFT may be spelled Aircraft there): each aircraft.cfg is
    // then opened as named, without looking its folders up again.
    const QString onDisk = fso().resolve(folder);
    const QList<FsEntry> subs = fso().SubFolders(onDisk);
    QStringList names = folderNames(subs);
    const std::optional<LastRead>& last = lastRead();
    if (last && last->folder == folder && last->defPlanePath == state().DefPlanePath && last->names == names)
        return last->rows;
    QVector<PlaneRec> rows;
    // Most folders hold one aircraft: the table takes its size once instead of growing thousands of rows.
    rows.reserve(subs.size());
    QStringList titles;
    QStringList sims;
    for (const FsEntry& sub : subs) {
        // FS2000's own converter folder is no aircraft.
        if (sub.Name == kConverterFolderName)
            continue;
        // A folder without aircraft.cfg gives no aircraft.
        const QString path = folder + sub.Name;
        GetPlaneName(onDisk + sub.Name, titles, sims);
        const int count = int(titles.size()) - 1;
        for (int i = 0; i < count; ++i) {
            rows.append({fixedText(titles[i], kTitleWidth), fixedText(sims.value(i), kTitleWidth), path, count >= 2,
                         isDefaultPlane(path)});
        }
    }
    keepUntilEventLoop({folder, state().DefPlanePath, std::move(names), rows});
    return rows;
}

QString planeLine(const PlaneRec& row) {
    QString line = rtrim(row.Title);
    if (row.Linked)
        line += QStringLiteral(" (L)");
    if (row.IsDefault)
        line = QStringLiteral("|> ") + line + QStringLiteral(" [DEFAULT]");
    return line;
}

} // namespace skv
