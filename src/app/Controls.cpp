/*
 * Builds the labels and push buttons the program's windows share, and fits text into labels. A
 * label's colour goes through winColor into its palette. textSize and textFits measure the text
 * with the label's own alignment and wrap flags, and fitText walks the faces from narrowerFaces
 * until textFits holds. Buttons are made non-default, and a window's keyPressEvent hands Enter to
 * pressFocusedButton instead.
 */
#include "Controls.h"

#include "Artwork.h"
#include "Look.h"
#include "Shared.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace skv {

QLabel* addLabel(QWidget* parent, const QFont& font, quint32 color, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    setTextColor(label, color);
    return label;
}

void setTextColor(QWidget* widget, quint32 bgr) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, winColor(bgr));
    widget->setPalette(palette);
}

namespace {

int textFlags(const QLabel* label) {
    // Wrap is added so the measure breaks lines where the label does; otherwise a wrapped label
    // would measure as one long line.
    return int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
}

} // namespace

QSize textSize(const QLabel* label, const QFont& font, int width) {
    // Only the width limits the text: the height is unbounded, so the returned height grows with
    // the wrapped lines.
    const QRect room(0, 0, width, QWIDGETSIZE_MAX);
    return QFontMetrics(font).boundingRect(room, textFlags(label), label->text()).size();
}

bool textFits(const QLabel* label, const QFont& font) {
    const QRect inside = label->contentsRect();
    return inside.contains(QFontMetrics(font).boundingRect(inside, textFlags(label), label->text()));
}

QList<QFont> narrowerFaces(const QFont& design) {
    constexpr int kSmallestPixels = 9;
    // For a 12-pixel design this gives the design, condensed at 12, then condensed at 11, 10 and
    // 9: five faces in all.
    QList<QFont> faces{design};
    QFont narrow = design;
    narrow.setStretch(QFont::Condensed);
    faces.append(narrow);
    while (narrow.pixelSize() > kSmallestPixels) {
        narrow.setPixelSize(narrow.pixelSize() - 1);
        faces.append(narrow);
    }
    return faces;
}

void fitText(QLabel* label, const QFont& design) {
    QFont face = design;
    // When no face fits, the loop ends on the last and smallest one, and the label keeps it.
    for (QFont candidate : narrowerFaces(design)) {
        candidate.setBold(label->font().bold());
        face = candidate;
        if (textFits(label, face))
            break;
    }
    label->setFont(face);
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QPushButton* addButton(QWidget* parent, const QString& caption, bool bold, const QString& tip) {
    auto* button = new QPushButton(caption, parent);
    button->setFont(sansFont(8.25, bold));
    if (!tip.isEmpty())
        button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

// Check and radio buttons are left to their own keys.
bool pressFocusedButton(QWidget* window) {
    QWidget* focus = window->focusWidget();
    if (!qobject_cast<QPushButton*>(focus) && !qobject_cast<QToolButton*>(focus))
        return false;
    auto* button = static_cast<QAbstractButton*>(focus);
    if (!button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

QLabel* addLogoPlate(QWidget* parent, int left, int top, int logoLeft, QLabel*& logo) {
    auto* plate = new QLabel(parent);
    plate->setAutoFillBackground(true);
    QPalette black = plate->palette();
    black.setColor(QPalette::Window, Qt::black);
    plate->setPalette(black);
    placeTwips(plate, left, top, 1815, 555);

    logo = new QLabel(plate);
    logo->setPixmap(artwork::logo());
    // The logo is twips(1830) = 122 pixels wide, one more than the plate's 121 from twips(1815),
    // so the plate clips what passes its edge.
    logo->setGeometry(twips(logoLeft), 0, twips(1830), twips(510));
    return plate;
}

} // namespace skv
