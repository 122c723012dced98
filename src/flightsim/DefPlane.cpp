/*
 * Finds FS2000's default aircraft. GetDefPlane takes the flight that fs2000.cfg names after
 * SITUATION=. When there is none, searchFlight walks the FS2000 folder for a flight and, if the
 * user agrees, writes it into fs2000.cfg. The flight's AIRCRAFT= title is then compared by
 * holdsDefaultTitle against each aircraft.cfg under AIRCRAFT; three ForwardSearch objects keep
 * that walk near one pass per searched key. The outcome either fills DefPlaneName and DefPlanePath
 * or sets DefPlaneUnknown and the DefPl setting to None, and the splash texts are rewritten in
 * both cases.
 */
#include "DefPlane.h"

#include "DefaultFlight.h"
#include "FsNames.h"
#include "FsText.h"
#include "Readers.h"
#include "app/Log.h"
#include "app/Shared.h"
#include "app/Ui.h"
#include "platform/Ansi.h"
#include "platform/DiskName.h"
#include "platform/Ending.h"
#include "platform/ProgramInfo.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"

#include <QDir>

#include <algorithm>
#include <functional>

namespace skv {
namespace {

const QString kDefPl = QStringLiteral("DefPl");
const QString kNone = QStringLiteral("None");

// A path as the user reads it, in the log and on the splash.
QString native(const QString& path) {
    return shownName(QDir::toNativeSeparators(path));
}

// fs2000.cfg's "SITUATION=", with letter case; empty when the file names no flight.
QString situation(const QString& cfg) {
    const QString key = QStringLiteral("SITUATION=");
    const qsizetype at = cfg.indexOf(key);
    // The first place the text holds "SITUATION=" counts, wherever it stands, and letter case must
    // match; valueAt reads from just past the key.
    return at < 0 ? QString() : valueAt(cfg, at + key.size());
}

// FS2000 writes the flight's path with backslashes.
QString programPath(QString fsRelative) {
    // Example: "FLIGHTS\OTHER\x" becomes "FLIGHTS/OTHER/x". The parameter is taken by value, so
    // the caller's text stays as it was.
    return fsRelative.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// A search forward through one text that keeps its last answer: asked again from a later place that is
// not past that answer, it gives it without looking again. The walk asks from ever later places, so each
// thing it looks for costs one pass over the file, however many sections the file has.
class ForwardSearch {
public:
    using Find = std::function<qsizetype(qsizetype)>;
    ForwardSearch(qsizetype size, Find find, qsizetype* steps) : size_(size), find_(std::move(find)), steps_(steps) {}

    qsizetype from(qsizetype at) {
        // The last answer still holds when the new start lies between the last start and the last
        // hit, because no match lies in between. A search that found nothing answers every later
        // start with -1. Example: asked from 10 and found at 40, a question from 25 gives 40 at
        // once, while one from 41 searches again.
        if (asked_ >= 0 && at >= asked_ && (found_ < 0 || at <= found_))
            return found_;
        found_ = find_(at);
        asked_ = at;
        // Adds the characters from the start to the hit, or to the text's end when nothing was
        // found; a start already past that point adds 0.
        if (steps_)
            *steps_ += std::max<qsizetype>(0, (found_ < 0 ? size_ : found_) - at);
        return found_;
    }

private:
    qsizetype size_;
    Find find_;
    qsizetype* steps_;
    // -1 until the first search.
    qsizetype asked_ = -1;
    // -1 when the last search found nothing.
    qsizetype found_ = -1;
};

} // namespace

bool holdsDefaultTitle(const QString& cfg, const QString& name, QString& work, qsizetype* steps) {
    const QString header = QStringLiteral("[FLTSIM.");
    const QString key = QStringLiteral("TITLE=");
    ForwardSearch headers(
        cfg.size(), [&](qsizetype at) { return findKey(cfg, header, at); }, steps);
    ForwardSearch titles(
        cfg.size(), [&](qsizetype at) { return findKey(cfg, key, at); }, steps);
    qsizetype spacedValue = -1; // where the value of the line `spaced` found last starts
    ForwardSearch spaced(
        cfg.size(), [&](qsizetype at) { return spacedKeyLine(cfg, u"TITLE", at, spacedValue); }, steps);
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = headers.from(from);
        if (at < 0)
            return false;
        // This header's title searches start from one before lineEnd of the header, so the title
        // is looked for after the header's own line.
        const qsizetype lineStart = lineEnd(cfg, at) - 1;
        // The next header bounds this section. Asking from at + 1 skips this header, and the
        // answer is reused when the next turn asks from a place not past it.
        const qsizetype next = headers.from(at + 1);
        const qsizetype sectionEnd = next < 0 ? cfg.size() : next;
        const qsizetype title = titles.from(lineStart);
        // Stays in force when title lies beyond sectionEnd and the section has no spaced line: the
        // section is then paired with that later TITLE=.
        qsizetype value = title + key.size();
        // A section that writes its title only as "title = ..." is paired with that line, empty or not.
        if (title < 0 || title >= sectionEnd) {
            const qsizetype line = spaced.from(lineStart);
            if (line >= 0 && line < sectionEnd) {
                // spacedKeyLine writes spacedValue through the lambda's reference. A cached answer
                // leaves it as the search for that same line set it.
                value = spacedValue;
            } else if (title < 0) {
                // No TITLE= anywhere after this header and no spaced line in the section: the walk
                // ends with work cleared.
                work.clear();
                return false;
            }
        }
        work = valueAt(cfg, value);
        // The whole value as valueAt reads it must equal the name exactly, letter case included.
        if (work == name)
            return true;
        // Example: headers at 0 and 100 and the first TITLE= at 150 give section 0 the title at
        // 150; the walk then resumes after that line, past the header at 100.
        from = lineEnd(cfg, value);
    }
}

namespace {

// The first aircraft folder under AIRCRAFT, in the disk's order, whose aircraft.cfg holds the title.
QString findAircraftFolder(const QString& name, QString& work) {
    const QString converter = converterFolder();
    for (const FsEntry& folder : fso().SubFolders(aircraftFolder())) {
        // The converter's folder is passed over, compared without letter case.
        if (folder.Path.compare(converter, Qt::CaseInsensitive) == 0)
            continue;
        QByteArray cfg;
        // Folders where ReadExistingFile gives false are skipped; the text is decoded from ANSI
        // before the title search.
        if (fso().ReadExistingFile(folder.Path + QLatin1Char('/') + kAircraftCfgName, cfg) &&
            holdsDefaultTitle(ansi::decode(cfg), name, work))
            return folder.Path;
    }
    // Nothing matched; work keeps the last title compared.
    return QString();
}

bool askLookUpAgain() {
    SharedState& s = state();
    s.MsgText = QStringLiteral("\r\n%1 couldn't find\r\n"
                               "the default aircraft the last time it starts.\r\n"
                               "\r\n"
                               "Do you want to look up again for the default plane ?")
                    .arg(program::title());
    // Any answer but No looks again.
    return ShowMsg(program::title() + QStringLiteral(" - Be Careful"), s.MsgText, msgIcon::Warning,
                   msgButtons::YesNo) != msgAnswer::No;
}

bool askKeepFlight(const QString& flightTitle) {
    SharedState& s = state();
    s.MsgText = QStringLiteral("%1 has found the FS2000 default flight:\r\n"
                               "\r\n"
                               "%2\r\n"
                               "\r\n"
                               "Do you want to save this flight as the default one ?")
                    .arg(program::title(), flightTitle);
    // Only Yes keeps the flight.
    return ShowMsg(program::title() + QStringLiteral("- Information"), s.MsgText, msgIcon::Warning,
                   msgButtons::YesNo) == msgAnswer::Yes;
}

// fs2000.cfg names no flight: look for one, and keep it when the user says so. Returns the kept
// flight's path without extension, or empty text.
QString searchFlight(bool& lookUp) {
    SharedState& s = state();
    // The pointer is reset before a question may come up.
    ui().setDefaultPointer();
    ui().setSplashDescriptionBold();
    ui().setSplashDisclaimerBold();
    ui().setSplashDisclaimerAlignment(0);
    // A DefPl of None marks a start that found no default aircraft; only then is the user asked,
    // otherwise lookUp stays true from GetDefPlane.
    if (settings::get(kDefPl) == kNone)
        lookUp = askLookUpAgain();
    if (!lookUp)
        return QString();

    bool found = false;
    const QString result = SearchDefFly(s.FsPath, found);
    WriteLog(QStringLiteral("GetDefPlane_SERACHDEFFLY=") +
             (result.isEmpty() ? QStringLiteral("NONE") : native(result)));
    // No flight found, or the user declined: fs2000.cfg stays as it is.
    if (result.isEmpty() || !askKeepFlight(GetFlyTitle(result + kFlightExtension)))
        return QString();

    // The next start does not ask again.
    settings::set(kDefPl, QString());
    // The path relative to FsPath: FsPath "/fs/" and result "/fs/FLIGHTS/x" give "FLIGHTS/x".
    SetFsIniFly(result.mid(s.FsPath.size()));
    // GetDefPlane reads the aircraft from DefFltPath, so it must be set here for the kept flight.
    s.DefFltPath = result + kFlightExtension;
    ui().setSplashDisclaimerAlignment(2);
    ui().setSplashDescription(
        QStringLiteral("Default fly in %1\r\n\r\nLooking up for the default aircraft...").arg(native(result)));
    ui().setSplashDisclaimer(CRLF + QStringLiteral("Please wait..."));
    ui().refreshSplashDescription();
    ui().refreshSplashDisclaimer();
    ui().refreshSplash();
    return result;
}

void identified(const QString& name, const QString& folder) {
    SharedState& s = state();
    ui().setSplashDescriptionBold();
    ui().setSplashDisclaimerBold();
    ui().setSplashDescription(
        QStringLiteral("\r\n%1\r\nDefault aircraft: %2\r\n\r\nEnd of loading...").arg(ui().splashDescription(), name));
    ui().setSplashDisclaimer(CRLF + QStringLiteral("Please wait..."));
    ui().refreshSplashDescription();
    ui().refreshSplashDisclaimer();
    ui().refreshSplash();
    // The stored name goes through fixedText with 50; the log lines below show it with trailing
    // spaces cut.
    s.DefPlaneName = fixedText(name, 50);
    s.DefPlanePath = folder;
    WriteLog(QStringLiteral("GetDefPlane_DefPlaneName=") + rtrim(name));
    WriteLog(QStringLiteral("GetDefPlane_DefPlanePath=") + rtrim(native(s.DefPlanePath)));
}

void notIdentified(bool lookUp) {
    SharedState& s = state();
    // None makes the next start ask before it searches for a flight again.
    settings::set(kDefPl, kNone);
    s.DefPlaneUnknown = true;
    // lookUp is false only when the user declined the search, so that warning leaves out the
    // failed search.
    if (lookUp)
        s.MsgText = QStringLiteral("\r\n%1 couldn't find the default aircraft !\r\n"
                                   "\r\n"
                                   "Be careful to leave the default aircraft\r\n"
                                   "inside the FS active category.")
                        .arg(program::title());
    else
        s.MsgText = QStringLiteral("\r\nBe careful to leave the default aircraft\r\n"
                                   "\r\n"
                                   "inside the FS active category.");
    ShowMsg(program::title() + QStringLiteral(" - WARNING"), s.MsgText, msgIcon::Error, msgButtons::Ok);
    ui().setSplashDescriptionBold();
    ui().setSplashDisclaimerBold();
    ui().setSplashDisclaimerAlignment(2);
    ui().setSplashDescription(CRLF + QStringLiteral("Loading..."));
    ui().setSplashDisclaimer(QStringLiteral("Please wait..."));
    ui().refreshSplashDescription();
    ui().refreshSplashDisclaimer();
    ui().refreshSplash();
}

} // namespace

void GetDefPlane() {
    SharedState& s = state();
    // Stays true unless the user declines to look again; notIdentified words its warning by it.
    bool lookUp = true;
    QString work; // what the run is working on, for the error report
    QString name;
    try {
        WriteLog(QStringLiteral("GetDefPlane_START"));
        // The SITUATION= value is a path relative to FsPath, without the flight extension.
        work = situation(fso().ReadAll(s.FsPath + kFsCfgName));
        QString flight;
        if (!work.isEmpty()) {
            flight = s.FsPath + programPath(work);
            s.DefFltPath = flight + kFlightExtension;
        } else {
            // searchFlight sets DefFltPath itself when it keeps a flight.
            flight = searchFlight(lookUp);
        }
        work = native(flight);
        WriteLog(QStringLiteral("GetDefPlane_DEFSITUATION=") + (flight.isEmpty() ? QStringLiteral("NONE") : work));

        QString folder;
        if (!flight.isEmpty()) {
            // A named flight whose file is missing ends in notIdentified, the same as an aircraft
            // that is not found.
            if (!fso().FileExists(flight + kFlightExtension)) {
                WriteLog(QStringLiteral("GetDefPlane_DEFSITUATION=") + work + QStringLiteral(".FLT-UNKNOWN"));
            } else {
                name = keyValue(fso().ReadAll(s.DefFltPath), QStringLiteral("AIRCRAFT="), Qt::CaseInsensitive,
                                s.DefFltPath);
                work = name;
                folder = findAircraftFolder(name, work);
            }
        }
        // An empty folder covers no flight, a missing flight file and no matching aircraft.cfg.
        if (folder.isEmpty())
            notIdentified(lookUp);
        else
            identified(name, folder);
    } catch (const SkvError& e) {
        WriteLog(QStringLiteral("GetDefPlane_ERR:") + e.text());
        // These three lines all show work, which holds whatever step the run reached: the
        // situation text, the flight path, the title or the last title compared.
        WriteLog(QStringLiteral("GetDefPlane_SERACHDEFFLY=") + work);
        WriteLog(QStringLiteral("GetDefPlane_DEFSITUATION=") + work);
        WriteLog(QStringLiteral("GetDefPlane_DEFPLANE=") + work);
        WriteLog(QStringLiteral("GetDefPlane_DefPlaneName=") + name);
        WriteLog(QStringLiteral("GetDefPlane_DefPlanePath=") + native(s.DefPlanePath));
        // The SkvError is caught here and not rethrown, so Start's Retry box never sees it.
        reportAndEnd(QStringLiteral("GetDefPlaneErr : ") + e.text());
    }
}

} // namespace skv
