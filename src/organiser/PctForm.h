#pragma once

namespace skv {

// Unloads the picture viewer when it is loaded.
void UnloadPctForm();

} // namespace skv
