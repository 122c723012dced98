#include "Text.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace skv {

QString fixedText(const QString& text, int width) {
    // One string made at once: a fill makes two for each of thousands of aircraft.
    QString fixed(width, QLatin1Char(' '));
    std::copy_n(text.constData(), std::min<qsizetype>(text.size(), width), fixed.data());
    return fixed;
}

QString rtrim(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

namespace {

// The first time-zone field of a date-time format, outside quoted text; -1 when there is none.
qsizetype zoneField(const QString& format) {
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && format[i] == QLatin1Char('t'))
            return i;
    }
    return -1;
}

bool isSeparator(QChar c) {
    return c.isSpace() || c == QLatin1Char(',') || c == QChar(0x060C) || c == QChar(0x3001) || c == QChar(0xFF0C);
}

// Qt writes a zone as "t" (up to "tttt" in later versions).
QString withoutZone(QString format) {
    for (qsizetype from = zoneField(format); from >= 0; from = zoneField(format)) {
        qsizetype to = from;
        while (to < format.size() && format[to] == QLatin1Char('t'))
            ++to;
        // Brackets that hold nothing but the zone go with it: "H:mm:ss (t)".
        for (;;) {
            qsizetype open = from;
            qsizetype close = to;
            while (open > 0 && format[open - 1].isSpace())
                --open;
            while (close < format.size() && format[close].isSpace())
                ++close;
            if (open == 0 || close == format.size() || format[open - 1].category() != QChar::Punctuation_Open ||
                format[close].category() != QChar::Punctuation_Close)
                break;
            from = open - 1;
            to = close + 1;
        }
        // So do the blanks and commas that part it from the time: "HH:mm:ss, t", "t HH:mm:ss".
        while (from > 0 && isSeparator(format[from - 1]))
            --from;
        while (to < format.size() && isSeparator(format[to]))
            ++to;
        const bool between = from > 0 && to < format.size();
        format.replace(from, to - from, between ? QStringLiteral(" ") : QString());
    }
    return format;
}

QString dateAndTime(const QDateTime& when, const QLocale& locale, const QString& dateFormat,
                    const QString& timeFormat) {
    return locale.toString(when.date(), dateFormat) + QLatin1Char(' ') + locale.toString(when.time(), timeFormat);
}

// The system locale's formats, worked out once, and the last text built from them.
struct GeneralDateCache {
    QLocale locale = QLocale::system();
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    QString timeFormat = timeFormatWithoutZone(locale);
    // A format that shows milliseconds changes its text every millisecond, any other every second.
    qint64 step = timeFormat.contains(QLatin1Char('z')) ? 1 : 1000;
    qint64 shownTick = -1;
    QString shown;
};

} // namespace

QString timeFormatWithoutZone(const QLocale& locale) {
    return withoutZone(locale.timeFormat(QLocale::LongFormat));
}

QString generalDate(const QDateTime& when, const QLocale& locale) {
    return dateAndTime(when, locale, locale.dateFormat(QLocale::ShortFormat), timeFormatWithoutZone(locale));
}

QString generalDate() {
    static GeneralDateCache cache;
    const qint64 tick = QDateTime::currentMSecsSinceEpoch() / cache.step;
    if (tick != cache.shownTick) {
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(tick * cache.step);
        cache.shown = dateAndTime(now, cache.locale, cache.dateFormat, cache.timeFormat);
        cache.shownTick = tick;
    }
    return cache.shown;
}

// Leading blanks, a sign, digits with a decimal point, an exponent; the rest of the text is not read.
// Read by hand: a regular expression here would load its engine into every start for one number.
double leadingNumber(const QString& text) {
    const qsizetype size = text.size();
    auto digitsFrom = [&](qsizetype at) {
        while (at < size && text[at].isDigit())
            ++at;
        return at;
    };
    auto isSign = [&](qsizetype at) { return at < size && (text[at] == u'-' || text[at] == u'+'); };
    qsizetype start = 0;
    while (start < size && text[start].isSpace())
        ++start;
    const qsizetype digits = isSign(start) ? start + 1 : start;
    qsizetype end = digitsFrom(digits);
    if (end < size && text[end] == u'.') {
        const qsizetype fraction = digitsFrom(end + 1);
        if (end > digits || fraction > end + 1)
            end = fraction;
    }
    if (end == digits)
        return 0.0;
    if (end < size && (text[end] == u'e' || text[end] == u'E')) {
        const qsizetype exponent = isSign(end + 1) ? end + 2 : end + 1;
        const qsizetype exponentEnd = digitsFrom(exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    return text.mid(start, end - start).toDouble();
}

QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString withoutFinalSlash(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace skv
