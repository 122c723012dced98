#pragma once

#include <QString>

namespace skv {

// FS2000's own names in its folder, as the simulator spells them. None ends in '/'.
inline const QString kAircraftFolderName = QStringLiteral("AIRCRAFT");
// The aircraft converter's folder in AIRCRAFT: it stays there whichever category is FS active.
inline const QString kConverterFolderName = QStringLiteral("FSFSCONV");
// An aircraft folder's description of its aircraft, spelled as Windows writes it: that spelling opens at once
// on a tree copied from Windows, and the file layer finds any other one.
inline const QString kAircraftCfgName = QStringLiteral("Aircraft.cfg");
inline const QString kFsProgramName = QStringLiteral("FS2000.exe");
// The simulator's settings, the copy taken before the default flight is written into them, and the name
// they are written back under.
inline const QString kFsCfgName = QStringLiteral("fs2000.cfg");
inline const QString kFsCfgBackupName = QStringLiteral("fs2000.cfb");
inline const QString kFsCfgWrittenName = QStringLiteral("FS2000.CFG");
// The default flight's name without its extension, and the extension of every flight.
inline const QString kDefaultFlightName = QStringLiteral("FS2000");
inline const QString kFlightExtension = QStringLiteral(".FLT");

// The AIRCRAFT folder below FsPath, and the converter's folder in it.
QString aircraftFolder();
QString converterFolder();

} // namespace skv
