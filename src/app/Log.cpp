#include "Log.h"

#include "Shared.h"
#include "platform/ProgramInfo.h"
#include "platform/Text.h"

namespace skv {

QString LogPath() {
    return program::folder() + QStringLiteral("/skv.log");
}

void WriteLog(const QString& text) {
    fso().AppendUtf8(LogPath(), generalDate() + QStringLiteral(" - ") + text + CRLF);
}

} // namespace skv
