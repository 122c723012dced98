#include "Ansi.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace skv::ansi {
namespace {

// 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined (read as Latin-1 control codes).
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

// Windows-1252 is Latin-1 but for 0x80..0x9F: the whole text goes through Qt's fast Latin-1 path,
// then those few bytes are mended.
QString decode(const QByteArray& bytes) {
    QString text = QString::fromLatin1(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    // Plain ASCII, the most of any such file, is passed over eight bytes at a time.
    qsizetype first = 0;
    for (std::uint64_t word = 0; first + 8 <= bytes.size(); first += 8) {
        std::memcpy(&word, data + first, 8);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (first < bytes.size() && (data[first] & 0xE0) != 0x80)
        ++first;
    if (first == bytes.size())
        return text;
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = first; i < bytes.size(); ++i) {
        if ((data[i] & 0xE0) == 0x80 && kHigh[data[i] - 0x80] != 0)
            out[i] = kHigh[data[i] - 0x80];
    }
    return text;
}

QByteArray encode(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = static_cast<char>(u);
            continue;
        }
        // A byte of a disk name that is no UTF-8 goes back as that byte.
        if (u >= 0xDC80 && u <= 0xDCFF && !(i > 0 && text[i - 1].isHighSurrogate())) {
            *out++ = static_cast<char>(u - 0xDC00);
            continue;
        }
        char found = '?';
        for (int k = 0; k < 32; ++k) {
            if (kHigh[k] == u || (kHigh[k] == 0 && u == 0x80 + k)) {
                found = static_cast<char>(0x80 + k);
                break;
            }
        }
        *out++ = found;
    }
    return bytes;
}

} // namespace skv::ansi
