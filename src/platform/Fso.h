#pragma once

#include "SkvError.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <dirent.h>
#include <functional>
#include <memory>

namespace skv {

// One entry of a folder listing: the name as the disk spells it, and the path built from the
// caller's own spelling of the folder followed by that name (no final separator).
struct FsEntry {
    QString Name;
    QString Path;
};

// A folder's files and sub-folders from one listing, and the folder's identity on the disk.
struct FsContents {
    QList<FsEntry> files;
    QList<FsEntry> folders;
    QPair<quint64, quint64> id; // device and inode
};

// The program's file-system object. Paths use '/'. Names ignore letter case as they do on the
// simulator's home platform: a component that does not exist as written is looked up in any case,
// and one that exists in no case is used as written. A path is tried as written first; the lookup in
// any case uses an index of the folder's names, kept until the folder changes, so its cost does not
// grow with the folder. Names are carried as DiskName.h describes and reach the disk byte for byte.
class Fso {
public:
    // Kinds of operation the fault hook can make fail.
    enum class Op { Exists, List, Read, Write, CreateFolder, DeleteFolder, MoveFolder, CopyFile, DeleteFile, Rename };

    // The path as the disk spells it, as far as it exists.
    QString resolve(const QString& path) const;
    // The file's path as the disk spells it, or empty text when no file of that name exists in any case.
    QString ExistingFile(const QString& path) const;

    bool FolderExists(const QString& path) const;
    bool FileExists(const QString& path) const;

    // Fails when the folder exists already or its parent is missing.
    void CreateFolder(const QString& path);
    // Deletes the folder with everything in it; fails when it does not exist.
    void DeleteFolder(const QString& path);
    // Removes the folder only when it is empty: false, and nothing removed, when something is in it.
    bool RemoveEmptyFolder(const QString& path);
    // A destination ending in '/' is an existing folder that receives the source under its own name;
    // any other destination is the folder's full new path, which must not exist yet. Never copies.
    void MoveFolder(const QString& source, const QString& destination);
    // Copies a file, replacing the destination.
    void CopyFile(const QString& source, const QString& destination);
    void DeleteFile(const QString& path);
    // Deletes every file of the folder whose name matches the wildcard pattern (any letter case);
    // returns how many were deleted.
    int DeleteMatching(const QString& folder, const QString& pattern);

    // Sub-folders and files, in a stable order (by name, ignoring case). Fail when the folder is missing.
    QList<FsEntry> SubFolders(const QString& folder) const;
    QList<FsEntry> Files(const QString& folder) const;
    // Both of the above from one listing, for a walk through many folders.
    FsContents Contents(const QString& folder) const;
    // A fingerprint of the folder's sub-folder names, from a listing that keeps none of them: the same
    // names give the same fingerprint, other names another one (but once in 2^64).
    quint64 SubFolderPrint(const QString& folder) const;
    // The same, from the sub-folders of a listing.
    static quint64 SubFolderPrint(const QList<FsEntry>& subFolders);

    // Only a regular file is read; anything else of that name is a file that cannot be read.
    QByteArray ReadBytes(const QString& path) const;
    // ExistingFile and ReadBytes in one: false, and nothing read, when no file of that name stands
    // there in any case (a folder of that name is no file).
    bool ReadExistingFile(const QString& path, QByteArray& bytes) const;
    // Reads the regular file standing at the path as written or, when nothing does, under the first name
    // in byte order that differs from it only in the letter case of ASCII letters (as the lookup in any
    // case finds it). False, and nothing read, for anything else: ReadExistingFile looks that one up and
    // reports what went wrong. Uses no state of the object and no test hook, so it may run on any thread;
    // adds the stats it made to `stats`.
    static bool ReadAsWritten(const QString& path, QByteArray& bytes, qint64& stats);
    // The whole file as Windows-1252 text.
    QString ReadAll(const QString& path) const;
    qint64 FileSize(const QString& path) const;

