#include "Help.h"

namespace skv {

void ShowHelpBrowser() {}

} // namespace skv
