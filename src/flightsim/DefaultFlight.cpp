#include "DefaultFlight.h"

#include "FsNames.h"
#include "app/Log.h"
#include "app/Shared.h"
#include "app/Ui.h"
#include "platform/Ansi.h"
#include "platform/DiskName.h"
#include "platform/Ending.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>
#include <sys/stat.h>

namespace skv {
namespace {

// The splash is repainted at most once a frame; every folder's text is still set, and the last one is
// always repainted when the walk ends.
constexpr qint64 kFrameMs = 16;

class Walk {
public:
    explicit Walk(bool& found) : found_(found) {}

    // `path` is the caller's spelling, `onDisk` the same folder as the disk spells it.
    QString search(const QString& path, const QString& onDisk) {
        passOver([] { WriteLog(QStringLiteral("SearchDefFly_START")); });
        // One listing answers both questions: is the flight here, and where to look next.
        FsContents contents;
        bool listed = false;
        passOver([&] {
            contents = fso().Contents(onDisk);
            listed = true;
        });
        if (!firstVisit(listed ? std::optional(contents.id) : folderId(onDisk)))
            return QString();
        show(path);

        if (holdsFlight(contents.files)) {
            found_ = true;
            const QString result = path + QLatin1Char('/') + kDefaultFlightName;
            passOver([&] { WriteLog(QStringLiteral("SearchDefFly_FOUND=") + QDir::toNativeSeparators(result)); });
            return result;
        }
        for (const FsEntry& sub : contents.folders) {
            const QString result = search(path + QLatin1Char('/') + sub.Name, sub.Path);
            if (found_)
                return result;
        }
        return QString();
    }

    // The last folder's text reaches the screen.
    void finish() {
        if (refreshOwed_)
            passOver([] { ui().refreshSplashDisclaimer(); });
    }

private:
    // A folder that cannot be listed is still shown when it is there.
    static std::optional<QPair<quint64, quint64>> folderId(const QString& onDisk) {
        struct stat info {};
        if (::stat(toDiskName(onDisk).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            return std::nullopt;
        return QPair<quint64, quint64>(info.st_dev, info.st_ino);
    }

    static bool holdsFlight(const QList<FsEntry>& files) {
        return std::any_of(files.begin(), files.end(), [](const FsEntry& file) {
            return file.Name.compare(kDefaultFlightName + kFlightExtension, Qt::CaseInsensitive) == 0;
        });
    }

    // False for a folder that cannot be opened, or that a link brought the walk back to.
    bool firstVisit(const std::optional<QPair<quint64, quint64>>& id) {
        if (!id || visited_.contains(*id))
            return false;
        visited_.insert(*id);
        return true;
    }

    void show(const QString& path) {
        passOver([&] {
            ui().setSplashDescription(CRLF + CRLF + QStringLiteral("Looking up for the default fly...") + CRLF + CRLF +
                                      QStringLiteral("Please wait..."));
            ui().setSplashDisclaimer(CRLF + shownName(QDir::toNativeSeparators(path)));
        });
        if (sinceRefresh_.isValid() && sinceRefresh_.elapsed() < kFrameMs) {
            refreshOwed_ = true;
            return;
        }
        passOver([] { ui().refreshSplashDisclaimer(); });
        sinceRefresh_.start();
        refreshOwed_ = false;
    }

    bool& found_;
    QSet<QPair<quint64, quint64>> visited_;
    QElapsedTimer sinceRefresh_;
    bool refreshOwed_ = false;
};

} // namespace

QString SearchDefFly(const QString& folderPath, bool& found) {
    const QString path = withoutFinalSlash(folderPath);
    QString onDisk = path;
    passOver([&] { onDisk = fso().resolve(path); });
    Walk walk(found);
    const QString result = walk.search(path, onDisk);
    walk.finish();
    return result;
}

void SetFsIniFly(const QString& situation) {
    try {
        const SharedState& s = state();
        const QString backup = s.FsPath + kFsCfgBackupName;
        fso().CopyFile(s.FsPath + kFsCfgName, backup);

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
        fso().ReplaceFile(s.FsPath + kFsCfgWrittenName, ansi::encode(text));
    } catch (const SkvError& e) {
        reportAndEnd(QStringLiteral("SetFsIniFlyErr : ") + e.text());
    }
}

} // namespace skv
