#pragma once

#include <QString>

namespace skv::settings {

// The per-user settings store, application "SKV", section "Settings". A key that is not stored
// reads as empty text; key names ignore letter case. Every write is on disk when it returns; one that
// cannot be stored (the file or its folder not writable) raises.
QString get(const QString& key);
void set(const QString& key, const QString& value);

// The folder that holds SKV.ini (and the registry stand-in). Tests point it elsewhere.
QString folder();
void setFolderForTests(const QString& folder);

} // namespace skv::settings
