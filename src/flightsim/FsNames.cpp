/*
 * Builds FS2000's AIRCRAFT folder path and the converter folder inside it from FsPath, adding no
 * separator after FsPath.
 */
#include "FsNames.h"

#include "app/Shared.h"

namespace skv {

QString aircraftFolder() {
    return state().FsPath + kAircraftFolderName;
}

QString converterFolder() {
    return aircraftFolder() + QLatin1Char('/') + kConverterFolderName;
}

} // namespace skv
