#pragma once

#include "platform/SkvError.h"

#include <QDir>
#include <QString>

namespace skv {

// FS2000's own files mix CRLF and LF line ends: a value ends at the next carriage return or line
// feed from `from` on, or at the end of the text.
inline qsizetype lineEnd(const QString& text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n'))
            return i;
    }
    return text.size();
}

// The value that starts at `from`, taken as written (not trimmed).
inline QString valueAt(const QString& text, qsizetype from) {
    return text.mid(from, lineEnd(text, from) - from);
}

// The value of the first occurrence of the key, wherever it stands; an error when there is none.
inline QString keyValue(const QString& text, const QString& key, Qt::CaseSensitivity cs, const QString& file) {
    const qsizetype at = text.indexOf(key, 0, cs);
    if (at < 0)
        throw SkvError(err::InvalidCall, QStringLiteral("No \"%1\" in %2").arg(key, QDir::toNativeSeparators(file)));
    return valueAt(text, at + key.size());
}

} // namespace skv
