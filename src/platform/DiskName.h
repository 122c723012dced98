#pragma once

#include <QByteArray>
#include <QString>

namespace skv {

// A name on the disk is a string of bytes. The program carries it in a QString: valid UTF-8 as its
// characters, and every byte that is not part of valid UTF-8 as the lone surrogate U+DC00 + byte,
// so that any name the disk holds comes back to the disk unchanged.
QString fromDiskName(const QByteArray& bytes);
QByteArray toDiskName(const QString& name);

// The name as a person reads it, for every text that shows a name: each byte carried as a surrogate shows
// as its Windows-1252 character (U+FFFD for the five bytes that code page leaves undefined). Display only:
// the name itself is carried byte for byte.
QString shownName(const QString& name);

} // namespace skv
