#include "OptFrm.h"

namespace skv {

void ShowOptions() {}

} // namespace skv
