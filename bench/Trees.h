#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// FS2000 trees as a Windows installation spells them ("Aircraft", "Aircraft.cfg", "Fs2000.exe"), so
// every name the program spells its own way goes through its case-insensitive lookup.
namespace bench {

// A file with its parent folders.
void writeFile(const QString& path, const QByteArray& bytes);

// About 3 KB in three sections, CRLF line ends, one aircraft.
QByteArray aircraftCfg(const QString& title, const QString& sim);

// Fs2000.exe, fs2000.cfg naming FLIGHTS\OTHER\FS2000, that flight flying the default aircraft, and
// Aircraft holding FsfsConv and the default aircraft's folder "c182".
void makeFs2000(const QString& root);

// `count` aircraft folders "Plane0001"... under the parent, each with its aircraft.cfg and a picture.
// Returns the folder names.
QStringList addAircraft(const QString& parent, int count, int firstNumber = 1);

// Folders below the root, `fanOut[i]` at depth i + 1, with "Fs2000.flt" in the folder the search
// visits last. Returns the number of folders, the root included.
int makeSearchTree(const QString& root, const QList<int>& fanOut);

} // namespace bench
