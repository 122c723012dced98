#include "DefPlane.h"

namespace skv {

void GetDefPlane() {}

} // namespace skv
