/*
 * Paints the program's pictures in code with QPainter, most of them into a fresh transparent or
 * opaque pixmap of a fixed size. painted and paintUnder are the routes for pictures drawn on
 * demand: painted turns an image into a pixmap, and paintUnder paints straight into the window's
 * image when that image can take the widget's coordinates by a plain shift, otherwise painting a
 * widget-sized picture and handing it to drawPicture. The helpers in the unnamed namespace are
 * shared strokes (screws, discs, crosses, arrows, the dialog panel and its edge). BinLook
 * describes a waste bin that parts::drawBin paints, both for the bin button and inside the trash
 * background.
 */
#include "Artwork.h"

#include "ArtworkParts.h"
#include "Look.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>
#include <QTransform>
#include <QWidget>

#include <cmath>

namespace skv::artwork {

using parts::BinLook;
using parts::blank;

namespace {

// The highlight sits a third of the radius up and to the left, and the slot runs from lower left
// to upper right. For radius 5: highlight at centre - (1.67, 1.67), slot from (-3.25, 1.75) to
// (3.25, -1.75) off the centre.
void screw(QPainter& p, QPointF centre, qreal radius) {
    QRadialGradient head(centre - QPointF(radius / 3, radius / 3), radius * 1.6);
    head.setColorAt(0, QColor(0xe8, 0xea, 0xec));
    head.setColorAt(1, QColor(0x5a, 0x5e, 0x63));
    p.setPen(QPen(QColor(0x3a, 0x3c, 0x40), 1));
    p.setBrush(head);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(0x30, 0x32, 0x36), 1.4));
    p.drawLine(centre + QPointF(-radius * 0.65, radius * 0.35), centre + QPointF(radius * 0.65, -radius * 0.35));
}

// Fixed to a 32 x 32 picture: the circle spans 1.5 to 30.5, and with the 1.2 pen's half width the
// stroke stays within 0.9 to 31.1.
void disc(QPainter& p, QColor fill) {
    QRadialGradient shade(QPointF(12, 11), 20);
    shade.setColorAt(0, fill.lighter(135));
    shade.setColorAt(1, fill);
    p.setPen(QPen(fill.darker(170), 1.2));
    p.setBrush(shade);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
}

