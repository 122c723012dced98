#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <Qt>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

namespace skv {

// A caption of the program's own windows: plain text on a transparent ground, in a Windows colour.
QLabel* addLabel(QWidget* parent, const QFont& font, quint32 color, Qt::Alignment alignment);
void setTextColor(QWidget* widget, quint32 bgr);

// The black plate at its place in twips holding the logo picture, placed `logoLeft` twips from the
// plate's left edge; returns the plate and sets `logo`.
QLabel* addLogoPlate(QWidget* parent, int left, int top, int logoLeft, QLabel*& logo);

// The size the label's text takes in `font` at `width`, wrapped and aligned as the label does.
QSize textSize(const QLabel* label, const QFont& font, int width);

// True when the label's whole text, drawn in `font`, lies inside the label.
bool textFits(const QLabel* label, const QFont& font);

// The faces a text may take to fit its place, widest and largest first: `design`, its condensed width, then
// the condensed width smaller by a pixel at a time down to the smallest readable size.
QList<QFont> narrowerFaces(const QFont& design);

// Gives the label the first of the narrower faces of `design`, in the label's own weight, in which its whole
// text fits.
void fitText(QLabel* label, const QFont& design);

// Frameless windows open in the middle of the screen.
void centreOnScreen(QWidget* window);

// A dialog's push button in the dialogs' face. It is no default button: Enter presses the button that has
// the focus, and nothing in a text box.
QPushButton* addButton(QWidget* parent, const QString& caption, bool bold = false, const QString& tip = QString());

// Enter presses the push or tool button that has the focus, as it does on the simulator's home platform.
// Returns false when the focus is on something else.
bool pressFocusedButton(QWidget* window);

} // namespace skv
