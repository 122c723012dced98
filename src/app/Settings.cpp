/*
 * Loads the stored FS2000 folder and main colour into the shared state at start-up. When no folder
 * is stored, it asks for one through Fs2kPathDlg. askFsPath makes the answer end in '/' and checks
 * that the folder exists and holds kFsProgramName. It stores the folder only when both checks
 * pass; otherwise it leaves the reason in MsgText, which SetIniSKV shows before asking again. Any
 * SkvError raised on the way goes to reportAndEnd.
 */
#include "Settings.h"

#include "Fs2kPathDlg.h"
#include "Log.h"
#include "Look.h"
#include "Shared.h"
#include "Ui.h"
#include "flightsim/FsNames.h"
#include "platform/Ending.h"
#include "platform/ProgramInfo.h"
#include "platform/SettingsStore.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <QDir>

#include <cmath>
#include <limits>

namespace skv {
namespace {

// "FColor": the number the text begins with, to the nearest 32-bit whole number; 0 means cyan.
quint32 colorSetting(const QString& text) {
    // Rounds in the current rounding mode; by default 2.5 gives 2.
    const double number = std::nearbyint(leadingNumber(text));
    // The negated test also rejects NaN, which fails every comparison.
    if (!(number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max()))
        throw SkvError(err::Overflow, QStringLiteral("Overflow"));
    // Negative values wrap around: -1 becomes 0xFFFFFFFF.
    const auto color = static_cast<quint32>(static_cast<qint32>(number));
    return color == 0 ? kCyan : color;
}

// One question: true when the answer holds FS2000.exe and is stored; otherwise MsgText says why not.
bool askFsPath() {
    WriteLog(QStringLiteral("SetIniSKV_START"));
    Fs2kPathDlg& dialog = Fs2kPathDlg::Get();
    dialog.exec();

    QString& fsPath = state().FsPath;
    fsPath = QDir::fromNativeSeparators(dialog.Tag);
    // The trailing '/' keeps the FsPath invariant and lets fsPath + kFsProgramName form a path.
    if (!fsPath.endsWith(QLatin1Char('/')))
        fsPath += QLatin1Char('/');
    // The native-separator form is used only for the log and the messages.
    const QString shown = QDir::toNativeSeparators(fsPath);
    WriteLog(QStringLiteral("SetIniSKV_FsPath=") + shown);

    if (!fso().FolderExists(fsPath)) {
        WriteLog(QStringLiteral("SetIniSKV_UnknownPath:") + shown);
        state().MsgText = QStringLiteral("\r\n\"%1\" doesn't exists !\r\n"
                                         "\r\n"
                                         "Please select the right drive path for FS2000 !")
                              .arg(shown);
        return false;
    }
    if (!fso().FileExists(fsPath + kFsProgramName)) {
        WriteLog(QStringLiteral("SetIniSKV_NotFsPath:") + shown);
        state().MsgText = QStringLiteral("FS2000 is NOT in \r\n"
                                         "\r\n"
                                         "%1\r\n"
                                         "\r\n"
                                         "Please select the right drive path for FS2000 !")
                              .arg(shown);
        return false;
    }
    // The folder is written only after both checks pass, so a bad answer is never stored.
    settings::set(QStringLiteral("FsPath"), fsPath);
    WriteLog(QStringLiteral("SetIniSKV_DONE"));
    return true;
}

} // namespace

void GetIniSKV() {
    try {
        WriteLog(QStringLiteral("GetIniSKV_START"));
        state().FsPath = settings::get(QStringLiteral("FSPath"));
        state().MainColor = colorSetting(settings::get(QStringLiteral("FColor")));
        // An empty folder starts the questions; the colour has already been read by then.
        if (state().FsPath.isEmpty())
            SetIniSKV();
        WriteLog(QStringLiteral("GetIniSKV_FsPath=") + QDir::toNativeSeparators(state().FsPath));
        WriteLog(QStringLiteral("GetIniSKV_DONE"));
    } catch (const SkvError& error) {
        // Catches errors such as the Overflow from colorSetting. They are reported and the program
        // ends.
        reportAndEnd(QStringLiteral("GetIniSKVErr : ") + error.text());
    }
}

void SetIniSKV() {
    try {
        // Asked again as often as needed: only a good folder or Cancel ends the questions.
        while (!askFsPath())
            ShowMsg(program::title() + QStringLiteral(" - BE Be Careful !!!"), state().MsgText, msgIcon::Error,
                    msgButtons::Ok);
    } catch (const SkvError& error) {
        reportAndEnd(QStringLiteral("SetIniSKVErr : ") + error.text());
    }
}

} // namespace skv
