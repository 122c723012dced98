#pragma once

#include <QString>

namespace skv::program {

QString title();
int versionMajor();
int versionMinor();
int versionRevision();
QString copyright();

// The program's folder, where SKV.DAT, skv.log and skv.htm lie. Tests point it elsewhere.
QString folder();
void setFolderForTests(const QString& folder);

} // namespace skv::program