void cross(QPainter& p, QColor color) {
    p.setPen(QPen(color, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

// The tip is at the left middle, the head takes 45% of the width and the shaft is 20% of the
// height either side of the middle. For (2.5, 6.5, 27, 19): middle 16, shaft from y 12.2 to 19.8,
// head ends at x 14.65.
QPainterPath leftArrow(const QRectF& r) {
    const double mid = r.center().y();
    const double shaft = r.height() * 0.2;
    const double head = r.width() * 0.45;
    QPainterPath path;
    path.moveTo(r.left(), mid);
    path.lineTo(r.left() + head, r.top());
    path.lineTo(r.left() + head, mid - shaft);
    path.lineTo(r.right(), mid - shaft);
    path.lineTo(r.right(), mid + shaft);
    path.lineTo(r.left() + head, mid + shaft);
    path.lineTo(r.left() + head, r.bottom());
    path.closeSubpath();
    return path;
}

void fillArrow(QPainter& p, const QRectF& r, QColor color) {
    p.setPen(QPen(color.darker(170), 1.2));
    p.setBrush(color);
    p.drawPath(leftArrow(r));
}

// The dark panel of the dialogs, lighter at the top.
void fillPanel(QPainter& p, const QRect& rect) {
    QLinearGradient panel(0, 0, 0, rect.height());
    panel.setColorAt(0, QColor(0x1e, 0x29, 0x38));
    panel.setColorAt(1, QColor(0x0b, 0x10, 0x18));
    p.fillRect(rect, panel);
}

// A dialog's edge: a light line round it and a darker one inside, drawn sharp.
void drawPanelEdge(QPainter& p, const QRect& rect) {
    // With a one-pixel pen drawRect covers one column and row beyond the rectangle, so shrinking
    // by one keeps the outer line on the last pixel. Antialiasing is left off afterwards, and
    // every caller draws the edge last.
    const QRect edge = rect.adjusted(0, 0, -1, -1);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0x9a, 0xa6, 0xb4));
    p.drawRect(edge);
    p.setPen(QColor(0x4a, 0x55, 0x63));
    p.drawRect(edge.adjusted(3, 3, -3, -3));
}

// The trash dialog's bin, standing on `body`: a shaded can with a lighter lid.
BinLook panelBin(const QRectF& body) {
    const QColor metal(0x8d, 0x98, 0xa6);
    const QColor dark(0x3b, 0x44, 0x50);
    QLinearGradient shade(body.left(), 0, body.right(), 0);
    shade.setColorAt(0, metal.darker(130));
    shade.setColorAt(0.4, metal.lighter(125));
    shade.setColorAt(1, metal.darker(150));
    BinLook bin;
    // The can narrows by 4 on each side at the bottom; the lid overhangs by 4 each side and ends 1
    // above the body, and the handle's 5-high box overlaps the lid's top by 1.
    bin.can = {body.topLeft(), body.topRight(), QPointF(body.right() - 4, body.bottom()),
               QPointF(body.left() + 4, body.bottom())};
    bin.lid = QRectF(body.left() - 4, body.top() - 7, body.width() + 8, 6);
    bin.lidRadius = 2;
    bin.handle = QRectF(body.center().x() - 7, bin.lid.top() - 4, 14, 5);
    bin.handleRadius = 2;
    bin.outline = QPen(dark, 1.2);
    bin.body = shade;
    bin.lidBrush = metal.lighter(110);
    bin.rib = QPen(dark, 1.6);
    // Ribs at the quarter widths, 6 in from the top and 5 from the bottom: for the body (72, 190,
    // 36, 46), x 81, 90 and 99 from y 196 to 231.
    for (int i = 1; i <= 3; ++i) {
        const qreal x = body.left() + body.width() * i / 4.0;
        bin.ribs.append(QLineF(QPointF(x, body.top() + 6), QPointF(x, body.bottom() - 5)));
    }
    return bin;
}

} // namespace

namespace parts {

QPixmap blank(int width, int height) {
    QPixmap pixmap(width, height);
    // The fill makes every pixel the drawing does not touch see-through.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The ribs go on last: they stay inside the can, clear of the lid and the handle.
void drawBin(QPainter& p, const BinLook& bin) {
    // `can` must hold four points; the path closes back to the first. The lid and the handle share
    // the outline pen and the lid brush, and the rib pen is set last.
    p.setPen(bin.outline);
    p.setBrush(bin.body);
    QPainterPath can;
    can.moveTo(bin.can[0]);
    for (int i = 1; i < 4; ++i)
        can.lineTo(bin.can[i]);
    can.closeSubpath();
    p.drawPath(can);
    p.setBrush(bin.lidBrush);
    p.drawRoundedRect(bin.lid, bin.lidRadius, bin.lidRadius);
    p.drawRoundedRect(bin.handle, bin.handleRadius, bin.handleRadius);
    p.setPen(bin.rib);
    for (const QLineF& rib : bin.ribs)
        p.drawLine(rib);
}

} // namespace parts

QPixmap painted(QSize size, bool opaque, const std::function<void(QPainter&)>& paint) {
    // An opaque image is not filled, so `paint` must cover every pixel or stale content shows; the
    // transparent kind starts cleared.
    QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!opaque)
        image.fill(Qt::transparent);
    {
        // The painter ends at the closing brace, so every stroke is in the image before it becomes
        // a pixmap.
        QPainter p(&image);
        paint(p);
    }
    return QPixmap::fromImage(std::move(image));
}

