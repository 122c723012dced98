/*
 * Turns a category number or name into the paths of its storage folder, the folder that holds its
 * aircraft and its label file, and wraps the folder operations so that aircraftReading forgets a
 * path before the folder there is removed or moved.
 */
#include "CatFolders.h"

#include "AircraftReading.h"
#include "CatFile.h"
#include "flightsim/FsNames.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

namespace skv {

QString storageFolder(int number) {
    // For number 7 this is FsPath followed by SKV07; twoDigits pads to at least two digits, so 12
    // gives SKV12.
    return state().FsPath + kStoragePrefix + twoDigits(number);
}

QString catFolder(int number) {
    return catRecord(number).Active ? aircraftFolder() : storageFolder(number);
}

QString labelFile(const QString& folder, const QString& name) {
    // A name from a damaged or hand-made SKV.DAT must not lead the label file out of its folder.
    if (!isPlainCatName(name))
        throw SkvError(err::InvalidCall, QStringLiteral("The category name \"%1\" can't name a file").arg(name));
    return folder + QLatin1Char('/') + name + kLabelExtension;
}

void CreateCatFolder(int number) {
    fso().CreateFolder(storageFolder(number));
}

bool IsFolderEmpty(const QString& path) {
    return fso().SubFolders(path).isEmpty();
}

void RemoveFolder(const QString& path) {
    aircraftReading().forget(path);
    fso().DeleteFolder(path);
}

void RelocateFolder(const QString& source, const QString& destination) {
    aircraftReading().forget(source);
    aircraftReading().forget(destination);
    fso().MoveFolder(source, destination);
}

} // namespace skv
