#pragma once

#include <QString>
#include <Qt>

class QFont;
class QLabel;
class QWidget;

namespace skv {

// A caption of the program's own windows: plain text on a transparent ground, in a Windows colour.
QLabel* addLabel(QWidget* parent, const QFont& font, quint32 color, Qt::Alignment alignment);
void setTextColor(QWidget* widget, quint32 bgr);

// The black plate at its place in twips holding the logo picture, placed `logoLeft` twips from the
// plate's left edge; returns the plate and sets `logo`.
QLabel* addLogoPlate(QWidget* parent, int left, int top, int logoLeft, QLabel*& logo);

// Frameless windows open in the middle of the screen.
void centreOnScreen(QWidget* window);

// Enter presses the button that has the focus, as it does on the simulator's home platform.
// Returns false when the focus is on something else.
bool pressFocusedButton(QWidget* window);

} // namespace skv
