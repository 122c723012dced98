#pragma once

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace skv {

// The main window's own pictures, drawn in code.
// The 656 x 516 background: a night sky over the two columns, light plaques behind the column titles.
void paintMainBackground(QPainter& p);
// The transfer buttons' arrows: side 0 points right, side 1 left.
QPixmap transferPicture(int side);
// The trash buttons: 0 restore, 1 send to the trash.
QIcon trashIcon(int index);
// The program buttons: 0 exit, 1 help, 2 about, 3 options.
QIcon commandIcon(int index);

} // namespace skv
