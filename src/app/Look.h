#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace skv {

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
