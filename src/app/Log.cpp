/*
 * Appends each log line to skv.log in the program's folder, stamped with generalDate and ended
 * with CRLF, after passing the text through shownName.
 */
#include "Log.h"

#include "Shared.h"
#include "platform/DiskName.h"
#include "platform/ProgramInfo.h"
#include "platform/Text.h"

namespace skv {

QString logPath() {
    return program::folder() + QStringLiteral("/skv.log");
}

void WriteLog(const QString& text) {
    fso().AppendUtf8(logPath(), generalDate() + QStringLiteral(" - ") + shownName(text) + CRLF);
}

} // namespace skv
