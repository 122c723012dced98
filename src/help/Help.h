#pragma once

namespace skv {

// Shows the help browser on skv.htm, modeless; a second call shows the same window.
void ShowHelpBrowser();
// Shows the about box, modeless; a second call shows the same window.
void ShowAboutBox();

} // namespace skv
