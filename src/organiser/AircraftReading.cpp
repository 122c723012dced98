#include "AircraftReading.h"

#include "flightsim/FsNames.h"
#include "flightsim/Readers.h"
#include "platform/Fso.h"
#include "platform/SkvError.h"

#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace skv {
namespace {

// Below this many files a thread would cost more than it saves.
constexpr qsizetype kFilesPerThread = 32;

// Reads shared by the threads that take part in them. Each thread takes the next path until none is
// left; the last one out calls `finished` and releases `over`, so whoever waits for that knows no thread
// touches the reads' results any more. Everything a thread touches lives here, held by every thread that
// takes part: a semaphore on the waiter's stack could be gone while its last release still runs.
struct Reads {
    QStringList paths;
    AircraftReading::Use use;
    QList<bool> read;
    bool* flags = nullptr; // read's, taken before the threads start
    std::atomic<qsizetype> next{0};
    std::atomic<int> working{0};
    std::atomic<qint64> stats{0};
    std::function<void()> finished;
    QSemaphore over;

    // Threads only read the shared lists (at(), never a call that could copy them) and each sets the
    // flags of its own paths.
    void work() {
        QByteArray bytes;
        qint64 statted = 0;
        for (qsizetype i = next++; i < paths.size(); i = next++) {
            if (!Fso::ReadAsWritten(paths.at(i), bytes, statted))
                continue;
            try {
                use(i, bytes);
                flags[i] = true;
            } catch (...) {
                // Left to the one-by-one read, which reports it.
            }
        }
        stats += statted;
    }

    void leave() {
        if (--working == 0) {
            if (finished) {
                const std::function<void()> done = std::move(finished);
                done();
            }
            over.release();
        }
    }
};

// Starts the reads on the pool with as many helpers as they are worth; the calling thread takes part
// too and must call work() and leave() itself. No helper waits for anything.
void startReads(QThreadPool& pool, const std::shared_ptr<Reads>& reads, int threadsBesidesCaller) {
    reads->read = QList<bool>(reads->paths.size(), false);
    reads->flags = reads->read.data();
    const qsizetype worth = reads->paths.size() / kFilesPerThread;
    const int helpers = int(std::clamp<qsizetype>(worth, 0, std::max(threadsBesidesCaller, 0)));
    reads->working = helpers + 1;
    for (int i = 0; i < helpers; ++i) {
        pool.start([reads] {
            reads->work();
            reads->leave();
        });
    }
}

// Takes the aircraft folders from the sub-folders and the paths of their aircraft.cfg files.
QStringList listInto(FolderReading& reading, const QList<FsEntry>& subs) {
    reading.subFolders = Fso::SubFolderPrint(subs);
    // FS2000's own converter folder is no aircraft.
    reading.aircraft.reserve(subs.size());
    for (const FsEntry& sub : subs)
        if (sub.Name != kConverterFolderName)
            reading.aircraft.append(sub.Name);
    reading.names.resize(reading.aircraft.size());
    reading.read = QList<bool>(reading.aircraft.size(), false);
    QStringList cfgs;
    cfgs.reserve(reading.aircraft.size());
    for (const QString& name : std::as_const(reading.aircraft))
        cfgs.append(reading.onDisk + name + QLatin1Char('/') + kAircraftCfgName);
    return cfgs;
}

AircraftReading::Use namesInto(FolderReading& reading) {
    return [names = reading.names.data()](qsizetype i, const QByteArray& cfg) {
        planeNames(cfg, names[i].first, names[i].second);
    };
}

} // namespace

// A reading ahead: its reading belongs to the pool's tasks until `done` is released.
struct AircraftReading::Ahead {
    std::shared_ptr<FolderReading> reading = std::make_shared<FolderReading>();
    QSemaphore done;
    bool listed = false;
};

AircraftReading::AircraftReading() {
    setThreadCount(defaultThreadCount());
}

int AircraftReading::defaultThreadCount() {
    // Qt counts the CPUs the program may run on: one on a small machine, where one more thread still
    // lets the reads overlap with the window thread's work.
    return std::max(2, QThread::idealThreadCount());
}

AircraftReading::~AircraftReading() {
    pool_.waitForDone();
}

