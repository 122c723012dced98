#include "Artwork.h"

#include "Look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace skv::artwork {
namespace {

QPixmap blank(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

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

} // namespace

QPixmap splashPanel() {
    QPixmap pixmap = blank(456, 257);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient plate(0, 0, 0, 257);
    plate.setColorAt(0, QColor(0xa4, 0xa8, 0xad));
    plate.setColorAt(1, QColor(0x74, 0x78, 0x7d));
    p.fillRect(pixmap.rect(), plate);
    p.setPen(QPen(QColor(0xd0, 0xd3, 0xd6), 1));
    p.drawLine(0, 0, 455, 0);
    p.drawLine(0, 0, 0, 256);
    p.setPen(QPen(QColor(0x40, 0x43, 0x47), 1));
    p.drawLine(455, 0, 455, 256);
    p.drawLine(0, 256, 455, 256);

    // The display, sunk into the plate.
    const QRectF display(18.5, 11.5, 419, 183);
    p.setPen(QPen(QColor(0x3c, 0x3f, 0x43), 3));
    p.setBrush(Qt::black);
    p.drawRoundedRect(display, 6, 6);
    p.setPen(QPen(QColor(0xc8, 0xcb, 0xce), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(display.adjusted(-2, -2, 2, 2), 7, 7);

    for (const QPointF centre : {QPointF(9, 9), QPointF(447, 9), QPointF(9, 248), QPointF(447, 248)})
        screw(p, centre, 5);
    return pixmap;
}

QPixmap dialogBackground(QSize size) {
    QPixmap pixmap = blank(size.width(), size.height());
    QPainter p(&pixmap);
    QLinearGradient panel(0, 0, 0, size.height());
    panel.setColorAt(0, QColor(0x1e, 0x29, 0x38));
    panel.setColorAt(1, QColor(0x0b, 0x10, 0x18));
    p.fillRect(pixmap.rect(), panel);
    const QRect edge = pixmap.rect().adjusted(0, 0, -1, -1);
    p.setPen(QColor(0x9a, 0xa6, 0xb4));
    p.drawRect(edge);
    p.setPen(QColor(0x4a, 0x55, 0x63));
    p.drawRect(edge.adjusted(3, 3, -3, -3));
    return pixmap;
}

QPixmap messageIcon(int icon) {
    QPixmap pixmap = blank(32, 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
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
    sweep.moveTo(10, 29);
    sweep.quadTo(61, 23, 112, 29);
    sweep.quadTo(61, 26.5, 10, 29);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(sweep);
    return pixmap;
}

} // namespace skv::artwork