void paintUnder(QWidget* widget, const QRegion& region, const std::function<void(QPainter&)>& paint) {
    QImage* image = nullptr;
    QTransform toImage;
    {
        // Where this paint goes: the window's image, at the widget's place in it.
        QPainter p(widget);
        // This painter is opened only to learn the device and its transform. The direct path needs
        // an image, no device pixel scaling and a transform that is identity or a pure shift;
        // QTransform's type order puts TxNone and TxTranslate below every scaling type.
        QPaintDevice* device = p.paintEngine()->paintDevice();
        toImage = p.deviceTransform();
        if (device->devType() == QInternal::Image && device->devicePixelRatio() == 1.0 &&
            toImage.type() <= QTransform::TxTranslate)
            image = static_cast<QImage*>(device);
    }
    if (!image) {
        const QRect bounds = region.boundingRect();
        // Only the region's bounding rectangle is painted into the widget-sized opaque picture,
        // and drawPicture copies only the region's rectangles, all inside that bound.
        drawPicture(widget, region, painted(widget->size(), true, [&](QPainter& p) {
                        p.setClipRect(bounds);
                        paint(p);
                    }));
        return;
    }
    QPainter p(image);
    // The window's transform maps widget coordinates to the image, so `paint` draws in widget
    // coordinates on either path.
    p.setTransform(toImage);
    p.setClipRegion(region);
    paint(p);
}

void drawPicture(QWidget* window, const QRegion& region, const QPixmap& picture) {
    QPainter p(window);
    for (const QRect& rect : region) {
        // Source and target rectangles are the same, so the picture must be in the window's
        // coordinates.
        p.setClipRect(rect);
        p.drawPixmap(rect.topLeft(), picture, rect);
    }
}

QPixmap splashPanel() {
    // The plate covers the whole picture.
    return painted(QSize(456, 257), true, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);

        QLinearGradient plate(0, 0, 0, 257);
        plate.setColorAt(0, QColor(0xa4, 0xa8, 0xad));
        plate.setColorAt(1, QColor(0x74, 0x78, 0x7d));
        p.fillRect(QRect(0, 0, 456, 257), plate);
        // Light top and left, dark right and bottom, on the last column 455 and last row 256, give
        // the plate a raised edge.
        p.setPen(QPen(QColor(0xd0, 0xd3, 0xd6), 1));
        p.drawLine(0, 0, 455, 0);
        p.drawLine(0, 0, 0, 256);
        p.setPen(QPen(QColor(0x40, 0x43, 0x47), 1));
        p.drawLine(455, 0, 455, 256);
        p.drawLine(0, 256, 455, 256);

        // The display, sunk into the plate.
        const QRectF display(18.5, 11.5, 419, 183);
        // The half-pixel corners centre the 3-pixel pen on whole pixels, 17 to 20 at the left.
        p.setPen(QPen(QColor(0x3c, 0x3f, 0x43), 3));
        p.setBrush(Qt::black);
        p.drawRoundedRect(display, 6, 6);
        p.setPen(QPen(QColor(0xc8, 0xcb, 0xce), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(display.adjusted(-2, -2, 2, 2), 7, 7);

        // A screw 9 pixels in from each corner.
        for (const QPointF centre : {QPointF(9, 9), QPointF(447, 9), QPointF(9, 248), QPointF(447, 248)})
            screw(p, centre, 5);
    });
}

QPixmap dialogBackground(QSize size) {
    QPixmap pixmap = blank(size.width(), size.height());
    QPainter p(&pixmap);
    fillPanel(p, pixmap.rect());
    drawPanelEdge(p, pixmap.rect());
    return pixmap;
}