void AircraftReading::setThreadCount(int count) {
    pool_.setMaxThreadCount(std::max(count, 1));
}

void AircraftReading::setOneByOne(bool oneByOne) {
    oneByOne_ = oneByOne;
}

void AircraftReading::stopThreads() {
    // Also ends the pool's threads, not only its tasks.
    pool_.waitForDone();
}

void AircraftReading::keepReadings(bool keep) {
    keeping_ = keep;
    if (!keep)
        forgetAll();
}

void AircraftReading::forget(const QString& folder) {
    const auto in = [&folder](const QString& onDisk) {
        return onDisk.startsWith(folder, Qt::CaseInsensitive) || folder.startsWith(onDisk, Qt::CaseInsensitive);
    };
    if (kept_ && in(kept_->onDisk))
        kept_.reset();
    if (ahead_ && in(ahead_->reading->onDisk))
        ahead_.reset();
}

void AircraftReading::forgetAll() {
    kept_.reset();
    ahead_.reset();
}

QList<bool> AircraftReading::readEachAsWritten(const QStringList& paths, Use use) {
    auto reads = std::make_shared<Reads>();
    reads->paths = paths;
    reads->use = std::move(use);
    startReads(pool_, reads, pool_.maxThreadCount());
    reads->work();
    reads->leave();
    reads->over.acquire();
    fso().addStats(reads->stats);
    return reads->read;
}

std::shared_ptr<FolderReading> AircraftReading::readNow(const QString& onDisk) {
    auto reading = std::make_shared<FolderReading>();
    reading->onDisk = onDisk;
    const QStringList cfgs = listInto(*reading, fso().SubFolders(onDisk));
    if (!oneByOne_)
        reading->read = readEachAsWritten(cfgs, namesInto(*reading));
    return reading;
}

void AircraftReading::readAhead(const QString& folder) {
    if (!keeping_ || oneByOne_)
        return;
    try {
        auto ahead = std::make_shared<Ahead>();
        ahead->reading->onDisk = fso().resolve(folder);
        kept_.reset();
        ahead_ = ahead;
        QThreadPool* pool = &pool_;
        pool_.start([ahead, pool] {
            FolderReading& reading = *ahead->reading;
            auto reads = std::make_shared<Reads>();
            try {
                Fso::Counts counts;
                reads->paths = listInto(reading, Fso::ContentsAsWritten(reading.onDisk, counts).folders);
                ahead->listed = true;
            } catch (...) {
                // The fill lists the folder itself and reports what goes wrong.
                ahead->done.release();
                return;
            }
            reads->use = namesInto(reading);
            reads->finished = [ahead, flags = &reads->read] {
                ahead->reading->read = *flags;
                ahead->done.release();
            };
            startReads(*pool, reads, pool->maxThreadCount() - 1);
            reads->work();
            reads->leave();
        });
    } catch (const SkvError&) {
        // The fill reads the folder itself and reports what goes wrong.
        ahead_.reset();
    }
}

std::shared_ptr<FolderReading> AircraftReading::takeKept(const QString& onDisk) {
    if (ahead_ && ahead_->reading->onDisk == onDisk) {
        const std::shared_ptr<Ahead> ahead = std::move(ahead_);
        ahead->done.acquire();
        if (ahead->listed)
            kept_ = ahead->reading;
    }
    if (!kept_ || kept_->onDisk != onDisk || kept_->subFolders != fso().SubFolderPrint(onDisk))
        return nullptr;
    return kept_;
}

std::shared_ptr<FolderReading> AircraftReading::read(const QString& folder) {
    // Read where the disk has the folder (AIRCRAFT may be spelled Aircraft there): each aircraft.cfg is
    // then opened as named, without looking its folders up again.
    const QString onDisk = fso().resolve(folder);
    if (keeping_) {
        if (std::shared_ptr<FolderReading> kept = takeKept(onDisk))
            return kept;
    }
    std::shared_ptr<FolderReading> reading = readNow(onDisk);
    if (keeping_)
        kept_ = reading;
    return reading;
}

AircraftReading& aircraftReading() {
    static AircraftReading reading;
    return reading;
}

} // namespace skv
