/*
 * Paints the main window's pictures in code with fixed pixel coordinates. These are a night-sky
 * background with stars, arches, panels and title plates, the green and blue transfer arrows, the
 * trash and command icons, and a plane marked NO PICTURE. Icons go through iconFrom, which paints
 * on a 32-pixel transparent pixmap with antialiasing. Each index picks one drawing, and indices
 * without their own case get the last one.
 */
#include "Artwork.h"

#include "ArtworkParts.h"
#include "Look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace skv::artwork {

using parts::BinLook;
using parts::blank;

namespace {

constexpr int kIconSize = 32;

// A stable scatter of stars: the same sky at every start.
void drawStars(QPainter& p, const QRect& area, int count) {
    // A fixed seed and a linear congruential step give the same numbers each run; the shift drops
    // the low 8 bits, whose period is shortest.
    quint32 seed = 20000u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int i = 0; i < count; ++i) {
        // The area's width and height serve as divisors, so both must be positive.
        const int x = area.left() + int(next() % quint32(area.width()));
        const int y = area.top() + int(next() % quint32(area.height()));
        const int alpha = 70 + int(next() % 150);
        p.setPen(QColor(255, 255, 235, alpha));
        p.drawPoint(x, y);
        // About one star in nine gets four neighbours at a third of its alpha, so an alpha of 219
        // gives them 73.
        if (next() % 9 == 0) {
            p.setPen(QColor(255, 255, 235, alpha / 3));
            p.drawPoint(x + 1, y);
            p.drawPoint(x - 1, y);
            p.drawPoint(x, y + 1);
            p.drawPoint(x, y - 1);
        }
    }
}

// A light plate for a dark-red column title.
void drawPlaque(QPainter& p, const QRect& rect) {
    QLinearGradient metal(rect.topLeft(), rect.bottomLeft());
    metal.setColorAt(0, QColor(0xF4, 0xF1, 0xE6));
    metal.setColorAt(1, QColor(0xC9, 0xC3, 0xB0));
    p.setPen(QColor(0x6E, 0x66, 0x52));
    p.setBrush(metal);
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so antialiasing keeps it
    // sharp.
    p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

// A column's panel: a darker glass under the lists.
void drawPanel(QPainter& p, const QRect& rect) {
    p.setPen(QPen(QColor(150, 190, 230, 90), 1));
    p.setBrush(QColor(0, 8, 20, 110));
    p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

QPainterPath arrowPath(const QRectF& r, bool right) {
    const double mid = r.center().y();
    // With transferPicture's 66 by 24 area at (3, 3), the shaft's half-height is 5.28 and the head
    // is 25.08 long. The shaft then runs from x 3 to 43.92, and the tip is at x 69, y 15.
    const double shaft = r.height() * 0.22;
    const double head = r.width() * 0.38;
    QPainterPath path;
    path.moveTo(r.left(), mid - shaft);
    path.lineTo(r.right() - head, mid - shaft);
    path.lineTo(r.right() - head, r.top());
    path.lineTo(r.right(), mid);
    path.lineTo(r.right() - head, r.bottom());
    path.lineTo(r.right() - head, mid + shaft);
    path.lineTo(r.left(), mid + shaft);
    path.closeSubpath();
    if (!right) {
        QTransform mirror;
        // Maps x to left + right - x, so the arrow flips about its rectangle's middle and stays
        // inside it.
        mirror.translate(r.left() + r.right(), 0);
        mirror.scale(-1, 1);
        path = mirror.map(path);
    }
    return path;
}

// The trash buttons' bin: a flat can in `body`'s colour.
void drawIconBin(QPainter& p, QColor body) {
    BinLook bin;
    // The can is 16 wide at the top (8 to 24) and 12 at its foot (10 to 22); the lid overhangs it
    // by 2 on each side.
    bin.can = {QPointF(8, 10), QPointF(24, 10), QPointF(22, 29), QPointF(10, 29)};
    bin.lid = QRectF(6, 7, 20, 3.5);
    bin.lidRadius = 1;
    bin.handle = QRectF(13, 4.5, 6, 2.5);
    bin.outline = QPen(body.darker(170), 1.5);
    bin.body = body;
    bin.lidBrush = body;
    bin.rib = QPen(body.darker(150), 1.2);
    // Three ribs 3.5 apart, with the middle one at x 16, the can's centre.
    for (double x : {12.5, 16.0, 19.5})
        bin.ribs.append(QLineF(QPointF(x, 13), QPointF(x, 26)));
    parts::drawBin(p, bin);
}

QIcon iconFrom(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap = blank(kIconSize, kIconSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(pixmap);
}

void drawRoundSign(QPainter& p, QColor fill, const QString& sign) {
    // The gradient's centre at (12, 11) lies up and left of the disc's centre at (16, 16), so the
    // light falls on the upper left.
    QRadialGradient shade(QPointF(12, 11), 18);
    shade.setColorAt(0, fill.lighter(140));
    shade.setColorAt(1, fill);
    p.setPen(QPen(fill.darker(160), 1.5));
    p.setBrush(shade);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::white);
    QFont font = sansFont(14, true);
    p.setFont(font);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, sign);
}

} // namespace

