#include "ProgramInfo.h"

#include <QCoreApplication>

namespace skv::program {
namespace {
// A function-local static holds the override; empty text means none is set.
QString& folderOverride() {
    static QString folder;
    return folder;
}
} // namespace

QString title() {
    return QStringLiteral("Skyvault");
}

int versionMajor() {
    return SKYVAULT_VERSION_MAJOR;
}

int versionMinor() {
    return SKYVAULT_VERSION_MINOR;
}

int versionRevision() {
    return SKYVAULT_VERSION_PATCH;
}

QString copyright() {
    return QStringLiteral("Copyright (c) 2026 The Skyvault developers");
}

QString folder() {
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void setFolderForTests(const QString& folder) {
    folderOverride() = folder;
}

} // namespace skv::program