QPixmap messageIcon(int icon) {
    QPixmap pixmap = blank(32, 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Only 0, 1 and 2 have drawings of their own; any other value, negative ones included, gives
    // the red error disc.
    switch (icon) {
    case 0:
        disc(p, QColor(0x1f, 0x9a, 0x3a));
        p.setPen(Qt::white);
        p.setFont(sansFont(16.5, true));
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case 1:
        disc(p, QColor(0xf2, 0xc8, 0x1e));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(16, 9.5), 2.4, 2.4);
        // The dot above the bar, the bar from y 13.5 to 25.
        p.drawRoundedRect(QRectF(13.8, 13.5, 4.4, 11.5), 1, 1);
        break;
    case 2:
        disc(p, QColor(0xf2, 0xc8, 0x1e));
        cross(p, Qt::black);
        break;
    default:
        disc(p, QColor(0xd2, 0x1e, 0x1e));
        cross(p, Qt::white);
        break;
    }
    return pixmap;
}

QPixmap programIcon() {
    QPixmap pixmap = blank(32, 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 32);
    sky.setColorAt(0, QColor(0x3d, 0x8b, 0xe0));
    sky.setColorAt(1, QColor(0x12, 0x3c, 0x7a));
    p.setPen(QPen(QColor(0x0a, 0x22, 0x48), 1));
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);

    // An aircraft seen from above, nose up.
    QPainterPath plane;
    // The outline is mirrored about x = 16: 17.8 pairs with 14.2, 29 with 3 and 21.5 with 10.5.
    plane.moveTo(16, 3);
    plane.cubicTo(17.6, 3, 17.8, 6, 17.8, 9);
    plane.lineTo(17.8, 12);
    plane.lineTo(29, 17);
    plane.lineTo(29, 19.5);
    plane.lineTo(17.8, 17);
    plane.lineTo(17.4, 24);
    plane.lineTo(21.5, 27);
    plane.lineTo(21.5, 29);
    plane.lineTo(16, 27.6);
    plane.lineTo(10.5, 29);
    plane.lineTo(10.5, 27);
    plane.lineTo(14.6, 24);
    plane.lineTo(14.2, 17);
    plane.lineTo(3, 19.5);
    plane.lineTo(3, 17);
    plane.lineTo(14.2, 12);
    plane.lineTo(14.2, 9);
    plane.cubicTo(14.2, 6, 14.4, 3, 16, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(plane);
    return pixmap;
}

QPixmap logo() {
    QPixmap pixmap = blank(122, 34);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::white);
    QFont lettering = sansFont(13.5, true);
    lettering.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(lettering);
    p.drawText(QRectF(0, 1, 122, 24), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("SKYVAULT"));
    // A wing's sweep under the name.
    QPainterPath sweep;
    // Two quadratic curves share both ends, their controls at y 23 and 26.5, so the filled shape
    // is a thin crescent, thickest in the middle.
    sweep.moveTo(10, 29);
    sweep.quadTo(61, 23, 112, 29);
    sweep.quadTo(61, 26.5, 10, 29);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(sweep);
    return pixmap;
}