void paintMainBackground(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 516);
    sky.setColorAt(0.0, QColor(0x05, 0x0B, 0x1F));
    sky.setColorAt(0.55, QColor(0x12, 0x2C, 0x52));
    sky.setColorAt(1.0, QColor(0x2A, 0x55, 0x84));
    p.fillRect(QRect(0, 0, 656, 516), sky);
    // Stars fill only the top 360 of the 516 rows, where the sky is darkest.
    drawStars(p, QRect(0, 0, 656, 360), 260);

    // The vault: two faint arches over the window.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(160, 200, 255, 45), 2));
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. This arc runs
    // from 20° to 160° and the one below from 25° to 155°, both symmetric about the top.
    p.drawArc(QRectF(-60, 8, 736, 560), 20 * 16, 140 * 16);
    p.setPen(QPen(QColor(160, 200, 255, 28), 1));
    p.drawArc(QRectF(-20, 40, 656, 520), 25 * 16, 130 * 16);

    // Column panels, behind the lists of each side, and the command panel between them.
    drawPanel(p, QRect(14, 58, 223, 420));
    drawPanel(p, QRect(370, 58, 223, 420));
    // The command panel, 106 wide from x 250, sits in the gap between the columns, which end at
    // 237 and start at 370.
    drawPanel(p, QRect(250, 86, 106, 398));

    // Plates behind the column titles (CATEGORY, AIRCRAFT).
    for (const QRect& title :
         {QRect(20, 63, 211, 19), QRect(376, 63, 211, 19), QRect(20, 207, 211, 19), QRect(377, 207, 211, 19)})
        drawPlaque(p, title);

    // The name along the bottom edge.
    QFont mark = sansFont(10, true);
    mark.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(mark);
    p.setPen(QColor(200, 225, 255, 150));
    // The 604-wide box centres the name at x 302, not at the window's middle of 328.
    p.drawText(QRect(0, 484, 604, 26), Qt::AlignCenter, QStringLiteral("SKYVAULT"));
}

QPixmap transferPicture(int side) {
    QPixmap pixmap = blank(72, 30);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(3, 3, 66, 24);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    // Side 0 is green and points right; any other side is blue and points left.
    fill.setColorAt(0, side == 0 ? QColor(0x5C, 0xC8, 0x5C) : QColor(0x5C, 0xA8, 0xE8));
    fill.setColorAt(1, side == 0 ? QColor(0x1E, 0x7A, 0x2E) : QColor(0x1E, 0x5A, 0xA0));
    p.setPen(QPen(QColor(20, 40, 30), 1.2));
    p.setBrush(fill);
    p.drawPath(arrowPath(area, side == 0));
    return pixmap;
}

QIcon trashIcon(int index) {
    // Index 0 is the bin with a green arrow leaving it; any other index gets the bin with a red
    // cross on it.
    if (index == 0) {
        return iconFrom([](QPainter& p) {
            drawIconBin(p, QColor(0x9C, 0xA8, 0xB4));
            // An arrow climbing out of the bin.
            p.setPen(QPen(QColor(0x10, 0x70, 0x20), 1.2));
            p.setBrush(QColor(0x3C, 0xC0, 0x4C));
            QPainterPath up;
            up.moveTo(16, 2);
            up.lineTo(23, 10);
            up.lineTo(19, 10);
            up.lineTo(19, 20);
            up.lineTo(13, 20);
            up.lineTo(13, 10);
            up.lineTo(9, 10);
            up.closeSubpath();
            p.drawPath(up);
        });
    }
    return iconFrom([](QPainter& p) {
        drawIconBin(p, QColor(0x9C, 0xA8, 0xB4));
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 15), QPointF(21, 25));
        p.drawLine(QPointF(21, 15), QPointF(11, 25));
    });
}

