#include "Ansi.h"

#include <array>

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
    char16_t* out = nullptr;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 || b > 0x9F || kHigh[b - 0x80] == 0)
            continue;
        if (!out)
            out = reinterpret_cast<char16_t*>(text.data());
        out[i] = kHigh[b - 0x80];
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
