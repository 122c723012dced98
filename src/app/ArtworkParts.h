#pragma once

#include <QBrush>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QRectF>

#include <array>

class QPainter;

// What the picture catalogue's files share: not for the windows.
namespace skv::artwork::parts {

// An empty picture with a transparent ground.
QPixmap blank(int width, int height);

// A waste bin: a can narrowing to its foot, a lid over it with a handle, ribs down the can.
struct BinLook {
    std::array<QPointF, 4> can; // top left, top right, bottom right, bottom left
    QRectF lid;
    qreal lidRadius = 0;
    QRectF handle;
    qreal handleRadius = 0; // 0: square corners
    QPen outline;           // the can, the lid and the handle
    QBrush body;
    QBrush lidBrush;
    QPen rib;
    QList<QLineF> ribs;
};
void drawBin(QPainter& p, const BinLook& bin);

} // namespace skv::artwork::parts
