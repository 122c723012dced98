#pragma once

#include "app/Shared.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVector>

#include <functional>
#include <memory>

namespace skv {

// What one category folder holds: its aircraft folders and the titles and sims of each.
struct FolderReading {
    QString onDisk;         // the folder as the disk spells it, ending in '/'
    quint64 subFolders = 0; // the fingerprint of its sub-folder names (Fso::SubFolderPrint)
    QStringList aircraft;   // the aircraft folders in listing order, FSFSCONV left out
    // Titles and sims of each aircraft folder as planeNames gives them; a folder whose aircraft.cfg was not
    // read (`read` false) is left to the one-by-one read of whoever takes the reading.
    QVector<QPair<QStringList, QStringList>> names;
    QList<bool> read;
    // The rows a fill of the folder, named as `rowsFolder`, built from it: a second fill shares them.
    QString rowsFolder;
    QVector<PlaneRec> rows;
};

// The reading of aircraft folders, and the only work of the program on other threads.
//
// What runs where:
// - A fill lists its folder on the window thread and reads the aircraft.cfg files there and on the
//   reading pool's threads at once; the window thread waits until every one of them has stopped.
// - At start-up one task of the pool reads the FS active folder ahead, listing included, while the window
//   thread looks for the default aircraft; that task hands further reads to the pool and waits for none.
//   The first fill of that folder waits for the reading ahead to be done.
// - No task of the pool ever waits for another task; the window thread waits only for this pool, never
//   for Qt's global one (Qt's own painting uses that). So one CPU, or one thread, is enough.
//
// What is kept: while start-up keeps readings (`keepReadings`), the last reading and the rows built from
// it, so that both columns, which start on one category, share them. `forget` and `forgetAll` drop them:
// start-up when it is done, the folder commands for the folders they change. A kept reading is taken only
// while its folder's sub-folders still have the same names.
class AircraftReading {
public:
    using Use = std::function<void(qsizetype, const QByteArray&)>;

    AircraftReading();
    ~AircraftReading();

    // The aircraft of the folder (a path ending in '/'): the kept reading when it still holds, else one
    // made now. Fails when the folder cannot be listed.
    std::shared_ptr<FolderReading> read(const QString& folder);
    // Starts reading the folder ahead on the pool, when readings are kept; a folder that cannot be
    // listed is left to the fill, which reports it. Only the fill's own work meets a test's faults.
    void readAhead(const QString& folder);

    void keepReadings(bool keep);
    void forget(const QString& folder);
    void forgetAll();

    // Reads the file of each path as written, here and on the pool's threads; `use` gets each file's
    // bytes and the path's position, on any of the threads. Returns which paths were read, once no
    // thread reads or calls `use` any more. What is not read is left to the one-by-one read.
    QList<bool> readEachAsWritten(const QStringList& paths, Use use);

    // Test seams. How many threads the pool may run (at least 2 unless a test sets fewer); with
    // `oneByOne` every aircraft.cfg is read through the file-system object, in order, so that a test's
    // fault comes at the read it counts, and nothing is read ahead.
    void setThreadCount(int count);
    static int defaultThreadCount();
    void setOneByOne(bool oneByOne);
    // Waits for every task of the pool and ends its threads (a test forks only without them).
    void stopThreads();

private:
    struct Ahead;

    std::shared_ptr<FolderReading> readNow(const QString& onDisk);
    std::shared_ptr<FolderReading> takeKept(const QString& onDisk);

    QThreadPool pool_;
    bool oneByOne_ = false;
    bool keeping_ = false;
    std::shared_ptr<FolderReading> kept_;
    std::shared_ptr<Ahead> ahead_; // the reading ahead, until a fill takes it
};

// The program's one reading of aircraft folders.
AircraftReading& aircraftReading();

} // namespace skv
