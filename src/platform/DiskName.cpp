#include "DiskName.h"

#include "Ansi.h"

#include <algorithm>

namespace skv {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kReplacement = 0xFFFD;

bool isEscapedByte(char16_t u) {
    return u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF;
}

// Length of the valid UTF-8 sequence at `at`, or 0 when the byte there starts none.
int sequenceLength(const unsigned char* s, qsizetype at, qsizetype size) {
    const unsigned char b = s[at];
    if (b < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0)
            low = 0xA0; // no overlong forms
        if (b == 0xED)
            high = 0x9F; // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0)
            low = 0x90;
        if (b == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (at + length > size)
        return 0;
    if (s[at + 1] < low || s[at + 1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (s[at + i] < 0x80 || s[at + i] > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

QString fromDiskName(const QByteArray& bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    // Most names are plain ASCII: a listing of thousands of folders converts every one.
    if (std::all_of(s, s + size, [](unsigned char b) { return b < 0x80; }))
        return QString::fromLatin1(bytes);
    QString name;
    qsizetype run = 0; // start of the current stretch of valid UTF-8
    qsizetype at = 0;
    while (at < size) {
        const int length = sequenceLength(s, at, size);
        if (length > 0) {
            at += length;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + run, at - run);
        name += QChar(char16_t(kEscapeBase + s[at]));
        run = ++at;
    }
    if (run == 0)
        return QString::fromUtf8(bytes);
    name += QString::fromUtf8(bytes.constData() + run, size - run);
    return name;
}

QByteArray toDiskName(const QString& name) {
    QByteArray bytes;
    qsizetype run = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        if (!isEscapedByte(u) || (i > 0 && name[i - 1].isHighSurrogate()))
            continue;
        bytes += QStringView(name).mid(run, i - run).toUtf8();
        bytes += char(u - kEscapeBase);
        run = i + 1;
    }
    if (run == 0)
        return name.toUtf8();
    bytes += QStringView(name).mid(run).toUtf8();
    return bytes;
}

QString shownName(const QString& name) {
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (!isEscapedByte(shown[i].unicode()) || (i > 0 && shown[i - 1].isHighSurrogate()))
            continue;
        // Such bytes come from Windows archives: their Windows-1252 characters are what the user named.
        // The five bytes that code page leaves undefined stay unreadable.
        const QChar shownChar = ansi::decode(QByteArray(1, char(shown[i].unicode() - kEscapeBase))).at(0);
        shown[i] = shownChar.unicode() < 0xA0 ? QChar(kReplacement) : shownChar;
    }
    return shown;
}

} // namespace skv
