#pragma once

#include <QPixmap>
#include <QSize>

// The program's own pictures, painted in code.
namespace skv::artwork {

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

} // namespace skv::artwork
