#pragma once

namespace skv {

// Finds FS2000's default aircraft (DefPlaneName, DefPlanePath) or sets DefPlaneUnknown.
void GetDefPlane();

} // namespace skv
