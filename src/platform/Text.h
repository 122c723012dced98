#pragma once

#include <QString>

namespace skv {

// A fixed-width text field: cut to the width or padded with blanks.
QString fixedText(const QString& text, int width);
// Trailing blanks removed, leading ones kept.
QString rtrim(const QString& text);
// "General Date": the locale's short date, a blank, its long time without a time-zone name.
QString generalDate();
// The number at the start of a text, read as a decimal number (0 when there is none).
double leadingNumber(const QString& text);
// "0#": at least two digits.
QString twoDigits(int number);

inline const QString CRLF = QStringLiteral("\r\n");

} // namespace skv
