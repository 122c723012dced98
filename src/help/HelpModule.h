#pragma once

#include <QString>

// The help browser lives in a module of its own, loaded when Help is first opened, so that the browser
// engine's libraries cost nothing in a session without Help. The program and the module share this header.

namespace skv {

// What the help browser reads of the program that shows it. The module keeps no copy of the program's own
// state: it asks the program each time.
struct HelpHost {
    QString (*programFolder)() = nullptr;
    QString (*setting)(const QString& key) = nullptr;
};

// The program's own answers: its folder and its settings store.
HelpHost programHelpHost();

// The module's file, beside the executable, and its one entry: show the help browser (one window at most).
inline constexpr char kHelpModuleName[] = "skvhelp";
inline constexpr char kHelpModuleEntry[] = "skvShowHelpBrowser";
using HelpModuleEntry = void (*)(const HelpHost* host);

} // namespace skv
