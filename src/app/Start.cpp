#include "Start.h"

namespace skv {

void Main() {}
void Start() {}

} // namespace skv
