#include "CatSwap.h"

#include "CatFile.h"
#include "CatFolders.h"
#include "flightsim/FsNames.h"
#include "platform/DiskName.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <unistd.h>

namespace skv {
namespace {

const QString kJournalHead = QStringLiteral("SKVSWAP 1");

// A carried move takes a folder out of AIRCRAFT into the storage folder; the others rename the three
// top folders in a chain, each needing the one after it undone first.
struct Move {
    QString source;
    QString destination;
    bool carried = false;
};

struct Journal {
    int oldNumber = 0;
    int newNumber = 0;
    QList<Move> moves;
};

void (*moveHook)(int) = nullptr;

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

QList<Move> swapMoves(int number, int oldNumber) {
    const QString storage = storageFolder(number);
    return {{defaultFolder(), storage + QLatin1Char('/') + lastName(defaultFolder()), true},
            {converterFolder(), storage + QLatin1Char('/') + kConverterFolderName, true},
            {aircraftFolder(), tmpFolder()},
            {storage, aircraftFolder()},
            {tmpFolder(), storageFolder(oldNumber)}};
}

// SKV.DAT takes a write: the old FS active record is written again as it stands.
void checkCatFileWritable(int oldNumber) {
    const qint64 offset = qint64(oldNumber - 1) * kCatRecordSize;
    fso().WriteBytesAt(catFilePath(), offset, fso().ReadBytes(catFilePath()).mid(offset, kCatRecordSize));
}

void syncToDisk(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0)
        throw SkvError(err::PathFileAccess,
                       QStringLiteral("Path/File access error: ") + shownName(QDir::toNativeSeparators(path)));
}

void writeJournal(const Journal& journal) {
    QStringList lines{kJournalHead, QString::number(journal.oldNumber), QString::number(journal.newNumber)};
    for (const Move& move : journal.moves)
        lines << (move.carried ? QStringLiteral("carried") : QStringLiteral("renamed")) << move.source
              << move.destination;
    fso().WriteBytes(swapJournalPath(), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    syncToDisk(swapJournalPath());
}

Journal readJournal() {
    const QStringList lines = QString::fromUtf8(fso().ReadBytes(swapJournalPath())).split(QLatin1Char('\n'));
    Journal journal;
    if (lines.value(0) != kJournalHead)
        throw SkvError(err::PathFileAccess, QStringLiteral("Unreadable swap journal"));
    journal.oldNumber = lines.value(1).toInt();
    journal.newNumber = lines.value(2).toInt();
    for (int i = 3; i + 2 < lines.size(); i += 3)
        journal.moves.append({lines[i + 1], lines[i + 2], lines[i] == QLatin1String("carried")});
    return journal;
}

void removeJournal() {
    if (fso().FileExists(swapJournalPath()))
        fso().DeleteFile(swapJournalPath());
}

void writeRecords(int oldNumber, int newNumber, bool swapped) {
    CatRec oldRecord = readCategoryFile().value(oldNumber);
    CatRec newRecord = readCategoryFile().value(newNumber);
    oldRecord.Active = !swapped;
    newRecord.Active = swapped;
    writeCatRecord(oldNumber, oldRecord);
    writeCatRecord(newNumber, newRecord);
}

bool isMade(const Move& move) {
    return !fso().FolderExists(move.source) && fso().FolderExists(move.destination);
}

// How many moves of the journal were made. Each move's destination was free before the swap, so the
// last move whose folder stands at its destination and no longer at its source tells.
int movesMade(const QList<Move>& moves) {
    for (qsizetype i = moves.size(); i > 0; --i)
        if (isMade(moves[i - 1]))
            return int(i);
    return 0;
}

// Puts back the first `made` moves, last one first. A renamed folder that cannot be put back holds the
// earlier renames and carried folders where they are; a carried one holds nothing back. Returns the
// folders left away.
QStringList undo(const QList<Move>& moves, int made) {
    QStringList movedAway;
    bool chainHeld = false;
    for (int i = made - 1; i >= 0; --i) {
        const Move& move = moves[i];
        if (chainHeld || !isMade(move)) {
            if (chainHeld)
                movedAway.append(native(move.source) + QStringLiteral(" is now ") + native(move.destination));
            continue;
        }
        try {
            RelocateFolder(move.destination, move.source);
        } catch (const SkvError&) {
            movedAway.append(native(move.source) + QStringLiteral(" is now ") + native(move.destination));
            chainHeld = chainHeld || !move.carried;
        }
    }
    return movedAway;
}

// Undoes the moves and puts the records back; the journal goes only when everything is back.
SwapFailure rollBack(const Journal& journal, int made, const QString& reason) {
    SwapFailure failure{reason, undo(journal.moves, made), QString()};
    if (!failure.movedAway.isEmpty())
        return failure;
    try {
        writeRecords(journal.oldNumber, journal.newNumber, false);
        removeJournal();
    } catch (const SkvError& error) {
        failure.recordError = error.text();
    }
    return failure;
}

QString swapObstacleText(int number) {
    const int oldNumber = activeNumber();
    if (oldNumber == 0)
        return QStringLiteral("No category is FS active.");
    const QString def = defaultFolder();
    if (def.isEmpty())
        return QStringLiteral("The default aircraft is unknown. Let the default flight in fs2000.cfg name an "
                              "aircraft that is in AIRCRAFT, then start ") +
               program::title() + QStringLiteral(" again.");
    const QString storage = storageFolder(number);
    if (!fso().FolderExists(storage))
        return QStringLiteral("The category's folder ") + native(storage) + QStringLiteral(" is missing.");
    const QString aircraft = fso().resolve(aircraftFolder());
    if (!fso().FolderExists(def) || fso().resolve(parentPath(def)) != aircraft)
        return QStringLiteral("The default aircraft's folder ") + native(def) + QStringLiteral(" is not in AIRCRAFT.");
    if (taken(storage + QLatin1Char('/') + lastName(def)))
        return native(storage + QLatin1Char('/') + lastName(def)) + QStringLiteral(" already exists.");
    if (!fso().FolderExists(converterFolder()))
        return native(converterFolder()) + QStringLiteral(" is missing.");
    for (const QString& path :
         {storage + QLatin1Char('/') + kConverterFolderName, tmpFolder(), storageFolder(oldNumber)})
        if (taken(path))
            return native(path) + QStringLiteral(" already exists.");
    if (fso().FileExists(swapJournalPath()))
        return shownName(QDir::toNativeSeparators(swapJournalPath())) + QStringLiteral(" already exists.");
    try {
        checkCatFileWritable(oldNumber);
    } catch (const SkvError& error) {
        return QStringLiteral("The category file cannot be written: ") + error.text();
    }
    return QString();
}

} // namespace

QString swapFailureText(const SwapFailure& failure) {
    if (!failure.movedAway.isEmpty())
        return QStringLiteral("These folders could not be put back:") + CRLF + failure.movedAway.join(CRLF) + CRLF +
               CRLF + program::title() + QStringLiteral(" puts them back at its next start.");
    if (!failure.recordError.isEmpty())
        return QStringLiteral("Every folder was put back in its place, but the category file could not be "
                              "written: ") +
               failure.recordError + CRLF + CRLF + program::title() + QStringLiteral(" writes it at its next start.");
    return QStringLiteral("Every folder was put back in its place.");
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
    Journal journal{activeNumber(), number, {}};
    for (const Move& move : swapMoves(number, journal.oldNumber))
        journal.moves.append({fso().resolve(move.source), move.destination, move.carried});
    try {
        writeJournal(journal);
    } catch (const SkvError& error) {
        return rollBack(journal, 0, error.text());
    }
    if (moveHook)
        moveHook(0);
    for (int i = 0; i < journal.moves.size(); ++i) {
        Move& move = journal.moves[i];
        try {
            RelocateFolder(move.source, move.destination);
        } catch (const SkvError& error) {
            return rollBack(journal, i, error.text());
        }
        move.destination = fso().resolve(move.destination);
        if (moveHook)
            moveHook(i + 1);
    }
    try {
        writeRecords(journal.oldNumber, number, true);
    } catch (const SkvError& error) {
        return rollBack(journal, int(journal.moves.size()), error.text());
    }
    try {
        removeJournal();
    } catch (const SkvError&) {
        // The next start finds every move made and writes the same records again.
    }
    return {};
}

QString repairInterruptedSwap() {
    if (!QFileInfo::exists(swapJournalPath()))
        return QString();
    const Journal journal = readJournal();
    const int made = movesMade(journal.moves);
    const QString name = rtrim(readCategoryFile().value(journal.newNumber).Name);
    if (made == journal.moves.size()) {
        writeRecords(journal.oldNumber, journal.newNumber, true);
        removeJournal();
        return QStringLiteral("Making ") + name + QStringLiteral(" FS active was cut off after its last move.") + CRLF +
               CRLF + QStringLiteral("It has now been completed: ") + name + QStringLiteral(" is FS active.");
    }
    const SwapFailure failure = rollBack(journal, made, QString());
    return QStringLiteral("Making ") + name + QStringLiteral(" FS active was cut off.") + CRLF + CRLF +
           swapFailureText(failure);
}

} // namespace skv
