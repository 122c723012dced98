#include "Planes.h"

#include "flightsim/FsNames.h"
#include "flightsim/Readers.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <QSemaphore>
#include <QThreadPool>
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

// The aircraft folders of a category folder and their titles and sims, read on several threads; a folder
// whose aircraft.cfg does not stand as written is read later, in the list's order, by its name in any case.
struct FolderReading {
    QString onDisk;
    quint64 subFolders = 0; // the fingerprint of the folder's sub-folder names
    QStringList aircraft;
    // Shared with the reads' threads.
    std::shared_ptr<QVector<QPair<QStringList, QStringList>>> found;
    QList<bool> read; // which aircraft.cfg files were read
    // A reading ahead: done once released; listed when the folder could be listed.
    QSemaphore done;
    bool listed = false;
};

// Takes the aircraft folders from the sub-folders and reads their aircraft.cfg files; `reads` runs the
// reads, here or on the pool.
void readAircraft(FolderReading& reading, const QList<FsEntry>& subs,
                  const std::function<QList<bool>(const QStringList&, FileReads::Use)>& reads) {
    reading.subFolders = Fso::SubFolderPrint(subs);
    // FS2000's own converter folder is no aircraft.
    reading.aircraft.reserve(subs.size());
    for (const FsEntry& sub : subs)
        if (sub.Name != kConverterFolderName)
            reading.aircraft.append(sub.Name);
    QStringList cfgs;
    cfgs.reserve(reading.aircraft.size());
    for (const QString& name : std::as_const(reading.aircraft))
        cfgs.append(reading.onDisk + name + QLatin1Char('/') + kAircraftCfgName);
    reading.found = std::make_shared<QVector<QPair<QStringList, QStringList>>>(reading.aircraft.size());
    reading.read =
        reads(cfgs, [found = reading.found, names = reading.found->data()](qsizetype i, const QByteArray& cfg) {
            planeNames(cfg, names[i].first, names[i].second);
        });
}

std::shared_ptr<FolderReading> readNow(const QString& onDisk) {
    auto reading = std::make_shared<FolderReading>();
    reading->onDisk = onDisk;
    readAircraft(*reading, fso().SubFolders(onDisk),
                 [](const QStringList& cfgs, FileReads::Use use) { return fso().ReadEachAsWritten(cfgs, use); });
    return reading;
}

// Start-up reads the FS active folder ahead while it looks for the default aircraft and builds the
// window, listing included, on the pool's threads; its first fill takes that reading when the folder
// still has the same sub-folders and no test fault waits for a read. Kept only until the event loop
// runs, as the rows above.
std::shared_ptr<FolderReading>& readAhead() {
    static std::shared_ptr<FolderReading> kept;
    return kept;
}

std::shared_ptr<FolderReading> readInBackground(const QString& onDisk) {
    auto reading = std::make_shared<FolderReading>();
    reading->onDisk = onDisk;
    QThreadPool::globalInstance()->start([reading] {
        try {
            Fso::Counts counts;
            readAircraft(*reading, Fso::ContentsAsWritten(reading->onDisk, counts).folders,
                         [](const QStringList& cfgs, FileReads::Use use) {
                             return FileReads::start(cfgs, std::move(use), true)->wait(true);
                         });
            reading->listed = true;
        } catch (...) {
            // The fill lists the folder itself and reports what goes wrong.
        }
        reading->done.release();
    });
    return reading;
}

std::shared_ptr<FolderReading> takeReadAhead(const QString& onDisk) {
    std::shared_ptr<FolderReading> reading = std::move(readAhead());
    if (!reading || reading->onDisk != onDisk || fso().anyArmed())
        return nullptr;
    reading->done.acquire();
    if (!reading->listed || reading->subFolders != fso().SubFolderPrint(onDisk))
        return nullptr;
    return reading;
}

} // namespace

void readCatPlanesAhead(const QString& folder) {
    try {
        if (fso().anyArmed() || !fso().FolderExists(folder))
            return;
        readAhead() = readInBackground(fso().resolve(folder));
        QTimer::singleShot(0, [] { readAhead().reset(); });
    } catch (const SkvError&) {
        // The fill reads the folder itself and reports what goes wrong.
        readAhead().reset();
    }
}

QVector<PlaneRec> readCatPlanes(const QString& folder) {
    // Read where the disk has the folder (AIRCRAFT may be spelled Aircraft there): each aircraft.cfg is
    // then opened as named, without looking its folders up again.
    const QString onDisk = fso().resolve(folder);
    const std::optional<LastRead>& last = lastRead();
    if (last && last->folder == folder && last->defPlanePath == state().DefPlanePath &&
        last->subFolders == fso().SubFolderPrint(onDisk))
        return last->rows;
    std::shared_ptr<FolderReading> reading = takeReadAhead(onDisk);
    if (!reading)
        reading = readNow(onDisk);
    const QList<bool>& read = reading->read;
    const QStringList& aircraft = reading->aircraft;
    QVector<QPair<QStringList, QStringList>>& found = *reading->found;

    QVector<PlaneRec> rows;
    // The table takes its size once instead of growing through thousands of rows (which would leave it a
    // good part larger): a row per title read, one per folder read below.
    qsizetype titleCount = 0;
    for (qsizetype k = 0; k < aircraft.size(); ++k)
        titleCount += read[k] ? found[k].first.size() - 1 : 1;
    rows.reserve(titleCount);
    for (qsizetype k = 0; k < aircraft.size(); ++k) {
        QStringList& titles = found[k].first;
        QStringList& sims = found[k].second;
        // A folder without aircraft.cfg gives no aircraft.
        if (!read[k])
            GetPlaneName(onDisk + aircraft[k], titles, sims);
        const QString path = folder + aircraft[k];
        const int count = int(titles.size()) - 1;
        for (int i = 0; i < count; ++i) {
            // The liveries of one aircraft mostly share its sim: the rows then share one copy of it.
            QString sim = cutText(sims.value(i), kTitleWidth);
            if (i > 0 && sim == rows.constLast().Sim)
                sim = rows.constLast().Sim;
            rows.append({cutText(titles[i], kTitleWidth), std::move(sim), path, count >= 2, isDefaultPlane(path)});
        }
        found[k] = {};
    }
    keepUntilEventLoop({folder, state().DefPlanePath, reading->subFolders, rows});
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
