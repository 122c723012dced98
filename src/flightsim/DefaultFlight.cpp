#include "DefaultFlight.h"

#include "app/Log.h"
#include "app/Shared.h"
#include "app/Ui.h"
#include "platform/Ansi.h"
#include "platform/Ending.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <exception>

namespace skv {
namespace {

// The search never stops on a failure: the failed step is simply missing.
template <typename Step> void passOver(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

QString withoutFinalSlash(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

namespace {

// `visited` holds the real paths already searched: a folder linked back to one of its parents is
// searched once, so a loop of links cannot keep the search going.
QString searchFolder(const QString& folderPath, bool& found, QSet<QString>& visited) {
    passOver([] { WriteLog(QStringLiteral("SearchDefFly_START")); });
    const QString path = withoutFinalSlash(folderPath);
    bool opened = false;
    passOver([&] { opened = fso().FolderExists(path); });
    if (!opened)
        return QString();
    const QString real = QFileInfo(fso().resolve(path)).canonicalFilePath();
    if (visited.contains(real))
        return QString();
    visited.insert(real);

    passOver([&] {
        ui().setSplashDescription(CRLF + CRLF + QStringLiteral("Looking up for the default fly...") + CRLF + CRLF +
                                  QStringLiteral("Please wait..."));
        ui().setSplashDisclaimer(CRLF + QDir::toNativeSeparators(path));
        ui().refreshSplashDisclaimer();
    });

    bool here = false;
    passOver([&] { here = fso().FileExists(path + QStringLiteral("/FS2000.FLT")); });
    if (here) {
        found = true;
        const QString result = path + QStringLiteral("/FS2000");
        passOver([&] { WriteLog(QStringLiteral("SearchDefFly_FOUND=") + QDir::toNativeSeparators(result)); });
        return result;
    }

    QList<FsEntry> subFolders;
    passOver([&] { subFolders = fso().SubFolders(path); });
    for (const FsEntry& sub : subFolders) {
        const QString result = searchFolder(sub.Path, found, visited);
        if (found)
            return result;
    }
    return QString();
}

} // namespace

QString SearchDefFly(const QString& folderPath, bool& found) {
    QSet<QString> visited;
    return searchFolder(folderPath, found, visited);
}

void SetFsIniFly(const QString& situation) {
    try {
        const SharedState& s = state();
        const QString backup = s.FsPath + QStringLiteral("fs2000.cfb");
        fso().CopyFile(s.FsPath + QStringLiteral("fs2000.cfg"), backup);

        // FS2000 writes its own paths with backslashes.
        const QString line =
            QStringLiteral("SITUATION=") + QString(situation).replace(QLatin1Char('/'), QLatin1Char('\\'));
        QStringList lines = fso().ReadAll(backup).split(QRegularExpression(QStringLiteral("\r?\n")));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast(); // the final line end closes the last line, it opens none

        QString text;
        bool inPrefs = false;
        for (const QString& old : lines) {
            const QString upper = old.toUpper();
            if (upper.contains(QStringLiteral("[PREFS]")))
                inPrefs = true;
            if (old.isEmpty() && inPrefs) {
                inPrefs = false;
                text += line + CRLF + CRLF;
            } else if (upper.contains(QStringLiteral("SITUATION="))) {
                text += line + CRLF;
            } else {
                text += old + CRLF;
            }
        }
        // A complete settings file stands in the folder at every moment.
        fso().ReplaceFile(s.FsPath + QStringLiteral("FS2000.CFG"), ansi::encode(text));
    } catch (const SkvError& e) {
        ReportAndEnd(QStringLiteral("SetFsIniFlyErr : ") + e.text());
    }
}

} // namespace skv
