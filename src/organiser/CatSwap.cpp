#include "CatSwap.h"

#include "CatFile.h"
#include "CatFolders.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <QDir>
#include <QList>

namespace skv {
namespace {

struct Move {
    QString source;
    QString destination;
};

QString aircraftFolder() {
    return state().FsPath + QStringLiteral("AIRCRAFT");
}

QString tmpFolder() {
    return state().FsPath + QStringLiteral("tmp1");
}

QString defaultFolder() {
    return state().DefPlanePath;
}

// A path below the FS2000 folder as the user reads it: from there on, with the platform's separators.
QString native(const QString& path) {
    const QString& fsPath = state().FsPath;
    return QDir::toNativeSeparators(path.startsWith(fsPath) ? path.mid(fsPath.size()) : path);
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
    const QString storage = StorageFolder(number);
    QList<Move> moves;
    if (!defaultFolder().isEmpty())
        moves.append({defaultFolder(), storage + QLatin1Char('/') + lastName(defaultFolder())});
    moves.append({aircraftFolder() + QStringLiteral("/FSFSCONV"), storage + QStringLiteral("/FSFSCONV")});
    moves.append({aircraftFolder(), tmpFolder()});
    moves.append({storage, aircraftFolder()});
    moves.append({tmpFolder(), StorageFolder(oldNumber)});
    return moves;
}

// Puts back the folders of the moves made, last one first. Each entry holds where the folder was and
// where it is now, both as the disk spells them.
void undo(const QList<Move>& made, const SkvError& failure) {
    for (qsizetype i = made.size() - 1; i >= 0; --i) {
        try {
            fso().MoveFolder(made[i].destination, made[i].source);
        } catch (const SkvError& error) {
            throw SkvError(error.number(), failure.text() + QStringLiteral("; putting back ") +
                                               native(made[i].destination) + QStringLiteral(" failed: ") +
                                               error.text());
        }
    }
}

} // namespace

QString FsActiveObstacle(int number) {
    const int oldNumber = activeNumber();
    if (oldNumber == 0)
        return QStringLiteral("No category is FS active.");
    const QString storage = StorageFolder(number);
    if (!fso().FolderExists(storage))
        return QStringLiteral("The category's folder ") + native(storage) + QStringLiteral(" is missing.");
    const QString aircraft = fso().resolve(aircraftFolder());
    const QString def = defaultFolder();
    if (!def.isEmpty()) {
        if (!fso().FolderExists(def) || fso().resolve(parentPath(def)) != aircraft)
            return QStringLiteral("The default aircraft's folder ") + native(def) +
                   QStringLiteral(" is not in AIRCRAFT.");
        if (taken(storage + QLatin1Char('/') + lastName(def)))
            return native(storage + QLatin1Char('/') + lastName(def)) + QStringLiteral(" already exists.");
    }
    if (!fso().FolderExists(aircraftFolder() + QStringLiteral("/FSFSCONV")))
        return native(aircraftFolder() + QStringLiteral("/FSFSCONV")) + QStringLiteral(" is missing.");
    for (const QString& path : {storage + QStringLiteral("/FSFSCONV"), tmpFolder(), StorageFolder(oldNumber)})
        if (taken(path))
            return native(path) + QStringLiteral(" already exists.");
    return QString();
}

QString SwapFsActive(int number) {
    const int oldNumber = activeNumber();
    QList<Move> made;
    for (const Move& move : swapMoves(number, oldNumber)) {
        const QString from = fso().resolve(move.source);
        try {
            RelocateFolder(move.source, move.destination);
        } catch (const SkvError& error) {
            undo(made, error);
            return error.text();
        }
        made.append({from, fso().resolve(move.destination)});
    }
    CatRec oldRecord = catRecord(oldNumber);
    oldRecord.Active = false;
    CatRec record = catRecord(number);
    record.Active = true;
    WriteCat(oldNumber, oldRecord);
    WriteCat(number, record);
    return QString();
}

} // namespace skv
