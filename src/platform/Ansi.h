#pragma once

#include <QByteArray>
#include <QString>

namespace skv::ansi {

// FS2000's own files and the names in SKV.DAT are Windows-1252 text.
QString decode(const QByteArray& bytes);
// Characters outside Windows-1252 become '?'; a disk name's byte carried as U+DC00 + byte is that byte.
QByteArray encode(const QString& text);

} // namespace skv::ansi
