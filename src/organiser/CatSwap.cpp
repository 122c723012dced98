#include "CatSwap.h"

#include "CatFile.h"
#include "CatFolders.h"
#include "flightsim/FsNames.h"
#include "platform/DiskName.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <optional>

#include <sys/stat.h>

namespace skv {
namespace {

const QByteArray kJournalHead = QByteArrayLiteral("SKVSWAP 2\n");
constexpr int kMoveCount = 5;
constexpr qint64 kLongestField = 65535;
constexpr qint64 kLargestNumber = 999999999;

void (*moveHook)(int) = nullptr;

// ---- The journal's bytes

quint32 crc32(QByteArrayView bytes) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray counted(const QString& name) {
    const QByteArray bytes = toDiskName(name);
    return QByteArray::number(bytes.size()) + ':' + bytes;
}

// Reads a journal strictly from the start: each call takes its piece or fails.
class JournalReader {
public:
    explicit JournalReader(const QByteArray& bytes) : bytes_(bytes) {}

    qsizetype at() const { return at_; }
    bool atEnd() const { return at_ == bytes_.size(); }

    bool literal(QByteArrayView text) {
        if (at_ + text.size() > bytes_.size() || QByteArrayView(bytes_).sliced(at_, text.size()) != text)
            return false;
        at_ += text.size();
        return true;
    }

    bool number(qint64& value) {
        qsizetype end = at_;
        while (end < bytes_.size() && end - at_ <= 9 && bytes_[end] >= '0' && bytes_[end] <= '9')
            ++end;
        const qsizetype digits = end - at_;
        if (digits == 0 || digits > 9 || (digits > 1 && bytes_[at_] == '0'))
            return false;
        value = bytes_.mid(at_, digits).toLongLong();
        at_ = end;
        return value <= kLargestNumber;
    }

    bool name(QString& text) {
        qint64 size = 0;
        if (!number(size) || size > kLongestField || !literal(":") || size > bytes_.size() - at_)
            return false;
        text = fromDiskName(bytes_.mid(at_, size));
        at_ += size;
        return true;
    }

