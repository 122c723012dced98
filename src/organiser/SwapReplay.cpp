// At start-up: the journal a cut-off swap left is played out when it fits the folders, else set aside.
#include "CatSwap.h"

#include "CatFile.h"
#include "CatFolders.h"
#include "SwapPlan.h"
#include "platform/DiskName.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <QDir>

#include <sys/stat.h>

namespace skv {
namespace {

using namespace swapParts;

// Two spellings name one folder when the strings are equal or both stat to the same directory,
// same device and inode. A path that cannot be stat'd matches only its own string.
bool sameFolder(const QString& a, const QString& b) {
    if (a == b)
        return true;
    struct stat first {};
    struct stat second {};
    return ::stat(toDiskName(a).constData(), &first) == 0 && ::stat(toDiskName(b).constData(), &second) == 0 &&
           S_ISDIR(first.st_mode) && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// How a cut-off swap left the folders: each carried folder moved or not, and how many renames were made.
struct Stage {
    bool plane = false;
    bool converter = false;
    int renames = 0;

    // The five flags in the order of the moves: the two carried ones, then the three renames. E.g.
    // renames 2 gives {true, true, true, true, false}.
    QList<bool> made() const { return {plane, converter, renames >= 1, renames >= 2, renames >= 3}; }
    bool nothingMade() const { return !plane && !converter && renames == 0; }
};

// These are the states a cut-off swap can leave: either carried move alone or both, and renames
// only after both carried moves. Their folder patterns all differ, so at most one stage fits.
const QList<Stage> kStages = {{false, false, 0}, {true, false, 0}, {false, true, 0}, {true, true, 0},
                              {true, true, 1},   {true, true, 2},  {true, true, 3}};

enum class Seen { Nothing, Folder, Other };

// The places a stage is told by: the four top folders and, in each, the two carried folders.
struct Places {
    QStringList paths; // relative to the FS2000 folder
    QList<Seen> seen;
};

// The four top folders come first, then two places inside each top, plane before converter.
// expected and foundText rely on this: top t's places are 4 + 2*t and 5 + 2*t.
Places placesOf(const Plan& p) {
    Places places;
    for (const QString& top : {p.aircraft, p.tmp, p.storage, p.oldStorage})
        places.paths << top;
    for (const QString& top : {p.aircraft, p.tmp, p.storage, p.oldStorage})
        places.paths << below(top, p.plane) << below(top, p.converter);
    return places;
}

// Appends one Seen per path, so it must run once on a fresh Places for seen to line up with paths.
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
    // Top folders present after 0, 1, 2 and 3 renames: AIRCRAFT and storage; then tmp1 and
    // storage; then AIRCRAFT and tmp1; then AIRCRAFT and the old storage folder.
    static const QList<QList<bool>> tops = {
        {true, false, true, false}, {false, true, true, false}, {true, true, false, false}, {true, false, false, true}};
    // Starts with nothing inside any top. E.g. stage {true, false, 0} then has AIRCRAFT holding
    // only FSFSCONV and the storage folder holding only the default aircraft.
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

// A stage fits only when every place matches exactly: a folder where one is expected and nothing
// elsewhere. A file in any place, or a stray folder, leaves no stage.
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
    // A place from 4 on lies inside top folder (i - 4) / 2; e.g. place 7 lies inside tmp1.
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

// QVector::value gives a default record for a number outside the table, so the name comes out
// empty instead of failing.
QString catName(const QVector<CatRec>& table, int number) {
    return rtrim(table.value(number).Name);
}

// Sets the journal aside beside itself under a free name; the sentence for the user about it.
QString setAside() {
    // Takes the first of journal.1 to journal.999 that names no entry of any kind. Whether the
    // rename worked reaches the caller only through the sentence.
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

// Cleared by repairInterruptedSwap before each replay. Set by notPlayed whether or not the rename
// then succeeds.
bool journalSetAside = false; // by the replay under way

// setAside runs while the message is built, so the rename has happened by the time the text
// returns.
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

// Reached when every folder stands as after the last move. If SKV.DAT already names the new
// category, putRecords writes nothing and the text stays empty. A failed write returns before the
// journal is touched, so the next start retries.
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
    // The journal goes only after the records are right; a crash here leaves a journal that the
    // next start completes.
    try {
        syncAndRemoveJournal(p);
    } catch (const SkvError& error) {
        return QStringLiteral("%1\r\n\r\n%2")
            .arg(told.isEmpty() ? QStringLiteral("Making %1 FS active had gone through.").arg(name) : told,
                 journalStaysText(error.text()));
    }
    return told;
}

// From two renames on the swap is finished forward; earlier stages are undone through rollBack
// with the moves made so far.
QString play(const Plan& p, const Stage& stage, const QVector<CatRec>& table) {
    const QList<Move> moves = fullMoves(p);
    if (stage.renames == 3)
        return completeAfter(p, table, QStringLiteral("last"));
    if (stage.renames == 2) {
        // AIRCRAFT holds the new category already: the last move finishes the swap.
        try {
            // A failed last move keeps the journal, so the next start finds stage 2 again and
            // retries.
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
        // There is nothing to undo, but rollBack still puts the records back and removes the
        // journal. Its text is added only when one of those failed.
        const SwapFailure failure = rollBack(p, stage.made(), QString());
        QString told = QStringLiteral("Making %1 FS active was cut off before its first move.\r\n\r\nNo folder had "
                                      "moved: %2 is still FS active.")
                           .arg(catName(table, p.newNumber), catName(table, p.oldNumber));
        if (!failure.recordError.isEmpty() || !failure.journalError.isEmpty())
            told = QStringLiteral("%1\r\n\r\n%2").arg(told, swapFailureText(failure));
        return told;
    }
    // E.g. stage {true, true, 1} gives made {true, true, true, false, false}: the rename and both
    // carried moves are undone.
    const SwapFailure failure = rollBack(p, stage.made(), QString());
    return QStringLiteral("Making %1 FS active was cut off.\r\n\r\n%2")
        .arg(catName(table, p.newNumber), swapFailureText(failure));
}

// An empty text means there was no journal. Every refusal below goes through notPlayed.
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
    // A failed read is not fatal here. The table stays empty, records becomes -1, and the check
    // below refuses any record number of 0 or more.
    QVector<CatRec> table;
    QString unreadable;
    try {
        table = readCategoryFile();
    } catch (const SkvError& error) {
        unreadable = error.text();
    }
    // Record numbers index the table directly; e.g. six entries allow numbers up to 5.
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
    // Refused when no stage fits, or when SKV.DAT calls the swap done but not every move was made.
    if (!stage || (recordsDone && stage->renames != 3)) {
        // The advice names the old category only when SKV.DAT still stands as before the swap;
        // otherwise it names the new one.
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

// The flag is cleared first, so an earlier call's result cannot leak. setAside may be null.
QString repairInterruptedSwap(bool* setAside) {
    journalSetAside = false;
    const QString text = replayJournal();
    if (setAside)
        *setAside = journalSetAside;
    return text;
}

} // namespace skv
