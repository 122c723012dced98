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

// Frameless windows open in the middle of the screen.
void centreOnScreen(QWidget* window);

// Enter presses the button that has the focus, as it does on the simulator's home platform.
// Returns false when the focus is on something else.
bool pressFocusedButton(QWidget* window);

} // namespace skv
