#pragma once

#include <QString>

namespace skv {

// The path of skv.log in the program's folder.
QString logPath();
// Appends one line to skv.log: the general date, " - ", the text. Errors pass to the caller.
void WriteLog(const QString& text);

} // namespace skv
