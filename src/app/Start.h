#pragma once

namespace skv {

// The program's entry: splash, the shared file-system object, a fresh log, Start, the main window.
void Main();
// Brings the system into its working state; run by Main and again by the options dialog.
void Start();

} // namespace skv
