#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

namespace skv::test {

// A temporary FS2000 folder to build fixtures in. Relative paths use '/'.
class FsTree {
public:
    FsTree();

    // The FS2000 folder, ending in '/'.
    QString fsPath() const;
    QString path(const QString& relative) const;

    void createDir(const QString& relative) const;
    // Creates the parent folders as needed.
    void createFile(const QString& relative, const QByteArray& content = QByteArray()) const;
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;

    // An aircraft folder with an aircraft.cfg of one "[FLTSIM.n]" section per (title, sim), CRLF line ends.
    void addAircraft(const QString& relative, const QList<QPair<QString, QString>>& aircraft) const;

    // FS2000.exe, fs2000.cfg naming FLIGHTS\OTHER\FS2000, that flight flying "Cessna Skylane 182S",
    // AIRCRAFT/FSFSCONV, and the aircraft folders c182 (the default), b737 and a folder of three liveries.
    void makeStandard() const;

    // Every folder below the FS2000 folder, by name, counted wherever it stands.
    QMap<QString, int> folderCounts() const;

private:
    QTemporaryDir dir_;
};

// A path of bytes below the folder, as the disk holds it: the folder's name encoded, then `relative` as given.
QByteArray diskPath(const QString& folder, const QByteArray& relative);

// A file under a path of bytes, which need not be UTF-8, created or emptied first.
void writeRaw(const QByteArray& path, const QByteArray& content = QByteArray());

} // namespace skv::test
