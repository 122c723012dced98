#pragma once

#include <QByteArray>
#include <QString>

namespace skv {

// A name on the disk is a string of bytes. The program carries it in a QString: valid UTF-8 as its
// characters, and every byte that is not part of valid UTF-8 as the lone surrogate U+DC00 + byte,
// so that any name the disk holds comes back to the disk unchanged.
QString fromDiskName(const QByteArray& bytes);
QByteArray toDiskName(const QString& name);

// The name as a person reads it: each byte carried as a surrogate shows as U+FFFD.
QString shownName(const QString& name);

} // namespace skv
