/*
 * Builds a throwaway simulator folder for tests inside a temporary directory: every path is that
 * directory, then "FS2000/", then the relative part, and all helpers build their paths through
 * path(). makeStandard lays down a fixed set of program, settings, flight and aircraft files, and
 * addAircraft writes their config text with CRLF line ends. folderCounts tallies the folders by
 * name. The free functions diskPath and writeRaw work on byte paths with POSIX calls, so file
 * names need not be valid text.
 */
#include "FsTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace skv::test {

// The FS2000 folder is made at once, so fsPath() names an existing folder before any file is
// created.
FsTree::FsTree() {
    QDir(dir_.path()).mkpath(QStringLiteral("FS2000"));
}

QString FsTree::fsPath() const {
    return dir_.path() + QStringLiteral("/FS2000/");
}

QString FsTree::path(const QString& relative) const {
    return fsPath() + relative;
}

void FsTree::createDir(const QString& relative) const {
    QDir().mkpath(path(relative));
}

void FsTree::createFile(const QString& relative, const QByteArray& content) const {
    const QString full = path(relative);
    // Parent folders are made first, so "a/b/c.txt" works without an earlier createDir.
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray FsTree::read(const QString& relative) const {
    QFile file(path(relative));
    // A missing or unreadable file reads as an empty array, just as an empty file does.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool FsTree::exists(const QString& relative) const {
    return QFileInfo::exists(path(relative));
}

void FsTree::addAircraft(const QString& relative, const QList<QPair<QString, QString>>& aircraft) const {
    QByteArray cfg = "[VERSION]\r\nmajor=1\r\n\r\n";
    int n = 0;
    for (const auto& [title, sim] : aircraft) {
        // Sections are numbered from 0 in list order, so the three dc3 liveries become [FLTSIM.0],
        // [FLTSIM.1] and [FLTSIM.2].
        cfg += "[FLTSIM." + QByteArray::number(n++) + "]\r\n";
        cfg += "title=" + title.toLatin1() + "\r\nsim=" + sim.toLatin1() + "\r\nmodel=\r\n\r\n";
    }
    cfg += "[GENERAL]\r\natc_type=\r\n";
    createFile(relative + QStringLiteral("/aircraft.cfg"), cfg);
}

void FsTree::makeStandard() const {
    createFile(QStringLiteral("FS2000.exe"), "MZ");
    createFile(QStringLiteral("fs2000.cfg"), "[MAIN]\r\nUSER_OBJECTS=1\r\n\r\n[PREFS]\r\nSHOW_OPENING_SCREEN=1\r\n"
                                             "SITUATION=FLIGHTS\\OTHER\\FS2000\r\n\r\n[DISPLAY]\r\nMODE=1\r\n");
    createFile(QStringLiteral("FLIGHTS/OTHER/FS2000.FLT"),
               "[Main]\r\nTitle=Default Flight\r\n\r\n[Sim.0]\r\nSim=c182\r\n\r\n"
               "[Aircraft]\r\nAircraft=Cessna Skylane 182S\r\n\r\n");
    createDir(QStringLiteral("AIRCRAFT/FSFSCONV"));
    // This title matches the Aircraft line of FS2000.FLT, so the standard flight flies this
    // folder's aircraft.
    addAircraft(QStringLiteral("AIRCRAFT/c182"), {{QStringLiteral("Cessna Skylane 182S"), QStringLiteral("c182")}});
    addAircraft(QStringLiteral("AIRCRAFT/b737"), {{QStringLiteral("Boeing 737-400"), QStringLiteral("b737")}});
    addAircraft(QStringLiteral("AIRCRAFT/dc3"), {{QStringLiteral("Douglas DC-3 Silver"), QStringLiteral("dc3")},
                                                 {QStringLiteral("Douglas DC-3 Classic"), QStringLiteral("dc3")},
                                                 {QStringLiteral("Douglas DC-3 Cargo"), QStringLiteral("dc3")}});
}

QMap<QString, int> FsTree::folderCounts() const {
    QMap<QString, int> count;
    QDirIterator it(fsPath(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ++count[it.next().section('/', -1)];
    return count;
}

QByteArray diskPath(const QString& folder, const QByteArray& relative) {
    return QFile::encodeName(folder) + '/' + relative;
}

void writeRaw(const QByteArray& path, const QByteArray& content) {
    // open() takes the bytes as they are, so names that are not valid in the local encoding still
    // reach the disk; O_TRUNC empties a file that already exists.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // On failure QVERIFY and QCOMPARE return only from this helper; the calling test goes on
    // unless it checks QTest::currentTestFailed().
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
    ::close(fd);
}

} // namespace skv::test
