#pragma once

#include <QString>

#include <functional>

namespace skv {

// Ends the program at once: no window's unload handler runs and nothing is saved.
[[noreturn]] void endProgram(int exitCode = 0);

// Run by endProgram, in the order added, before the process ends: what must not outlive the program (its
// locks) is let go there, as it is when the program returns from its event loop.
void releaseAtEnd(std::function<void()> release);

// Called by endProgram just before the process ends; it may end the process itself. Test programs
// watch with it, so that an end reached where no test expects one cannot pass for a finished run.
using EndingWatcher = std::function<void(int exitCode)>;
void setEndingWatcher(EndingWatcher watcher);

// The platform's standard message box: the text, the program title as its title.
enum class StandardButtons { Ok, RetryCancel };
enum class StandardAnswer { Ok, Retry, Cancel };
StandardAnswer showStandardBox(const QString& text, StandardButtons buttons = StandardButtons::Ok,
                               bool exclamation = false);

// The windowed program installs the real box; without one the text goes to standard error and the
// answer is Ok / Cancel. Tests may install their own.
using StandardBoxHandler = std::function<StandardAnswer(const QString& text, StandardButtons, bool exclamation)>;
void setStandardBoxHandler(StandardBoxHandler handler);

// The usual error handler's report: the standard box with the text, then the end of the program.
[[noreturn]] void reportAndEnd(const QString& text);

} // namespace skv
