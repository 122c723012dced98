/*
 * Makes a category FS active through five folder moves whose journal is written before the first,
 * and undoes the moves made when a move or a record write fails. swapFsActive builds a Plan of
 * bare folder names, writes the journal, runs fullMoves in order, rewrites the two records, then
 * syncs and deletes the journal; rollBack reverses the made moves and puts the records back only
 * when every folder came back. relativeMoves is the single list of moves: planOf accepts a journal
 * only when relativeMoves of the Plan it rebuilds gives back the journal's moves exactly. The
 * record, sync and text steps are shared with the start-up replay.
 */
#include "CatSwap.h"

#include "CatFile.h"
#include "CatFolders.h"
#include "SwapPlan.h"
#include "flightsim/FsNames.h"
#include "platform/DiskName.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>

namespace skv {
namespace swapParts {
namespace {

// Null unless setSwapMoveHook set it; called with 0 once the journal exists and with the count of
// moves made after each move.
void (*moveHook)(int) = nullptr;

// ---- The swap's own steps

SwapJournal journalOf(const Plan& p) {
    SwapJournal journal{state().FsPath, p.oldNumber, p.newNumber, {}};
    for (const Move& move : relativeMoves(p))
        journal.moves.append({move.source, move.destination});
    return journal;
}

// A name read from a journal must be a single entry: ".", ".." or a '/' would let a move point
// somewhere other than the one folder below FsPath that it names.
bool isOneName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString tmpFolder() {
    return state().FsPath + kSwapFolderName;
}

QString defaultFolder() {
    return state().DefPlanePath;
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

// SKV.DAT takes a write: the old FS active record is written again as it stands.
void checkCatFileWritable(int oldNumber) {
    // Record n starts at (n - 1) * 34 bytes, e.g. byte 68 for record 3; oldNumber is at least 1
    // here, as swapObstacleText returns before this when no category is FS active.
    const qint64 offset = qint64(oldNumber - 1) * kCatRecordSize;
    fso().WriteBytesAt(catFilePath(), offset, fso().ReadBytes(catFilePath()).mid(offset, kCatRecordSize));
}

// Puts back the moves made, last one first. A renamed folder that cannot be put back holds the earlier
// renames and carried folders where they are; a carried one holds nothing back. Returns the folders left
// away.
QStringList undo(const QList<Move>& moves, const QList<bool>& made) {
    QStringList movedAway;
    // Set once a rename fails to go back: each earlier move's way back needs the names the later
    // renames would free, so from then on made moves are only listed. With moves 0 to 3 made and
    // the undo of move 3 failing, all four are listed and none tried. A carried folder that fails
    // leaves it false, so the other is still tried.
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
        movedAway.append(QStringLiteral("%1 is now %2").arg(native(move.source), native(move.destination)));
    }
    return movedAway;
}

QString swapObstacleText(int number) {
    // The checks run in a fixed order and the first that fails gives the text; the 0 test comes
    // first because later checks use the storage folder and the record of oldNumber.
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
    // AIRCRAFT and the default aircraft's parent are both resolved before the compare, so two
    // spellings of the same folder count as one.
    const QString aircraft = fso().resolve(aircraftFolder());
    if (!fso().FolderExists(def) || fso().resolve(parentPath(def)) != aircraft)
        return QStringLiteral("The default aircraft's folder %1 is not in AIRCRAFT.").arg(native(def));
    const QString already = QStringLiteral("%1 already exists.");
    // The default aircraft and the converter folder are carried into the storage folder under
    // their own names, so neither name may be there yet.
    if (taken(below(storage, lastName(def))))
        return already.arg(native(below(storage, lastName(def))));
    if (!fso().FolderExists(converterFolder()))
        return QStringLiteral("%1 is missing.").arg(native(converterFolder()));
    if (taken(below(storage, kConverterFolderName)))
        return already.arg(native(below(storage, kConverterFolderName)));
    // Move 2 renames AIRCRAFT to tmp1 and move 4 renames tmp1 to the old category's storage
    // folder, so both names must be free.
    if (taken(tmpFolder()))
        return QStringLiteral("%1 already exists. The swap needs that name: put any aircraft folders in it back in "
                              "their category's folder, remove or rename it, then try again.")
            .arg(native(tmpFolder()));
    if (taken(storageFolder(oldNumber)))
        return QStringLiteral("%1 already exists. It would become the folder of %2: move what it holds elsewhere or "
                              "rename it, then try again.")
            .arg(native(storageFolder(oldNumber)), rtrim(state().CatTable[oldNumber].Name));
    try {
        checkCatFileWritable(oldNumber);
    } catch (const SkvError& error) {
        return QStringLiteral("The category file cannot be written: %1").arg(error.text());
    }
    return QString();
}

} // namespace

// ---- The swap's shape

QString below(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name;
}

// The five moves, relative to FsPath, in the order they are made: for category 3 taking over from
// category 1 they are AIRCRAFT/<plane> to SKV03/<plane>, AIRCRAFT/<converter> to
// SKV03/<converter>, AIRCRAFT to tmp1, SKV03 to AIRCRAFT and tmp1 to SKV01. Only the first two are
// marked carried, which undo relies on.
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

// Rebuilds a Plan only from a journal whose five moves relativeMoves would give again; anything
// else gives nullopt.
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
    // A move 0 source of AIRCRAFT/X/Y gives plane X/Y, which isOneName then refuses.
    p.plane = m[0].source.mid(inAircraft.size());
    p.converter = m[1].source.mid(inAircraft.size());
    for (const QString& name : {p.aircraft, p.tmp, p.storage, p.oldStorage, p.plane, p.converter})
        if (!isOneName(name))
            return std::nullopt;
    // The fixed names need only match without case, but the two storage names must be the folders
    // of the journal's own two numbers.
    if (!sameName(p.aircraft, kAircraftFolderName) || !sameName(p.tmp, kSwapFolderName) ||
        !sameName(p.converter, kConverterFolderName) || sameName(p.plane, p.converter) ||
        !sameName(p.storage, lastName(storageFolder(p.newNumber))) ||
        !sameName(p.oldStorage, lastName(storageFolder(p.oldNumber))))
        return std::nullopt;
    // The checks above leave the destinations of moves 0 and 1 and the exact spelling of each path
    // open, so the rebuilt moves are compared with the journal's exactly, case included.
    const QList<Move> shape = relativeMoves(p);
    for (int i = 0; i < kMoveCount; ++i)
        if (shape[i].source != m[i].source || shape[i].destination != m[i].destination)
            return std::nullopt;
    return p;
}

// ---- Steps the replay takes too

QString native(const QString& path) {
    // A path under FsPath is shown relative to it with native separators, e.g. FsPath followed by
    // SKV03/X becomes SKV03\X on Windows.
    const QString& fsPath = state().FsPath;
    return shownName(QDir::toNativeSeparators(path.startsWith(fsPath) ? path.mid(fsPath.size()) : path));
}

QString shownPath(const QString& path) {
    return shownName(QDir::toNativeSeparators(path));
}

bool entryThere(const QString& path) {
    // isSymLink also counts a link whose target is gone, which exists() reports as absent.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool recordsSay(const QVector<CatRec>& table, const Plan& p, bool swapped) {
    return table.value(p.oldNumber).Active == !swapped && table.value(p.newNumber).Active == swapped;
}

bool putRecords(const Plan& p, bool swapped) {
    // Reads SKV.DAT afresh rather than CatTable, and returns false, writing nothing, when both
    // records already say so; the other fields keep what the file holds.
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

void syncAndRemoveJournal(const Plan& p) {
    const QString& fs = state().FsPath;
    // Everything the swap touched is synced before the journal goes: FsPath, whichever of the four
    // folders exist now (tmp1 is gone after a completed swap), and SKV.DAT.
    fso().SyncToDisk(fs);
    for (const QString& name : {p.aircraft, p.tmp, p.storage, p.oldStorage})
        if (fso().FolderExists(fs + name))
            fso().SyncToDisk(fs + name);
    fso().SyncToDisk(catFilePath());
    fso().DeleteFile(swapJournalPath());
}

SwapFailure rollBack(const Plan& p, const QList<bool>& made, const QString& reason) {
    // The records are put back only when every folder came back; otherwise the journal stays for
    // the next start, and a failed record write keeps it too.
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

} // namespace swapParts

using namespace swapParts;

QString swapFailureText(const SwapFailure& failure) {
    // Only the most serious leftover is told: folders away first, then records, then the journal.
    if (!failure.movedAway.isEmpty())
        return QStringLiteral("These folders could not be put back:\r\n%1\r\n\r\n%2 puts them back at its next start.")
            .arg(failure.movedAway.join(CRLF), program::title());
    if (!failure.recordError.isEmpty())
        return QStringLiteral("Every folder was put back in its place, but the category file could not be written: "
                              "%1\r\n\r\n%2 writes it at its next start.")
            .arg(failure.recordError, program::title());
    if (!failure.journalError.isEmpty())
        return QStringLiteral("Every folder was put back in its place.\r\n\r\n%1")
            .arg(journalStaysText(failure.journalError));
    return QStringLiteral("Every folder was put back in its place.");
}

QString journalLeftText(const SwapFailure& failure) {
    return journalStaysText(failure.journalError);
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
    // The old storage folder does not exist yet, so its name cannot be resolved.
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
    // made tells rollBack which moves to reverse; a move that failed is not marked, as it did not
    // happen.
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
    // Records are written only after all five moves, and a failure here undoes all five.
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

} // namespace skv
