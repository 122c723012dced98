#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace skv {

// The program's colours, as Windows colour values (0x00BBGGRR) like MainColor: titles are red, texts
// cyan, and cyan is the main colour until the user picks another.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kCyan = 0xFFFF00;
constexpr quint32 kBrown = 0x004080;

// Window geometry is given in twips: 15 to a pixel.
constexpr int twips(int value) {
    // Rounded to the nearest pixel on both sides of 0 (a picture may start left of its box).
    return value >= 0 ? (value + 7) / 15 : -((7 - value) / 15);
}
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// The program's sans face at a size in points (96 dots per inch), bold or regular.
QFont sansFont(double points, bool bold = false);

// Places a child control at a rectangle given in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

} // namespace skv
