#include "Planes.h"

#include "flightsim/FsNames.h"
#include "flightsim/Readers.h"
#include "platform/Text.h"

namespace skv {
namespace {

constexpr int kTitleWidth = 50;

bool isDefaultPlane(const QString& path) {
    const QString& defPath = state().DefPlanePath;
    return !defPath.isEmpty() && path == defPath;
}

} // namespace

QVector<PlaneRec> readCatPlanes(const QString& folder) {
    QVector<PlaneRec> rows;
    QStringList titles;
    QStringList sims;
    // Read where the disk has the folder (AIRCRAFT may be spelled Aircraft there): each aircraft.cfg is
    // then opened as named, without looking its folders up again.
    const QString onDisk = fso().resolve(folder);
    const QList<FsEntry> subs = fso().SubFolders(onDisk);
    // Most folders hold one aircraft: the table takes its size once instead of growing thousands of rows.
    rows.reserve(subs.size());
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