    bool hex8(quint32& value) {
        const QByteArray digits = bytes_.mid(at_, 8);
        if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(),
                                               [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
            return false;
        value = digits.toUInt(nullptr, 16);
        at_ += 8;
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

// ---- The swap's shape

// The names a swap works with, each one name as the disk spells it.
struct Plan {
    QString aircraft;   // AIRCRAFT
    QString tmp;        // tmp1
    QString storage;    // the storage folder of the category made FS active
    QString oldStorage; // the storage folder the FS active category gets back
    QString plane;      // the default aircraft's folder
    QString converter;  // FSFSCONV
    int oldNumber = 0;
    int newNumber = 0;
};

// A carried move takes a folder out of AIRCRAFT into the storage folder; the others rename the three top
// folders in a chain, each needing the one after it undone first.
struct Move {
    QString source;
    QString destination;
    bool carried = false;
};

QString below(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name;
}

QList<Move> relativeMoves(const Plan& p) {
    return {{below(p.aircraft, p.plane), below(p.storage, p.plane), true},
            {below(p.aircraft, p.converter), below(p.storage, p.converter), true},
            {p.aircraft, p.tmp},
            {p.storage, p.aircraft},
            {p.tmp, p.oldStorage}};
}

QList<Move> fullMoves(const Plan& p) {
    QList<Move> moves = relativeMoves(p);
    for (Move& move : moves) {
        move.source.prepend(state().FsPath);
        move.destination.prepend(state().FsPath);
    }
    return moves;
}

SwapJournal journalOf(const Plan& p) {
    SwapJournal journal{state().FsPath, p.oldNumber, p.newNumber, {}};
    for (const Move& move : relativeMoves(p))
        journal.moves.append({move.source, move.destination});
    return journal;
}

bool isOneName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The journal's moves as a plan, when they are exactly the swap's five moves inside the FS2000 folder.
std::optional<Plan> planOf(const SwapJournal& journal) {
    if (journal.moves.size() != kMoveCount || journal.oldNumber < 1 || journal.newNumber < 1 ||
        journal.oldNumber == journal.newNumber)
        return std::nullopt;
    const QList<SwapJournal::Move>& m = journal.moves;
    Plan p;
    p.oldNumber = journal.oldNumber;
    p.newNumber = journal.newNumber;
    p.aircraft = m[2].source;
    p.tmp = m[2].destination;
    p.storage = m[3].source;
    p.oldStorage = m[4].destination;
    const QString inAircraft = p.aircraft + QLatin1Char('/');
    if (!m[0].source.startsWith(inAircraft) || !m[1].source.startsWith(inAircraft))
        return std::nullopt;
    p.plane = m[0].source.mid(inAircraft.size());
    p.converter = m[1].source.mid(inAircraft.size());
    for (const QString& name : {p.aircraft, p.tmp, p.storage, p.oldStorage, p.plane, p.converter})
        if (!isOneName(name))
            return std::nullopt;
    if (!sameName(p.aircraft, kAircraftFolderName) || !sameName(p.tmp, kSwapFolderName) ||
        !sameName(p.converter, kConverterFolderName) || sameName(p.plane, p.converter) ||
        !sameName(p.storage, lastName(storageFolder(p.newNumber))) ||
        !sameName(p.oldStorage, lastName(storageFolder(p.oldNumber))))
        return std::nullopt;
    const QList<Move> shape = relativeMoves(p);
    for (int i = 0; i < kMoveCount; ++i)
        if (shape[i].source != m[i].source || shape[i].destination != m[i].destination)
            return std::nullopt;
    return p;
}

// ---- Helpers

QString tmpFolder() {
    return state().FsPath + kSwapFolderName;
}

QString defaultFolder() {
    return state().DefPlanePath;
}

// A path below the FS2000 folder as the user reads it: from there on, with the platform's separators.
QString native(const QString& path) {
    const QString& fsPath = state().FsPath;
    return shownName(QDir::toNativeSeparators(path.startsWith(fsPath) ? path.mid(fsPath.size()) : path));
}

QString shownPath(const QString& path) {
    return shownName(QDir::toNativeSeparators(path));
}

// The first FS active record in record order, 0 when there is none.
int activeNumber() {
    const QVector<CatRec>& table = state().CatTable;
    for (int i = 1; i < table.size(); ++i)
        if (table[i].Active)
            return i;
    return 0;
}

bool taken(const QString& path) {
    return fso().FolderExists(path) || fso().FileExists(path);
}

// Anything at all of that name, a link to nothing or a FIFO included.
bool entryThere(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool sameFolder(const QString& a, const QString& b) {
    if (a == b)
        return true;
    struct stat first {};
    struct stat second {};
    return ::stat(toDiskName(a).constData(), &first) == 0 && ::stat(toDiskName(b).constData(), &second) == 0 &&
           S_ISDIR(first.st_mode) && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// SKV.DAT takes a write: the old FS active record is written again as it stands.
void checkCatFileWritable(int oldNumber) {
    const qint64 offset = qint64(oldNumber - 1) * kCatRecordSize;
    fso().WriteBytesAt(catFilePath(), offset, fso().ReadBytes(catFilePath()).mid(offset, kCatRecordSize));
}

bool recordsSay(const QVector<CatRec>& table, const Plan& p, bool swapped) {
    return table.value(p.oldNumber).Active == !swapped && table.value(p.newNumber).Active == swapped;
}

// Writes the old record and then the new one, unless SKV.DAT already says what they would.
bool putRecords(const Plan& p, bool swapped) {
    const QVector<CatRec> table = readCategoryFile();
    if (recordsSay(table, p, swapped))
        return false;
    CatRec oldRecord = table.value(p.oldNumber);
    CatRec newRecord = table.value(p.newNumber);
    oldRecord.Active = !swapped;
    newRecord.Active = swapped;
    writeCatRecord(p.oldNumber, oldRecord);
    writeCatRecord(p.newNumber, newRecord);
    return true;
}

// What the swap changed reaches the disk before the journal that explains it goes.
void syncAndRemoveJournal(const Plan& p) {
    const QString& fs = state().FsPath;
    fso().SyncToDisk(fs);
    for (const QString& name : {p.aircraft, p.tmp, p.storage, p.oldStorage})
        if (fso().FolderExists(fs + name))
            fso().SyncToDisk(fs + name);
    fso().SyncToDisk(catFilePath());
    fso().DeleteFile(swapJournalPath());
}

// Puts back the moves made, last one first. A renamed folder that cannot be put back holds the earlier
// renames and carried folders where they are; a carried one holds nothing back. Returns the folders left
// away.
QStringList undo(const QList<Move>& moves, const QList<bool>& made) {
    QStringList movedAway;
    bool chainHeld = false;
    for (int i = kMoveCount - 1; i >= 0; --i) {
        if (!made[i])
            continue;
        const Move& move = moves[i];
        if (!chainHeld) {
            try {
                RelocateFolder(move.destination, move.source);
                continue;
            } catch (const SkvError&) {
                chainHeld = !move.carried;
            }
        }
        movedAway.append(native(move.source) + QStringLiteral(" is now ") + native(move.destination));
    }
    return movedAway;
}

// Undoes the moves and puts the records back; the journal goes only when everything is back.
SwapFailure rollBack(const Plan& p, const QList<bool>& made, const QString& reason) {
    SwapFailure failure{reason, undo(fullMoves(p), made), QString(), QString()};
    if (!failure.movedAway.isEmpty())
        return failure;
    try {
        putRecords(p, false);
    } catch (const SkvError& error) {
        failure.recordError = error.text();
        return failure;
    }
    try {
        syncAndRemoveJournal(p);
    } catch (const SkvError& error) {
        failure.journalError = error.text();
    }
    return failure;
}

QString journalStaysText(const QString& error) {
    return QStringLiteral("The swap's journal %1 could not be removed: %2\r\n\r\nRemove it by hand, or start %3 "
                          "again, which removes it. Until it is gone, Set as FS Active is refused.")
        .arg(shownPath(swapJournalPath()), error, program::title());
}

QString swapObstacleText(int number) {
    const int oldNumber = activeNumber();
    if (oldNumber == 0)
        return QStringLiteral("No category is FS active.");
    const QString def = defaultFolder();
    if (def.isEmpty())
        return QStringLiteral("The default aircraft is unknown. Let the default flight in fs2000.cfg name an "
                              "aircraft that is in AIRCRAFT, then start %1 again.")
            .arg(program::title());
    if (entryThere(swapJournalPath()))
        return QStringLiteral("The journal of an earlier swap, %1, is still there. Start %2 again: it plays the "
                              "journal out, or sets it aside and says why.")
            .arg(shownPath(swapJournalPath()), program::title());
    const QString storage = storageFolder(number);
    if (!fso().FolderExists(storage))
        return QStringLiteral("The category's folder %1 is missing.").arg(native(storage));
    const QString aircraft = fso().resolve(aircraftFolder());
    if (!fso().FolderExists(def) || fso().resolve(parentPath(def)) != aircraft)
        return QStringLiteral("The default aircraft's folder %1 is not in AIRCRAFT.").arg(native(def));
    const QString already = QStringLiteral("%1 already exists.");
    if (taken(below(storage, lastName(def))))
        return already.arg(native(below(storage, lastName(def))));
    if (!fso().FolderExists(converterFolder()))
        return QStringLiteral("%1 is missing.").arg(native(converterFolder()));
    if (taken(below(storage, kConverterFolderName)))
        return already.arg(native(below(storage, kConverterFolderName)));
    if (taken(tmpFolder()))
        return already.arg(native(tmpFolder())) +
               QStringLiteral(" The swap needs that name: put any aircraft folders in it back in their "
                              "category's folder, remove or rename it, then try again.");
    if (taken(storageFolder(oldNumber)))
        return already.arg(native(storageFolder(oldNumber))) +
               QStringLiteral(" It would become the folder of %1: move what it holds elsewhere or rename it, "
                              "then try again.")
                   .arg(rtrim(state().CatTable[oldNumber].Name));
    try {
        checkCatFileWritable(oldNumber);
    } catch (const SkvError& error) {
        return QStringLiteral("The category file cannot be written: ") + error.text();
    }
    return QString();
}

// ---- Replay

// How a cut-off swap left the folders: each carried folder moved or not, and how many renames were made.
struct Stage {
    bool plane = false;
    bool converter = false;
    int renames = 0;

    QList<bool> made() const { return {plane, converter, renames >= 1, renames >= 2, renames >= 3}; }
    bool nothingMade() const { return !plane && !converter && renames == 0; }
};

const QList<Stage> kStages = {{false, false, 0}, {true, false, 0}, {false, true, 0}, {true, true, 0},
                              {true, true, 1},   {true, true, 2},  {true, true, 3}};

enum class Seen { Nothing, Folder, Other };

// The places a stage is told by: the four top folders and, in each, the two carried folders.
struct Places {
    QStringList paths; // relative to the FS2000 folder
    QList<Seen> seen;
};

Places placesOf(const Plan& p) {
    Places places;
    for (const QString& top : {p.aircraft, p.tmp, p.storage, p.oldStorage})
        places.paths << top;
    for (const QString& top : {p.aircraft, p.tmp, p.storage, p.oldStorage})
        places.paths << below(top, p.plane) << below(top, p.converter);
    return places;
}

void look(Places& places) {
    for (const QString& path : places.paths) {
        const QString full = state().FsPath + path;
        places.seen.append(fso().FolderExists(full) ? Seen::Folder
                           : fso().FileExists(full) ? Seen::Other
                                                    : Seen::Nothing);
    }
}

// Which of the places hold a folder at a stage, in the order of placesOf.
QList<bool> expected(const Stage& s) {
    enum Top { Aircraft, Tmp, Storage, OldStorage };
    static const QList<QList<bool>> tops = {
        {true, false, true, false}, {false, true, true, false}, {true, true, false, false}, {true, false, false, true}};
    QList<bool> folders = tops[s.renames] + QList<bool>(8, false);
    const auto holds = [&folders](Top top, bool plane, bool converter) {
        folders[4 + 2 * top] = plane;
        folders[5 + 2 * top] = converter;
    };
    if (s.renames == 0) {
        holds(Aircraft, !s.plane, !s.converter);
        holds(Storage, s.plane, s.converter);
    } else if (s.renames == 1) {
        holds(Storage, true, true); // AIRCRAFT is tmp1 now, without them
    } else {
        holds(Aircraft, true, true); // the storage folder is AIRCRAFT now
    }
    return folders;
}

std::optional<Stage> stageOf(const Places& places) {
    for (const Stage& stage : kStages) {
        const QList<bool> folders = expected(stage);
        bool fits = true;
        for (qsizetype i = 0; i < folders.size() && fits; ++i)
            fits = places.seen[i] == (folders[i] ? Seen::Folder : Seen::Nothing);
        if (fits)
            return stage;
    }
    return std::nullopt;
}

QString foundText(const Places& places) {
    QStringList lines;
    for (qsizetype i = 0; i < places.paths.size(); ++i) {
        // A place inside a top folder that is not there says nothing more.
        if (i >= 4 && places.seen[(i - 4) / 2] != Seen::Folder)
            continue;
        const QString what = places.seen[i] == Seen::Folder  ? QStringLiteral("a folder")
                             : places.seen[i] == Seen::Other ? QStringLiteral("a file, not a folder")
                                                             : QStringLiteral("nothing");
        lines << QStringLiteral("    %1: %2").arg(shownPath(places.paths[i]), what);
    }
    return lines.join(CRLF);
}

QString movesText(const Plan& p) {
    QStringList lines;
    for (const Move& move : relativeMoves(p))
        lines << QStringLiteral("    %1 to %2").arg(shownPath(move.source), shownPath(move.destination));
    return lines.join(CRLF);
}

QString catName(const QVector<CatRec>& table, int number) {
    return rtrim(table.value(number).Name);
}

// Sets the journal aside beside itself under a free name; the sentence for the user about it.
QString setAside() {
    const QString journal = swapJournalPath();
    QString aside;
    for (int n = 1; n < 1000 && aside.isEmpty(); ++n)
        if (!entryThere(journal + QLatin1Char('.') + QString::number(n)))
            aside = journal + QLatin1Char('.') + QString::number(n);
    try {
        fso().RenameEntry(journal, aside);
    } catch (const SkvError& error) {
        return QStringLiteral("It could not be set aside (%1): rename or remove it by hand. Until it is gone, Set "
                              "as FS Active is refused.")
            .arg(error.text());
    }
    return QStringLiteral("The journal was set aside as %1.").arg(shownPath(aside));
}

bool journalSetAside = false; // by the replay under way

QString notPlayed(const QString& problem, const QString& toDo) {
    journalSetAside = true;
    return QStringLiteral("%1 found the swap journal %2 and did not play it out: %3.\r\n\r\nNothing was moved. "
                          "%4\r\n\r\n%5")
        .arg(program::title(), shownPath(swapJournalPath()), problem, setAside(), toDo);
}

QString lookByHand() {
    return QStringLiteral("If %1 ended while it made a category FS active, look in the FS2000 folder %2: AIRCRAFT "
                          "must hold FSFSCONV and the default aircraft, and a folder tmp1, if there is one, holds "
                          "aircraft of a category. Put such folders in place by hand.")
        .arg(program::title(), shownPath(state().FsPath));
}

QString completeAfter(const Plan& p, const QVector<CatRec>& table, const QString& when) {
    const QString name = catName(table, p.newNumber);
    bool written = false;
    try {
        written = putRecords(p, true);
    } catch (const SkvError& error) {
        return QStringLiteral("Making %1 FS active was cut off after its %2 move. Every folder is where it "
                              "belongs, but the category file could not be written: %3\r\n\r\n%4 tries again at "
                              "its next start.")
            .arg(name, when, error.text(), program::title());
    }
    const QString told = written ? QStringLiteral("Making %1 FS active was cut off after its %2 move.\r\n\r\n"
                                                  "It has now been completed: %1 is FS active.")
                                       .arg(name, when)
                                 : QString();
    try {
        syncAndRemoveJournal(p);
    } catch (const SkvError& error) {
        return (told.isEmpty() ? QStringLiteral("Making %1 FS active had gone through.").arg(name) : told) + CRLF +
               CRLF + journalStaysText(error.text());
    }
    return told;
}

QString play(const Plan& p, const Stage& stage, const QVector<CatRec>& table) {
    const QList<Move> moves = fullMoves(p);
    if (stage.renames == 3)
        return completeAfter(p, table, QStringLiteral("last"));
    if (stage.renames == 2) {
        // AIRCRAFT holds the new category already: the last move finishes the swap.
        try {
            RelocateFolder(moves[4].source, moves[4].destination);
        } catch (const SkvError& error) {
            return QStringLiteral("Making %1 FS active was cut off after its fourth move, and its last move, %2 "
                                  "to %3, failed: %4\r\n\r\n%5 tries again at its next start.")
                .arg(catName(table, p.newNumber), native(moves[4].source), native(moves[4].destination), error.text(),
                     program::title());
        }
        return completeAfter(p, table, QStringLiteral("fourth"));
    }
    if (stage.nothingMade()) {
        const SwapFailure failure = rollBack(p, stage.made(), QString());
        QString told = QStringLiteral("Making %1 FS active was cut off before its first move.\r\n\r\nNo folder had "
                                      "moved: %2 is still FS active.")
                           .arg(catName(table, p.newNumber), catName(table, p.oldNumber));
        if (!failure.recordError.isEmpty() || !failure.journalError.isEmpty())
            told += CRLF + CRLF + swapFailureText(failure);
        return told;
    }
    const SwapFailure failure = rollBack(p, stage.made(), QString());
    return QStringLiteral("Making %1 FS active was cut off.\r\n\r\n").arg(catName(table, p.newNumber)) +
           swapFailureText(failure);
}

QString replayJournal();

} // namespace

QByteArray encodeSwapJournal(const SwapJournal& journal) {
    QByteArray bytes = kJournalHead;
    bytes += "folder " + counted(journal.fsFolder) + '\n';
    bytes += "records " + QByteArray::number(journal.oldNumber) + ' ' + QByteArray::number(journal.newNumber) + '\n';
    for (const SwapJournal::Move& move : journal.moves)
        bytes += "move " + counted(move.source) + ' ' + counted(move.destination) + '\n';
    bytes += "end " + QByteArray::number(crc32(bytes), 16).rightJustified(8, '0') + '\n';
    return bytes;
}

bool decodeSwapJournal(const QByteArray& bytes, SwapJournal& journal) {
    JournalReader in(bytes);
    SwapJournal read;
    qint64 oldNumber = 0;
    qint64 newNumber = 0;
    if (!in.literal(kJournalHead) || !in.literal("folder ") || !in.name(read.fsFolder) || !in.literal("\n") ||
        !in.literal("records ") || !in.number(oldNumber) || !in.literal(" ") || !in.number(newNumber) ||
        !in.literal("\n"))
        return false;
    for (int i = 0; i < kMoveCount; ++i) {
        SwapJournal::Move move;
        if (!in.literal("move ") || !in.name(move.source) || !in.literal(" ") || !in.name(move.destination) ||
            !in.literal("\n"))
            return false;
        read.moves.append(move);
    }
    const qsizetype checked = in.at();
    quint32 sum = 0;
    if (!in.literal("end ") || !in.hex8(sum) || !in.literal("\n") || !in.atEnd() ||
        sum != crc32(QByteArrayView(bytes).first(checked)))
        return false;
    read.oldNumber = int(oldNumber);
    read.newNumber = int(newNumber);
    journal = read;
    return true;
}

QString swapFailureText(const SwapFailure& failure) {
    if (!failure.movedAway.isEmpty())
        return QStringLiteral("These folders could not be put back:") + CRLF + failure.movedAway.join(CRLF) + CRLF +
               CRLF + program::title() + QStringLiteral(" puts them back at its next start.");
    if (!failure.recordError.isEmpty())
        return QStringLiteral("Every folder was put back in its place, but the category file could not be "
                              "written: ") +
               failure.recordError + CRLF + CRLF + program::title() + QStringLiteral(" writes it at its next start.");
    if (!failure.journalError.isEmpty())
        return QStringLiteral("Every folder was put back in its place.") + CRLF + CRLF +
               journalStaysText(failure.journalError);
    return QStringLiteral("Every folder was put back in its place.");
}

QString journalLeftText(const SwapFailure& failure) {
    return journalStaysText(failure.journalError);
}

QString swapJournalPath() {
    return program::folder() + QLatin1Char('/') + kSwapJournalName;
}

void setSwapMoveHook(void (*hook)(int made)) {
    moveHook = hook;
}

Check fsActiveObstacle(int number) {
    const QString text = swapObstacleText(number);
    return text.isEmpty() ? Check{} : Check{Obstacle::SwapBlocked, text};
}

SwapFailure swapFsActive(int number) {
    Plan p;
    p.oldNumber = activeNumber();
    p.newNumber = number;
    // Each name as the disk spells it: the journal carries them byte for byte.
    p.aircraft = lastName(fso().resolve(aircraftFolder()));
    p.tmp = kSwapFolderName;
    p.storage = lastName(fso().resolve(storageFolder(number)));
    p.oldStorage = lastName(storageFolder(p.oldNumber));
    p.plane = lastName(fso().resolve(defaultFolder()));
    p.converter = lastName(fso().resolve(converterFolder()));
    try {
        // Never over a journal already there: that one is another swap's.
        fso().CreateLasting(swapJournalPath(), encodeSwapJournal(journalOf(p)));
    } catch (const SkvError& error) {
        return {error.text(), {}, {}, {}};
    }
    if (moveHook)
        moveHook(0);
    const QList<Move> moves = fullMoves(p);
    QList<bool> made(kMoveCount, false);
    for (int i = 0; i < kMoveCount; ++i) {
        try {
            RelocateFolder(moves[i].source, moves[i].destination);
        } catch (const SkvError& error) {
            return rollBack(p, made, error.text());
        }
        made[i] = true;
        if (moveHook)
            moveHook(i + 1);
    }
    try {
        putRecords(p, true);
    } catch (const SkvError& error) {
        return rollBack(p, made, error.text());
    }
    SwapFailure done;
    try {
        syncAndRemoveJournal(p);
    } catch (const SkvError& error) {
        done.journalError = error.text();
    }
    return done;
}

QString repairInterruptedSwap(bool* setAside) {
    journalSetAside = false;
    const QString text = replayJournal();
    if (setAside)
        *setAside = journalSetAside;
    return text;
}

namespace {

QString replayJournal() {
    const QString path = swapJournalPath();
    if (!entryThere(path))
        return QString();
    QByteArray bytes;
    try {
        bytes = fso().ReadBytes(path);
    } catch (const SkvError& error) {
        return notPlayed(QStringLiteral("it cannot be read (%1)").arg(error.text()), lookByHand());
    }
    SwapJournal journal;
    if (!decodeSwapJournal(bytes, journal))
        return notPlayed(QStringLiteral("it is cut off or damaged"), lookByHand());
    if (!sameFolder(journal.fsFolder, state().FsPath))
        return notPlayed(QStringLiteral("it belongs to the FS2000 folder %1, not to %2, which %3 uses now")
                             .arg(shownPath(journal.fsFolder), shownPath(state().FsPath), program::title()),
                         QStringLiteral("To have it played there, let %1 use %2 again, rename the journal back to "
                                        "%3 and start %1.")
                             .arg(program::title(), shownPath(journal.fsFolder), kSwapJournalName));
    const std::optional<Plan> plan = planOf(journal);
    if (!plan)
        return notPlayed(QStringLiteral("the moves it names are not those of a swap inside the FS2000 folder"),
                         lookByHand());
    QVector<CatRec> table;
    QString unreadable;
    try {
        table = readCategoryFile();
    } catch (const SkvError& error) {
        unreadable = error.text();
    }
    const int records = int(table.size()) - 1;
    if (plan->oldNumber > records || plan->newNumber > records)
        return notPlayed(QStringLiteral("it names the records %1 and %2, but %3")
                             .arg(plan->oldNumber)
                             .arg(plan->newNumber)
                             .arg(unreadable.isEmpty() ? QStringLiteral("SKV.DAT holds %1 records").arg(records)
                                                       : QStringLiteral("SKV.DAT cannot be read (%1)").arg(unreadable)),
                         lookByHand());
    Places places = placesOf(*plan);
    look(places);
    const std::optional<Stage> stage = stageOf(places);
    // SKV.DAT is written only after the last move: a swap it calls done left every folder moved.
    const bool recordsDone = recordsSay(table, *plan, true);
    if (!stage || (recordsDone && stage->renames != 3)) {
        const int active = recordsDone || !recordsSay(table, *plan, false) ? plan->newNumber : plan->oldNumber;
        return notPlayed(
            recordsDone && stage ? QStringLiteral("SKV.DAT says the swap went through, but the folders do not "
                                                  "stand as it leaves them")
                                 : QStringLiteral("the folders do not stand as its moves leave them"),
            QStringLiteral(
                "In the FS2000 folder %1:\r\n%2\r\n\r\nThe swap moves, in order:\r\n%3\r\n\r\nSKV.DAT names "
                "%4 FS active: put its aircraft in AIRCRAFT, with %5 and %6, and every other category's "
                "aircraft in its own folder, so that no folder tmp1 is left. Where that is so already, nothing "
                "needs doing.")
                .arg(shownPath(state().FsPath), foundText(places), movesText(*plan), catName(table, active),
                     shownName(plan->plane), shownName(plan->converter)));
    }
    return play(*plan, *stage, table);
}

} // namespace

} // namespace skv
