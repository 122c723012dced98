#pragma once

namespace skv {

// Shows the options dialog, modal.
void ShowOptions();

} // namespace skv
