#include "Start.h"

#include "Log.h"
#include "ProgramLock.h"
#include "Settings.h"
#include "Shared.h"
#include "Splash.h"
#include "Ui.h"
#include "WindowUi.h"
#include "flightsim/DefPlane.h"
#include "flightsim/FsNames.h"
#include "organiser/AircraftReading.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/CatSwap.h"
#include "organiser/Organiser.h"
#include "organiser/Planes.h"
#include "platform/DiskName.h"
#include "platform/Ending.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"

#include <QDir>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace skv {
namespace {

constexpr int kLastStep = 19;

QString errorLine(const QString& tag, const SkvError& error) {
    return tag + error.text() + QStringLiteral(" (") + QString::number(error.number()) + QLatin1Char(')');
}

// Before anything reads AIRCRAFT: a swap cut off by a crash or a power cut is played out, once.
void tellRepairedSwap() {
    bool setAside = false;
    const QString text = repairInterruptedSwap(&setAside);
    if (!text.isEmpty())
        ShowMsg(program::title(), QStringLiteral("\r\n%1").arg(text),
                setAside ? msgIcon::Warning : msgIcon::Information, msgButtons::Ok);
}

// Set by Main: the FS2000 folder is locked as soon as it is known. A run of Start without Main (a test's)
// locks nothing.
bool lockFs2000Folder = false;

// Ends the start with one message when another copy holds a lock or something at its path cannot be cleared.
void endUnlessLocked(const LockAttempt& attempt, const QString& path, const QString& runningText) {
    const QString title = program::title();
    QString text;
    if (attempt.state == LockState::Running)
        text = runningText;
    else if (attempt.state == LockState::InTheWay)
        text = QStringLiteral("%1 cannot take its lock: %2 stands in its way and cannot be cleared (%3).\r\n\r\n"
                              "Remove %2, then start %1 again.")
                   .arg(title, shownName(QDir::toNativeSeparators(path)), attempt.why);
    else
        return;
    showStandardBox(text, StandardButtons::Ok, true);
    endProgram(1);
}

void lockProgramFolder() {
    const QString path = program::folder() + QLatin1Char('/') + kLockFileName;
    endUnlessLocked(takeProgramLock(path), path,
                    QStringLiteral("%1 is already running.\r\n\r\nOnly one copy may sort the aircraft at a time: "
                                   "close the other copy (it holds %2), then start %1 again.")
                        .arg(program::title(), shownName(QDir::toNativeSeparators(path))));
}

void lockFs2000() {
    if (!lockFs2000Folder)
        return;
    const QString path = state().FsPath + kLockFileName;
    endUnlessLocked(takeFs2000Lock(path), path,
                    QStringLiteral("%1 is already running.\r\n\r\nAnother copy, from another program folder, "
                                   "sorts the FS2000 folder %2: close it (it holds %3), then start %1 again.")
                        .arg(program::title(), shownName(QDir::toNativeSeparators(state().FsPath)),
                             shownName(QDir::toNativeSeparators(path))));
}

// After a side's selection comes the next side's first step, or the last step after side 1.
int nextSide(int& side) {
    if (side == kLeft) {
        side = kRight;
        return 14;
    }
    return kLastStep;
}

// Runs one step of Start and gives the number of the step that comes next.
int startStep(int step, int& side) {
    switch (step) {
    case 1:
        WriteLog(QStringLiteral("START_START"));
        return 2;
    case 2:
        GetIniSKV();
        return 3;
    case 3:
        WriteLog(QStringLiteral("GETINISKV_DONE"));
        return 4;
    case 4:
        // Before anything touches the FS2000 folder: no other copy sorts it, and a swap cut off by a crash or a
        // power cut is played out before anything reads AIRCRAFT.
        lockFs2000();
        tellRepairedSwap();
        // Both columns start on the FS active category: its folder is read while the default aircraft is
        // looked for and the window built.
        aircraftReading().keepReadings(true);
        readCatPlanesAhead(aircraftFolder() + QLatin1Char('/'));
        return fso().FileExists(catFilePath()) ? 7 : 5;
    case 5:
        WriteLog(QStringLiteral("GOTOINICAT"));
        return 6;
    case 6:
        IniCat();
        return 7;
    case 7:
        WriteLog(QStringLiteral("GOTODEFPLANE"));
        return 8;
    case 8:
        GetDefPlane();
        return 9;
    case 9:
        WriteLog(QStringLiteral("GETDEFPLANE_DONE"));
        return 10;
    case 10:
        WriteLog(QStringLiteral("GOTOSetMainColor"));
        return 11;
    case 11:
        SetMainColor();
        return 12;
    case 12:
        WriteLog(QStringLiteral("SetMainColor_DONE"));
        return 13;
    case 13:
        side = kLeft;
        return 14;
    case 14:
        WriteLog(QStringLiteral("GetCatList") + QString::number(side));
        return 15;
    case 15:
        GetCatList(side);
        return 16;
    case 16:
        WriteLog(QStringLiteral("CatLst_SetListIndex") + QString::number(side));
        return 17;
    case 17:
        return catLstCount(side) > 0 ? 18 : nextSide(side);
    case 18:
        selectCatLine(side, 0);
        return nextSide(side);
    default:
        WriteLog(QStringLiteral("START_DONE"));
        return kLastStep + 1;
    }
}

// Retry goes on with the step after the failed one.
int stepAfterFailed(int step, int& side) {
    // The category file may well exist: never write the first category over it.
    if (step == 4)
        return 7;
    if (step == 18)
        return nextSide(side);
    return step + 1;
}

// Returns on Retry. An error of its own (a log line that cannot be written) goes to Start's caller.
void StartErr(const SkvError& error) {
    WriteLog(errorLine(QStringLiteral("STARTERR_"), error));
    const StandardAnswer answer =
        showStandardBox(QStringLiteral("StartErr : %1").arg(error.text()), StandardButtons::RetryCancel, true);
    if (answer == StandardAnswer::Retry) {
        WriteLog(QStringLiteral("USERSAYS_RETRY"));
        return;
    }
    WriteLog(QStringLiteral("USERSAYS_CANCEL"));
    endProgram(1);
}

// The start's reading (thousands of aircraft.cfg files, on several threads) leaves free memory in the
// heaps; it goes back to the system before the main window shows.
void giveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void mainSteps() {
    frmSplash::Get().show();
    frmSplash::Refresh();
    showBusyPointer();
    // The one shared file-system object; one made before Main (a test's, with its fault hooks) is kept.
    if (!state().FsoObject)
        state().FsoObject = std::make_unique<Fso>();
    if (fso().FileExists(logPath()))
        fso().DeleteFile(logPath());
    WriteLog(QStringLiteral("MAIN_START"));
    Start();
    giveBackFreeMemory();
    showDefaultPointer();
    frmSplash::Unload();
    showMainForm();
    WriteLog(QStringLiteral("MAIN_DONE"));
}

void MainErr(const SkvError& error) {
    try {
        WriteLog(errorLine(QStringLiteral("MainErr_"), error));
    } catch (const SkvError& unreported) {
        // Nobody is left to pass it to: the platform's own report.
        reportAndEnd(unreported.text());
    }
    reportAndEnd(QStringLiteral("MainErr : %1").arg(error.text()));
}

} // namespace

void Main() {
    static WindowUi windows;
    setUi(&windows);
    lockProgramFolder();
    lockFs2000Folder = true;
    try {
        mainSteps();
    } catch (const SkvError& error) {
        MainErr(error);
    }
}

void Start() {
    int side = kLeft;
    for (int step = 1; step <= kLastStep;) {
        try {
            step = startStep(step, side);
        } catch (const SkvError& error) {
            StartErr(error);
            step = stepAfterFailed(step, side);
        }
    }
    // What start-up read for both columns is not kept for the fills the user asks for.
    aircraftReading().keepReadings(false);
}

} // namespace skv