QPixmap optionsPlate() {
    QPixmap pixmap = blank(477, 173);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient metal(0, 0, 0, 173);
    metal.setColorAt(0, QColor(0xa8, 0xac, 0xb1));
    metal.setColorAt(1, QColor(0x6e, 0x72, 0x77));
    p.fillRect(pixmap.rect(), metal);
    p.setPen(QColor(0xd4, 0xd7, 0xda));
    p.drawLine(0, 0, 476, 0);
    p.drawLine(0, 0, 0, 172);
    p.setPen(QColor(0x3c, 0x3f, 0x43));
    p.drawLine(476, 0, 476, 172);
    p.drawLine(0, 172, 476, 172);

    const QRectF screen(14.5, 12.5, 448, 117);
    p.setPen(QPen(QColor(0x3a, 0x3d, 0x41), 3));
    p.setBrush(Qt::black);
    p.drawRoundedRect(screen, 5, 5);
    p.setPen(QColor(0xcc, 0xcf, 0xd2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(screen.adjusted(-2, -2, 2, 2), 6, 6);

    // Flat screws of radius 3.5, smaller than the splash's shaded ones.
    for (const QPointF centre : {QPointF(7, 7), QPointF(469, 7), QPointF(7, 165), QPointF(469, 165)}) {
        p.setPen(QColor(0x3a, 0x3c, 0x40));
        p.setBrush(QColor(0xc0, 0xc3, 0xc6));
        p.drawEllipse(centre, 3.5, 3.5);
        p.drawLine(centre + QPointF(-2.3, 1.2), centre + QPointF(2.3, -1.2));
    }
    return pixmap;
}

QPixmap selectionMark() {
    QPixmap pixmap = blank(32, 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
    return pixmap;
}

QPixmap restorePicture(bool deletesCategories) {
    QPixmap pixmap = blank(32, 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The plain restore has one large red arrow; the other has two smaller ones offset diagonally,
    // the blue drawn first and the red over it.
    if (!deletesCategories) {
        fillArrow(p, QRectF(2.5, 6.5, 27, 19), QColor(0xd8, 0x1c, 0x1c));
        return pixmap;
    }
    fillArrow(p, QRectF(10.5, 2.5, 19, 15), QColor(0x24, 0x4c, 0xd8));
    fillArrow(p, QRectF(2.5, 14.5, 19, 15), QColor(0xd8, 0x1c, 0x1c));
    return pixmap;
}

QPixmap binPicture() {
    QPixmap pixmap = blank(40, 40);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient steel(8, 0, 32, 0);
    steel.setColorAt(0, QColor(0x9a, 0x9e, 0xa4));
    steel.setColorAt(0.5, QColor(0xf0, 0xf2, 0xf4));
    steel.setColorAt(1, QColor(0x80, 0x84, 0x8a));
    BinLook bin;
    bin.can = {QPointF(10, 11), QPointF(30, 11), QPointF(27.5, 36), QPointF(12.5, 36)};
    bin.lid = QRectF(7.5, 6.5, 25, 4.5);
    bin.lidRadius = 1.5;
    bin.handle = QRectF(16.5, 3.5, 7, 3);
    bin.handleRadius = 1;
    bin.outline = QPen(QColor(0x30, 0x32, 0x36), 1.3);
    bin.body = steel;
    bin.lidBrush = steel;
    bin.rib = QPen(QColor(0x50, 0x54, 0x5a), 1.3);
    // Three ribs, spaced 4.5 apart and centred on the can's middle at x 20.
    for (double x : {15.5, 20.0, 24.5})
        bin.ribs.append(QLineF(QPointF(x, 14.5), QPointF(x, 32.5)));
    parts::drawBin(p, bin);
    return pixmap;
}

QPixmap trashBackground() {
    // Not cleared to transparent: fillPanel covers the whole pixmap.
    QPixmap pixmap(456, 257);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    fillPanel(p, pixmap.rect());
    // A dark band behind the title line.
    p.fillRect(QRect(24, 20, 408, 26), QColor(0x0a, 0x0e, 0x14));
    p.setPen(QColor(0x4a, 0x55, 0x63));
    p.drawLine(24, 46, 431, 46);
    // The body spans y 190 to 236, its lid starting at 183 and its handle at 179, within the
    // 257-pixel height.
    parts::drawBin(p, panelBin(QRectF(72, 190, 36, 46)));
    drawPanelEdge(p, pixmap.rect());
    return pixmap;
}

QPixmap catBackground(QSize size) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // A diagonal gradient, from the top left corner to the bottom right.
    QLinearGradient panel(0, 0, size.width(), size.height());
    panel.setColorAt(0, QColor(0x24, 0x2c, 0x3a));
    panel.setColorAt(1, QColor(0x0c, 0x11, 0x1a));
    p.fillRect(pixmap.rect(), panel);
    p.setPen(QColor(0x3a, 0x46, 0x58));
    p.setBrush(Qt::NoBrush);
    // Three folder outlines, each 5 to the right and 16 lower than the last: tops at y 78, 94 and
    // 110, each 30 high, so they overlap.
    for (int i = 0; i < 3; ++i) {
        const qreal x = 10 + i * 5;
        const qreal y = 78 + i * 16;
        QPainterPath folder;
        folder.moveTo(x, y + 6);
        folder.lineTo(x, y + 30);
        folder.lineTo(x + 34, y + 30);
        folder.lineTo(x + 34, y + 6);
        folder.lineTo(x + 16, y + 6);
        folder.lineTo(x + 13, y);
        folder.lineTo(x + 3, y);
        folder.closeSubpath();
        p.drawPath(folder);
    }
    drawPanelEdge(p, pixmap.rect());
    return pixmap;
}

QPixmap toolPicture(int index) {
    QPixmap pixmap = blank(24, 24);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green(0x1f, 0x8a, 0x3a);
    const QColor outline(0x0f, 0x45, 0x1d);
    // An index outside 0 to 5 returns the picture left transparent.
    switch (index) {
    case 0:
    case 1: {
        QPainterPath arrow;
        arrow.moveTo(2, 12);
        arrow.lineTo(11, 3);
        arrow.lineTo(11, 8);
        arrow.lineTo(21, 8);
        arrow.lineTo(21, 16);
        arrow.lineTo(11, 16);
        arrow.lineTo(11, 21);
        arrow.closeSubpath();
        if (index == 1)
            arrow = QTransform(-1, 0, 0, 1, 24, 0).map(arrow);
        p.setPen(QPen(outline, 1.2));
        p.setBrush(green);
        p.drawPath(arrow);
        break;
    }
    case 2: {
        QPolygonF octagon;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5° puts flat edges at the top, bottom and sides; the corners lie 10.5
            // from (12, 12).
            const double angle = (22.5 + 45.0 * i) * M_PI / 180.0;
            octagon << QPointF(12 + 10.5 * std::cos(angle), 12 + 10.5 * std::sin(angle));
        }
        p.setPen(QPen(QColor(0x7a, 0x0d, 0x0d), 1.2));
        p.setBrush(QColor(0xd3, 0x22, 0x22));
        p.drawPolygon(octagon);
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
        break;
    }
    case 3: {
        p.setPen(QPen(green, 3, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree: the arc starts at 100°, near the top,
        // and sweeps 280° counter-clockwise to 20°, leaving a gap at the upper right. The head
        // sits at the arc's start and points right.
        p.drawArc(QRectF(4, 4, 16, 16), 100 * 16, 280 * 16);
        QPolygonF head;
        head << QPointF(10, 0.5) << QPointF(16, 4.5) << QPointF(10, 8.5);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawPolygon(head);
        break;
    }
    case 4: {
        QPolygonF roof;
        roof << QPointF(12, 2) << QPointF(23, 12) << QPointF(1, 12);
        p.setPen(QPen(QColor(0x6b, 0x1e, 0x12), 1.2));
        p.setBrush(QColor(0xc0, 0x3b, 0x26));
        p.drawPolygon(roof);
        p.setPen(QPen(QColor(0x5a, 0x4a, 0x30), 1.2));
        p.setBrush(QColor(0xf0, 0xe2, 0xb6));
        p.drawRect(QRectF(4.5, 12, 15, 10));
        p.setBrush(QColor(0x7a, 0x4b, 0x22));
        p.drawRect(QRectF(10, 15, 4.5, 7));
        break;
    }
    case 5: {
        p.setPen(QPen(QColor(0x2a, 0x3a, 0x55), 2.4));
        p.setBrush(QColor(0xcf, 0xe6, 0xff));
        p.drawEllipse(QRectF(2.5, 2.5, 13, 13));
        p.setPen(QPen(QColor(0x5a, 0x3a, 0x1a), 4, Qt::SolidLine, Qt::RoundCap));
        // The lens is centred at (9, 9) with radius 6.5, so the handle starts just outside its
        // lower right edge.
        p.drawLine(QPointF(15, 15), QPointF(21.5, 21.5));
        break;
    }
    default:
        break;
    }
    return pixmap;
}

} // namespace skv::artwork
