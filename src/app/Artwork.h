#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <functional>

class QPainter;
class QRegion;
class QWidget;

// The program's own pictures, painted in code.
namespace skv::artwork {

// A picture painted into an image and handed over as a pixmap. An opaque picture has no ground of its
// own (`paint` covers it); the others start transparent.
QPixmap painted(QSize size, bool opaque, const std::function<void(QPainter&)>& paint);
// Puts a window's picture under the region being painted, a rectangle at a time: Qt copies a picture
// into one rectangle in one go, but into a region of many (around a window's lists and buttons) it
// paints in pieces spread over its pool.
void drawPicture(QWidget* window, const QRegion& region, const QPixmap& picture);
// Paints a widget's picture for the region being painted straight into the window's image, so the
// window keeps no copy of a picture as large as itself. Where the widget is painted elsewhere (a scaled
// screen, a grab into a pixmap) the picture is painted first and put there.
void paintUnder(QWidget* widget, const QRegion& region, const std::function<void(QPainter&)>& paint);

// The splash's instrument-panel plate, 456 x 257: grey, four screws, a black display over the upper three quarters.
QPixmap splashPanel();
// The dark panel behind the message box and the FS2000 folder dialog.
QPixmap dialogBackground(QSize size);
// The message box's icons, 32 x 32: 0 question, 1 information, 2 warning, 3 error.
QPixmap messageIcon(int icon);
// The program's icon, 32 x 32.
QPixmap programIcon();
// The lettering under the splash's display, 122 x 34, white on a transparent ground.
QPixmap logo();

// The options window's plate, 477 x 173: grey metal with a black screen sunk into it.
QPixmap optionsPlate();
// The selection mark of a colour button, 32 x 32: a black cross on a transparent ground.
QPixmap selectionMark();
// The restore buttons' picture, 32 x 32: a red arrow pointing left; for the restore that deletes the
// categories, a red and a blue one.
QPixmap restorePicture(bool deletesCategories);
// The empty-the-trash button's waste bin, 40 x 40.
QPixmap binPicture();
// The trash dialog's background, 456 x 257: a dark panel, a band behind the title, a waste bin.
QPixmap trashBackground();
// The category dialog's background: a dark slate panel with a bevelled edge and folder tabs at the left.
QPixmap catBackground(QSize size);
// The help window's toolbar pictures, 24 x 24: 0 back, 1 forward, 2 stop, 3 refresh, 4 home, 5 search.
QPixmap toolPicture(int index);

// The main window's 656 x 516 background: a night sky over the two columns, light plaques behind the
// column titles.
void paintMainBackground(QPainter& p);
// The transfer buttons' arrows, 72 x 30: side 0 points right, side 1 left.
QPixmap transferPicture(int side);
// The trash buttons, 32 x 32: 0 restore, 1 send to the trash.
QIcon trashIcon(int index);
// The program buttons, 32 x 32: 0 exit, 1 help, 2 about, 3 options.
QIcon commandIcon(int index);
// Shown when an aircraft folder holds no picture, 167 x 113: a small propeller aircraft, NO PICTURE across it.
QPixmap noPicture();

} // namespace skv::artwork
