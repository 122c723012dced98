#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// FS2000 trees as users have them: a Windows installation's spelling ("Aircraft", "Fs2000.exe"), so every
// name the program spells its own way goes through its lookup in any letter case, and aircraft folders
// from many hands: three liveries each, aircraft.cfg written in three letter cases, some with blanks
// around the equals signs.
namespace bench {

// A file with its parent folders.
void writeFile(const QString& path, const QByteArray& bytes);

// About 3 KB, CRLF line ends: one aircraft in `liveries` sections [fltsim.N], the first titled `title`, the
// others "`title` livery N"; "title = X" instead of "title=X" when `spaced`.
QByteArray aircraftCfg(const QString& title, const QString& sim, int liveries = 1, bool spaced = false);

// Fs2000.exe, fs2000.cfg naming FLIGHTS\OTHER\FS2000, that flight flying the default aircraft, and
// Aircraft holding FsfsConv and the default aircraft's folder "c182".
void makeFs2000(const QString& root);

// `count` aircraft folders "Plane00001"... under the parent, each with a picture and an aircraft.cfg of
// three liveries, named in turn "aircraft.cfg", "Aircraft.cfg" and "AIRCRAFT.CFG", one in four written
// "title = X". Returns the folder names.
QStringList addAircraft(const QString& parent, int count, int firstNumber = 1);

// Folders below the root, `fanOut[i]` at depth i + 1, with "Fs2000.flt" in the folder the search
// visits last. Returns the number of folders, the root included.
int makeSearchTree(const QString& root, const QList<int>& fanOut);

} // namespace bench
