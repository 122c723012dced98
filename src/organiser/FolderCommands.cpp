/*
 * Carries out the category and aircraft commands on folders and SKV.DAT: creating, renaming and
 * deleting categories, moving aircraft folders between categories and into or out of the trash,
 * and listing the trash. Checks answer with a Check, acts let SkvError pass to the caller. Every
 * aircraft folder move goes through moveIntoUnlessThere, which leaves a folder where it is when
 * its name is taken at the destination.
 */
#include "FolderCommands.h"

#include "CatFile.h"
#include "CatFolders.h"
#include "Restore.h"
#include "flightsim/Readers.h"
#include "platform/DiskName.h"
#include "platform/Text.h"

#include <QDir>

namespace skv {
namespace {

constexpr int kTitleWidth = 50;
// Room for five aircraft per trashed folder to begin with; the table grows past that when needed.
constexpr int kRowsPerFolder = 5;

void moveEachInto(const QStringList& folders, const QString& destination) {
    for (const QString& folder : folders)
        moveIntoUnlessThere(folder, destination);
}

} // namespace

bool removeEmptiedFolder(const QString& folder) {
    // Files go first so that a folder holding only files, its label file among them, can be
    // removed.
    for (const FsEntry& file : fso().Files(folder))
        fso().DeleteFile(file.Path);
    return fso().RemoveEmptyFolder(folder);
}

bool moveIntoUnlessThere(const QString& folder, const QString& destination) {
    const QString target = destination + QLatin1Char('/') + lastName(folder);
    if (fso().FolderExists(target) || fso().FileExists(target))
        return false;
    // The trailing '/' makes RelocateFolder keep the folder's own name under destination.
    RelocateFolder(folder, destination + QLatin1Char('/'));
    return true;
}

int createCategory(const QString& name) {
    // The record comes first because its number names the storage folder.
    const int number = AddCat(name);
    CreateCatFolder(number);
    fso().CreateTextFile(labelFile(storageFolder(number), name));
    return number;
}

Check missingFolder(int number) {
    const QString folder = catFolder(number);
    if (fso().FolderExists(folder))
        return {};
    return {Obstacle::FolderMissing,
            QStringLiteral("The folder of the category \"%1\" is missing:\r\n%2\r\n\r\n"
                           "Put the folder back, or delete the category.")
                .arg(rtrim(catRecord(number).Name), shownName(QDir::toNativeSeparators(folder)))};
}

Check renameCategory(int number, const QString& name) {
    if (const Check missing = missingFolder(number); !missing.clear())
        return missing;
    CatRec record = catRecord(number);
    // fixedText fits the name to the 30-character field; the label file below is named after it
    // with the padding trimmed.
    record.Name = fixedText(name, kCatNameWidth);
    WriteCat(number, record);
    const QString folder = catFolder(number);
    // A folder without a label file simply gets its first one.
    fso().DeleteMatching(folder, QLatin1Char('*') + kLabelExtension);
    fso().CreateTextFile(labelFile(folder, rtrim(record.Name)));
    return {};
}

Check deleteObstacle(int number) {
    // FsActive is tested before the storage folder is looked at.
    if (catRecord(number).Active)
        return {Obstacle::FsActive, QString()};
    const QString folder = storageFolder(number);
    // A category whose storage folder is gone has nothing left to remove.
    if (fso().FolderExists(folder) && !IsFolderEmpty(folder))
        return {Obstacle::NotEmpty, QString()};
    return {};
}

Check deleteCategory(int number) {
    CatRec record = catRecord(number);
    const QString folder = storageFolder(number);
    const bool present = fso().FolderExists(folder);
    // Aircraft may have been moved in while the user was asked.
    if (present && !IsFolderEmpty(folder))
        return {Obstacle::NotEmpty, QString()};
    // kept is the record as it was, written back when the folder cannot be removed.
    const CatRec kept = record;
    record.Deleted = true;
    WriteCat(number, record);
    if (present && !removeEmptiedFolder(folder)) {
        // An aircraft folder came in at this very moment: the category stays as it was.
        WriteCat(number, kept);
        // removeEmptiedFolder has already deleted the label file with the other files, so it is
        // made again; a name that fails isPlainCatName gets none, as labelFile would throw.
        if (isPlainCatName(rtrim(kept.Name)))
            fso().CreateTextFile(labelFile(folder, rtrim(kept.Name)));
        return {Obstacle::NotEmpty, QString()};
    }
    return {};
}

int transferPlanes(const QVector<PlaneRec>& rows, int category) {
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].IsDefault)
            return i;
        // With the default aircraft at index 2, rows 0 and 1 are moved and 2 is returned.
        moveIntoUnlessThere(rows[i].Path, catFolder(category));
    }
    return -1;
}

void sendToTrash(const QStringList& folders) {
    const QString trash = trashFolder();
    if (!fso().FolderExists(trash))
        fso().CreateFolder(trash);
    moveEachInto(folders, trash);
}

Check restoreFromTrash(const QStringList& folders, int category) {
    if (const Check missing = missingFolder(category); !missing.clear())
        return missing;
    moveEachInto(folders, catFolder(category));
    return {};
}

TrashListing readTrash() {
    const QString trash = trashFolder();
    const QList<FsEntry> folders = fso().FolderExists(trash) ? fso().SubFolders(trash) : QList<FsEntry>();
    TrashListing listing;
    listing.folders = int(folders.size());
    if (folders.isEmpty())
        return listing;
    // Three trashed folders give 5 * 3 + 1 = 16 rows to begin with.
    listing.table = QVector<PlaneRec>(kRowsPerFolder * folders.size() + 1);
    int& k = listing.rows;
    QStringList titles;
    QStringList sims;
    for (const FsEntry& folder : folders) {
        GetPlaneName(folder.Path, titles, sims);
        // The last entry of titles gives no row.
        const int count = int(titles.size()) - 1;
        for (int i = 0; i < count; ++i) {
            // Past the initial room the table grows one row at a time.
            if (k >= listing.table.size())
                listing.table.resize(k + 1);
            PlaneRec& row = listing.table[k];
            row = PlaneRec{};
            row.Path = folder.Path;
            row.Title = cutText(titles[i], kTitleWidth);
            row.Linked = count > 1;
            ++k;
        }
    }
    return listing;
}

} // namespace skv
