#pragma once

#include <QString>

#include <functional>

namespace skv {

// Ends the program at once: no window's unload handler runs and nothing is saved.
[[noreturn]] void EndProgram(int exitCode = 0);

// The platform's standard message box: the text, the program title as its title.
enum class StandardButtons { Ok, RetryCancel };
enum class StandardAnswer { Ok, Retry, Cancel };
StandardAnswer ShowStandardBox(const QString& text, StandardButtons buttons = StandardButtons::Ok,
                               bool exclamation = false);

// The windowed program installs the real box; without one the text goes to standard error and the
// answer is Ok / Cancel. Tests may install their own.
using StandardBoxHandler = std::function<StandardAnswer(const QString& text, StandardButtons, bool exclamation)>;
void setStandardBoxHandler(StandardBoxHandler handler);

// The usual error handler's report: the standard box with the text, then the end of the program.
[[noreturn]] void ReportAndEnd(const QString& text);

} // namespace skv
