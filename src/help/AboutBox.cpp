#include "Help.h"

namespace skv {

void ShowAboutBox() {}

} // namespace skv
