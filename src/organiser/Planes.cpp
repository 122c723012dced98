/*
 * Builds the list rows of one category folder from the background reading that aircraftReading
 * holds for it. readCatPlanes returns the rows kept from an earlier call on the same folder, with
 * only the default flag brought up to date. Otherwise it turns the reading's titles into rows,
 * reading aircraft.cfg for any folder not yet read, and keeps the rows on the reading. planeLine
 * gives a row its list text.
 */
#include "Planes.h"

#include "AircraftReading.h"
#include "flightsim/FsNames.h"
#include "flightsim/Readers.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

namespace skv {
namespace {

constexpr int kTitleWidth = 50;

bool isDefaultPlane(const QString& path) {
    const QString& defPath = state().DefPlanePath;
    // An empty DefPlanePath marks no row as the default, not even a row whose path is empty.
    return !defPath.isEmpty() && path == defPath;
}

} // namespace

void readCatPlanesAhead(const QString& folder) {
    aircraftReading().readAhead(folder);
}

QVector<PlaneRec> readCatPlanes(const QString& folder) {
    const std::shared_ptr<FolderReading> reading = aircraftReading().read(folder);
    if (reading->rowsFolder == folder) {
        // A kept reading: its rows, shared, unless the default aircraft has changed since.
        QVector<PlaneRec> rows = reading->rows;
        // Only rows whose flag differs are written, so an unchanged result keeps sharing the kept
        // data.
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows.at(i).IsDefault != isDefaultPlane(rows.at(i).Path))
                rows[i].IsDefault = !rows.at(i).IsDefault;
        return rows;
    }
    const QStringList& aircraft = reading->aircraft;
    QVector<PlaneRec> rows;
    // Most folders hold one aircraft: the table takes its size once instead of growing thousands of rows.
    rows.reserve(aircraft.size());
    for (qsizetype k = 0; k < aircraft.size(); ++k) {
        QStringList& titles = reading->names[k].first;
        QStringList& sims = reading->names[k].second;
        // A folder without aircraft.cfg gives no aircraft.
        if (!reading->read[k])
            GetPlaneName(reading->onDisk + aircraft[k], titles, sims);
        const QString path = folder + aircraft[k];
        // The last entry of titles is no title: three entries give two rows, both marked Linked.
        const int count = int(titles.size()) - 1;
        for (int i = 0; i < count; ++i) {
            rows.append({fixedText(titles[i], kTitleWidth), fixedText(sims.value(i), kTitleWidth), path, count >= 2,
                         isDefaultPlane(path)});
        }
        // The names are freed once they are rows.
        reading->names[k] = {};
    }
    // A later call on the same folder returns these.
    reading->rows = rows;
    reading->rowsFolder = folder;
    return rows;
}

QString planeLine(const PlaneRec& row) {
    QString line = rtrim(row.Title);
    if (row.Linked)
        line += QStringLiteral(" (L)");
    // A linked default row "Foo" reads "|> Foo (L) [DEFAULT]".
    if (row.IsDefault)
        line = QStringLiteral("|> ") + line + QStringLiteral(" [DEFAULT]");
    return line;
}

} // namespace skv
