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
// the rows the first one read when the folder still lists the same aircraft folders, which a listing
// that keeps no names tells. The rows are kept only until the event loop runs again, so a fill the user
// asks for always reads the disk.
struct LastRead {
    QString folder;
    QString defPlanePath;
    quint64 subFolders = 0; // the fingerprint of the folder's sub-folder names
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

} // namespace

QVector<PlaneRec> readCatPlanes(const QString& folder) {
    // Read where the disk has the folder (AIRCRAFT may be spelled Aircraft there): each aircraft.cfg is
    // then opened as named, without looking its folders up again.
    const QString onDisk = fso().resolve(folder);
    const std::optional<LastRead>& last = lastRead();
    if (last && last->folder == folder && last->defPlanePath == state().DefPlanePath &&
        last->subFolders == fso().SubFolderPrint(onDisk))
        return last->rows;
    const QList<FsEntry> subs = fso().SubFolders(onDisk);
    // FS2000's own converter folder is no aircraft.
    QStringList aircraft;
    aircraft.reserve(subs.size());
    for (const FsEntry& sub : subs)
        if (sub.Name != kConverterFolderName)
            aircraft.append(sub.Name);
    // The aircraft.cfg files are read on several threads; one that does not stand as written is read
    // below, in the list's order, by its name in any case.
    QStringList cfgs;
    cfgs.reserve(aircraft.size());
    for (const QString& name : aircraft)
        cfgs.append(onDisk + name + QLatin1Char('/') + kAircraftCfgName);
    QVector<QPair<QStringList, QStringList>> found(aircraft.size());
    QPair<QStringList, QStringList>* names = found.data();
    const QList<bool> read = fso().ReadEachAsWritten(
        cfgs, [names](qsizetype i, const QByteArray& cfg) { planeNames(cfg, names[i].first, names[i].second); });

    QVector<PlaneRec> rows;
    // Most folders hold one aircraft: the table takes its size once instead of growing thousands of rows.
    rows.reserve(aircraft.size());
    for (qsizetype k = 0; k < aircraft.size(); ++k) {
        QStringList& titles = found[k].first;
        QStringList& sims = found[k].second;
        // A folder without aircraft.cfg gives no aircraft.
        if (!read[k])
            GetPlaneName(onDisk + aircraft[k], titles, sims);
        const QString path = folder + aircraft[k];
        const int count = int(titles.size()) - 1;
        for (int i = 0; i < count; ++i) {
            rows.append({fixedText(titles[i], kTitleWidth), fixedText(sims.value(i), kTitleWidth), path, count >= 2,
                         isDefaultPlane(path)});
        }
        found[k] = {};
    }
    keepUntilEventLoop({folder, state().DefPlanePath, Fso::SubFolderPrint(subs), rows});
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