    // Creates (or empties) the file and writes the bytes.
    void WriteBytes(const QString& path, const QByteArray& bytes);
    // Writes bytes at an offset, creating the file when it is missing.
    void WriteBytesAt(const QString& path, qint64 offset, const QByteArray& bytes);
    // Creates (or empties) a text file holding the Windows-1252 form of the text.
    void CreateTextFile(const QString& path, const QString& text = QString());
    // Appends UTF-8 text; the file is created when missing, and closed again at once.
    void AppendUtf8(const QString& path, const QString& text);
    // Writes the bytes to a temporary file beside the path, then renames it to the path as written,
    // so a complete file stands there at every moment; a file whose name differs only in letter case
    // is removed after the rename.
    void ReplaceFile(const QString& path, const QByteArray& bytes);

    // Creates the file, which must not exist yet in any form (a link there is not followed), writes the
    // bytes and makes the file and its folder entry last on the disk. A file not written whole is removed.
    void CreateLasting(const QString& path, const QByteArray& bytes);
    // Makes what a file holds, or a folder's entries, last on the disk (one sync, counted in counts()).
    void SyncToDisk(const QString& path);
    // Gives whatever stands at the path (a link is not followed) a new name that must be free.
    void RenameEntry(const QString& path, const QString& newPath);

    // Test hook: the n-th call (from now, counting from 1) of the kind fails with the given error number.
    void failNth(Op op, int n, int number = 70);
    // Test hook: runs the action just before the n-th call of the kind (from now, counting from 1), as
    // another program changing the disk at that moment would.
    void beforeNth(Op op, int n, std::function<void()> action);
    void clearFaults();

    // How many folder listings, names read by them, and stats the object has made: tests read it to see
    // that a command's cost per folder does not grow with the folder.
    struct Counts {
        qint64 listings = 0;
        qint64 names = 0;
        qint64 stats = 0;
        qint64 syncs = 0;
    };
    Counts counts() const { return counts_; }
    // Contents of a folder that stands as written, without the object: it may run on any thread. It
    // looks no name up and consults no test hook; it counts into `counts`.
    static FsContents ContentsAsWritten(const QString& folder, Counts& counts);
    void resetCounts() { counts_ = {}; }
    // Stats made for the object elsewhere (ReadAsWritten).
    void addStats(qint64 stats) const { counts_.stats += stats; }

    struct Node;
    struct FolderIndex {
        qint64 mtimeNs = 0;
        QHash<QString, QByteArrayList> byFoldedName; // case-folded name -> the disk's names
    };

private:
    void check(Op op) const;
    bool armed(Op op) const;
    Node locate(const QByteArray& path) const;
    Node locate(const QString& path) const;
    Node existing(const QString& path, int notFoundNumber) const;
    QByteArray findInFolder(const Node& folder, const QByteArray& name, int* failure = nullptr) const;
    const FolderIndex& index(const Node& folder, int* failure = nullptr) const;
    Node folderOf(const Node& node) const;
    FsContents listing(const QString& folder) const;
    DIR* openListing(const QString& folder, Node& dir) const;
    void noteChange(const Node& folder, const QList<QPair<QByteArray, bool>>& changes) const;
    bool statPath(const QByteArray& path, Node& node) const;
    enum class Found { Nothing, Folder, File };
    Found openRegular(const QByteArray& diskPath, const QString& path, int& fd, qint64& size) const;
    void readAndClose(int fd, qint64 size, const QString& path, QByteArray& bytes) const;
    QByteArray readFile(const QString& path) const;

    struct Fault {
        int remaining = 0;
        int number = 0;
        std::function<void()> action; // runs instead of failing when set
    };
    mutable std::array<Fault, 10> faults_{};
    mutable Counts counts_;
    mutable QHash<QPair<quint64, quint64>, FolderIndex> indexes_; // by device and inode
};

// What the system said (an errno) as the program's error, the path shown after its text: every cause its
// own number and words. `missingNumber` is the number for a path that is not there.
SkvError systemError(int code, const QString& path, int missingNumber = err::PathNotFound);

// No file the program reads comes near this size; a larger one is a file that cannot be read, so a damaged
// or hostile file never takes the memory.
constexpr qint64 kLargestReadFile = qint64(16) << 20;
// The whole content of an open file, read into place; the errno of a failure (EFBIG past the limit above,
// before anything is kept), else 0. `size` is what the file's status says (0 when it says nothing); a
// file that grows meanwhile is taken as it was opened. Any thread may call it.
int readOpenFile(int fd, qint64 size, QByteArray& bytes);

// Folder path helpers for '/' paths.
QString parentPath(const QString& path);
QString lastName(const QString& path);

} // namespace skv
