#pragma once

#include <QString>

class QDateTime;
class QLocale;

namespace skv {

// A fixed-width text field: cut to the width or padded with blanks.
QString fixedText(const QString& text, int width);
// Trailing blanks removed, leading ones kept.
QString rtrim(const QString& text);
// "General Date" now, in the system locale: its short date, a blank, its long time without a time-zone name.
// The locale's formats are worked out once; the text is built again only when the second changes.
QString generalDate();
// The same for a given moment and locale.
QString generalDate(const QDateTime& when, const QLocale& locale);
// A locale's long time format without its time-zone field and the blanks, commas or brackets around it.
QString timeFormatWithoutZone(const QLocale& locale);
// The number at the start of a text, read as a decimal number (0 when there is none).
double leadingNumber(const QString& text);
// "0#": at least two digits.
QString twoDigits(int number);
// A path without its trailing slashes; the root "/" stays as it is.
QString withoutFinalSlash(QString path);

inline const QString CRLF = QStringLiteral("\r\n");

} // namespace skv