QIcon commandIcon(int index) {
    switch (index) {
    case 0:
        return iconFrom([](QPainter& p) {
            // Power: a broken ring and its bar.
            p.setPen(QPen(QColor(0xB0, 0x18, 0x18), 3.5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Starting at 125° and sweeping 290° ends at 55°, leaving a 70° gap at the top where
            // the bar stands.
            p.drawArc(QRectF(6, 7, 20, 20), 125 * 16, 290 * 16);
            p.drawLine(QPointF(16, 4), QPointF(16, 16));
        });
    case 1:
        return iconFrom([](QPainter& p) { drawRoundSign(p, QColor(0x1E, 0x64, 0xC8), QStringLiteral("?")); });
    case 2:
        return iconFrom([](QPainter& p) { drawRoundSign(p, QColor(0x2A, 0x8C, 0x8C), QStringLiteral("i")); });
    default:
        return iconFrom([](QPainter& p) {
            // A cog.
            QPainterPath cog;
            const QPointF c(16, 16);
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                QTransform t;
                t.translate(c.x(), c.y());
                t.rotateRadians(a);
                QPainterPath tooth;
                // Each tooth is a 6 by 6 square from radius 8 to 14 above the centre, turned in
                // 45° steps; the ring's radius of 10 leaves 4 pixels of each tooth outside.
                tooth.addRect(QRectF(-3, -14, 6, 6));
                cog |= t.map(tooth);
            }
            QPainterPath ring;
            ring.addEllipse(c, 10, 10);
            cog |= ring;
            QPainterPath hole;
            hole.addEllipse(c, 4, 4);
            cog -= hole;
            p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1.2));
            p.setBrush(QColor(0x8A, 0x92, 0xA0));
            p.drawPath(cog);
        });
    }
}

QPixmap noPicture() {
    QPixmap pixmap(167, 113);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 113);
    sky.setColorAt(0, QColor(0xcf, 0xe4, 0xf7));
    sky.setColorAt(1, QColor(0xf4, 0xf8, 0xfc));
    // The gradient covers every pixel, so the pixmap, made without blank(), ends fully opaque.
    p.fillRect(pixmap.rect(), sky);

    p.setPen(QPen(QColor(0x2c, 0x34, 0x40), 1.2));
    p.setBrush(QColor(0xe8, 0xe8, 0xe2));
    QPainterPath fuselage;
    fuselage.moveTo(38, 58);
    fuselage.cubicTo(40, 48, 60, 46, 80, 47);
    fuselage.lineTo(128, 50);
    fuselage.lineTo(140, 38);
    fuselage.lineTo(146, 38);
    fuselage.lineTo(142, 56);
    fuselage.cubicTo(120, 62, 70, 66, 44, 64);
    fuselage.closeSubpath();
    p.drawPath(fuselage);
    p.setBrush(QColor(0xc8, 0x30, 0x30));
    p.drawRoundedRect(QRectF(62, 55, 52, 6), 3, 3);
    p.setBrush(QColor(0x8c, 0xb4, 0xd8));
    p.drawRoundedRect(QRectF(56, 49, 14, 6), 2, 2);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawEllipse(QPointF(37, 58), 3, 3);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    p.drawLine(QPointF(35, 44), QPointF(35, 72));
    p.drawLine(QPointF(60, 64), QPointF(56, 76));
    p.drawEllipse(QPointF(56, 78), 2.5, 2.5);

    p.setPen(QColor(0xd0, 0x10, 0x10));
    QFont font = sansFont(15, true);
    p.setFont(font);
    p.save();
    p.translate(83, 60);
    p.rotate(-14);
    // The box is centred on the origin, so the text turns by -14°, rising to the right, about (83,
    // 60), near the picture's centre.
    p.drawText(QRectF(-80, -16, 160, 32), Qt::AlignCenter, QStringLiteral("NO PICTURE"));
    p.restore();
    return pixmap;
}

} // namespace skv::artwork
