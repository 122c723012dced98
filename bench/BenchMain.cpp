// skv_bench: Skyvault's figures against their floors, each program run followed by a floor run, in one run.
// See docs/benchmarks.md.
//
//   skv_bench [--runs N] [--only NAME,...]      NAME: log search startup fill transfer trash restore swap
#include "Drive.h"
#include "Floors.h"
#include "Measure.h"
#include "Trees.h"
#include "app/Log.h"
#include "app/Shared.h"
#include "app/SkvApplication.h"
#include "app/Splash.h"
#include "flightsim/DefaultFlight.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/MainForm.h"
#include "organiser/OptFrm.h"
#include "organiser/Organiser.h"
#include "platform/ProgramInfo.h"
#include "platform/Text.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

using namespace bench;

namespace {

// The number of runs of each figure's program and floor, set in main from --runs and never below
// 1.
int runs = 5;
// Installed by skv::setUi before any command runs. Its message count is read before and after a
// figure, and any change makes the figure fail as refused.
BenchUi benchUi;

std::string std8(const QString& text) {
    return text.toStdString();
}

// One temporary folder for the whole run, made on the first call. The template's trailing X's
// become random characters. Every work folder lies under it, and main removes it at the end unless
// --keep is given.
QTemporaryDir& workBase() {
    static QTemporaryDir base(QDir::tempPath() + "/skv-bench-XXXXXX");
    return base;
}

// Makes the named folder, with any missing parents, under the shared base and returns its path. A
// second call with the same name returns the same folder with whatever it already holds.
QString workFolder(const QString& name) {
    const QString folder = workBase().path() + '/' + name;
    QDir().mkpath(folder);
    return folder;
}

bool offscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Marks figures measured on a real display with " (X)" so they read apart from offscreen ones. For
// example, "start-up CPU time, 2,000 aircraft" becomes "start-up CPU time, 2,000 aircraft (X)"
// when the platform is not offscreen.
QString onPlatform(const QString& what) {
    return what + (offscreen() ? QString() : QStringLiteral(" (X)"));
}

// Times 20,000 log writes through skv::WriteLog against the same count of open-append-close writes
// of one line. Each run of either side first deletes the log, so every run grows a file from
// nothing.
void logFigure() {
    const int lines = 20000;
    const QString work = workFolder("log");
    useFolders(work, work);
    // Read after useFolders, because the log path follows the program folder that useFolders has
    // just pointed at the work folder.
    const QString log = skv::logPath();
    // The floor's line is built once, outside the timing. Only the open, write and close of each
    // line are timed for the floor.
    const std::string line = std8(skv::generalDate() + " - SearchDefFly_START\r\n");
    Figure f{QStringLiteral("WriteLog, 20,000 lines")};
    inTurn(
        f, runs,
        [&] {
            QFile::remove(log);
            return timed([&] {
                for (int i = 0; i < lines; ++i)
                    skv::WriteLog(QStringLiteral("SearchDefFly_START"));
            });
        },
        [&] {
            QFile::remove(log);
            return timed([&] {
                for (int i = 0; i < lines; ++i)
                    floor::appendLine(std8(log), line);
            });
        });
    print(f);
}

// Counts newline bytes. A file that cannot be opened, such as a log that was never written, counts
// as 0 lines.
int lineCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count('\n'));
}

// Times the program's default-flight search over a generated tree against a depth-first walk that
// appends one log line per folder. The folder count from makeSearchTree feeds both the figure's
// name and its per-folder times.
void searchFigure() {
    const QString work = workFolder("search");
    const QString root = work + "/FS2000";
    const int folders = makeSearchTree(root, {10, 10, 199});
    useFolders(work, root);
    // The splash is shown and refreshed before any run and unloaded after the last one, so making
    // and destroying it stay outside every timed search.
    skv::setUi(&benchUi);
    skv::frmSplash::Get().show();
    skv::frmSplash::Refresh();
    const QString log = skv::logPath();
    const std::string line = std8(skv::generalDate() + " - SearchDefFly_START\r\n");
    Figure f{onPlatform(
        QStringLiteral("default-flight search, %1 folders").arg(QLocale(QLocale::English).toString(folders)))};
    // A non-zero perFolder makes print add each median divided by this count, in microseconds.
    f.perFolder = folders;
    inTurn(
        f, runs,
        [&] {
            QFile::remove(log);
            bool found = false;
            const double seconds = timed([&] { skv::SearchDefFly(root + '/', found); });
            // A search that skipped folders would be quick for the wrong reason.
            if (!found || lineCount(log) != folders + 1)
                qFatal("the search did not log every folder and the flight");
            return seconds;
        },
        [&] {
            QFile::remove(log);
            return timed([&] { floor::walkAndLog(std8(root), std8(log), line); });
        });
    skv::frmSplash::Unload();
    print(f);
}

int cores() {
    return QThread::idealThreadCount();
}

// The start of the real program on `aircraft` aircraft in its FS active folder and ten in a second
// category, against a bare window's start and one reading of every aircraft.cfg on all cores. Returns
// the program's median peak memory.
double startupFigures(int aircraft) {
    // Each aircraft count gets its own work folder, startup2000 or startup10000, so the two
    // start-up figures never share a tree.
    const QString work = workFolder(QStringLiteral("startup%1").arg(aircraft));
    const QString root = work + "/FS2000";
    makeFs2000(root);
    addAircraft(root + "/Aircraft", aircraft);
    useFolders(work, root);
    // The second category is made through the program's own calls in this process, with FsPath set
    // first. The child started later then finds it already stored with its ten aircraft.
    skv::resetState();
    skv::state().FsPath = root + '/';
    skv::IniCat();
    const int stored = skv::AddCat(QStringLiteral("Bench Stored"));
    skv::CreateCatFolder(stored);
    addAircraft(skv::storageFolder(stored), 10, aircraft + 1);
    // The program's folder is the one it runs from: a copy of it there.
    const QString program = work + "/program/skyvault";
    // The copy is made only when the work folder lacks one. A failed copy ends the benchmark.
    if (!QFile::exists(program) && !QFile::copy(QStringLiteral(SKV_PROGRAM), program))
        qFatal("cannot copy the program to %s", qPrintable(program));

    // The child runs on this process's platform, and its settings go under the work folder through
    // XDG_CONFIG_HOME instead of the user's own configuration.
    const QMap<QString, QString> env{{"QT_QPA_PLATFORM", QGuiApplication::platformName()},
                                     {"XDG_CONFIG_HOME", work + "/config"}};
    QList<WindowRun> programRuns;
    QList<WindowRun> windowRuns;
    QList<Cost> reads;
    // In each run the program, the bare window and the in-process read follow one another. Entry i
    // of the three lists therefore comes from the same round, which the pairing below relies on.
    for (int i = 0; i < runs; ++i) {
        // The program is ended without unloading, which leaves the locks a closed Skyvault removes.
        QFile::remove(work + "/program/" + skv::kLockFileName);
        QFile::remove(root + '/' + skv::kLockFileName);
        programRuns.append(runToWindow(program, {}, env, "skv::MainForm"));
        windowRuns.append(runToWindow(QStringLiteral(SKV_BARE_WINDOW), {}, env, "QWidget"));
        // costOf measures this process, so the CPU time of every reader thread that readCfgs
        // starts counts in reads[i].cpu.
        reads.append(costOf([&] { floor::readCfgs(std8(root + "/Aircraft"), cores()); }));
    }
    const QString count = QLocale(QLocale::English).toString(aircraft);
    Figure start{onPlatform(QStringLiteral("start-up to the main window, %1 aircraft").arg(count))};
    Figure memory{onPlatform(QStringLiteral("peak memory at the main window, %1 aircraft").arg(count))};
    Figure cpu{onPlatform(QStringLiteral("start-up CPU time, %1 aircraft").arg(count))};
    memory.unit = QStringLiteral("MiB");
    // A goal of 0 means no goal: print neither judges nor counts the CPU figure.
    cpu.goal = 0;
    // The goal on memory is set at 2,000 aircraft; at more, what an aircraft adds has a goal of its own.
    if (aircraft != 2000)
        memory.goal = 0;
    for (int i = 0; i < runs; ++i) {
        start.program.append(programRuns[i].seconds);
        // The floor of a start is a bare window's start plus one reading of every aircraft.cfg.
        // For example, a window at 0.30 s and reads at 0.12 s give a floor of 0.42 s for that run.
        start.floor.append(windowRuns[i].seconds + reads[i].wall);
        memory.program.append(programRuns[i].peakMiB);
        memory.floor.append(windowRuns[i].peakMiB);
        cpu.program.append(programRuns[i].cpuSeconds);
        cpu.floor.append(windowRuns[i].cpuSeconds + reads[i].cpu);
    }
    print(start);
    print(memory);
    print(cpu);
    // main subtracts this median at 2,000 aircraft from the one at 10,000 to get the memory each
    // aircraft adds.
    return median(memory.program);
}

// Removes the aircraft folders, keeps the label file.
void clearAircraft(const QString& folder) {
    // Only directories are listed, so plain files in the folder, such as the category's label
    // file, stay.
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(folder + '/' + name).removeRecursively();
}

// The file work of a refill: the folder listed and each aircraft.cfg read, on all cores as the program reads.
void readFolder(const QString& folder) {
    floor::readCfgs(std8(folder), cores());
}

// N aircraft in a fresh floor folder "A" and an empty "B".
QStringList floorFolders(const QString& name, int count, QString& a, QString& b) {
    const QString work = workFolder(name);
    a = work + "/A";
    b = work + "/B";
    QDir().mkpath(b);
    return addAircraft(a, count);
}

std::vector<std::string> stdNames(const QStringList& names) {
    std::vector<std::string> out;
    for (const QString& name : names)
        out.push_back(std8(name));
    return out;
}

QString number(int count) {
    return QLocale(QLocale::English).toString(count);
}

// Fills storage(2), category "Bench A", and shows it on the left with "FS Aircraft" on the right.
// Each run times a left-column click against one in-process reading of that folder.
void fillFigures(Organiser& organiser, int count) {
    addAircraft(organiser.storage(2), count);
    organiser.show(1, 0);
    Figure wall{QStringLiteral("category fill, %1 aircraft").arg(number(count))};
    Figure cpu{QStringLiteral("category fill, %1 aircraft, CPU time").arg(number(count))};
    // Wall and CPU share the goal of 2.0, so the program may take at most twice its floor's
    // median.
    wall.goal = cpu.goal = 2.0;
    for (int i = 0; i < runs; ++i) {
        // A click reaches the list from the event loop, which drops the rows start-up keeps for its second fill.
        QCoreApplication::processEvents();
        const Cost program = costOf([] { skv::mainForm().CatLst_Click(skv::kLeft); });
        const Cost floor = costOf([&] { readFolder(organiser.storage(2)); });
        wall.program.append(program.wall);
        cpu.program.append(program.cpu);
        wall.floor.append(floor.wall);
        cpu.floor.append(floor.cpu);
    }
    // After the runs the left list must hold three lines per aircraft added, or the figure ends
    // the benchmark.
    if (skv::mainForm().PlanesLst[skv::kLeft]->count() != 3 * count)
        qFatal("the fill did not list every aircraft");
    // Emptied so that the next figure's addAircraft starts from a category with no aircraft.
    clearAircraft(organiser.storage(2));
    print(wall);
    print(cpu);
}

// The commands' goal is that a folder costs as much in a category of 10,000 as in one of 200; their
// floors are shown for what they tell.
QList<double> transferFigure(Organiser& organiser, int count) {
    addAircraft(organiser.storage(2), count);
    organiser.show(1, 2);
    QString a, b;
    const std::vector<std::string> names = stdNames(floorFolders(QStringLiteral("transfer%1").arg(count), count, a, b));
    Figure f{QStringLiteral("transfer, %1 aircraft").arg(number(count))};
    f.perFolder = count;
    f.goal = 0;
    bool forth = true;
    inTurn(
        f, runs,
        [&] {
            // The aircraft go back and forth: run 1 moves them left to right, run 2 finds the left
            // empty and moves them right to left, and so on. Every run moves all of them.
            const int from = skv::mainForm().PlanesLst[skv::kLeft]->count() > 0 ? skv::kLeft : skv::kRight;
            organiser.selectAllPlanes(from);
            return timed([&] { skv::mainForm().TrfBtn_Click(from); });
        },
        [&] {
            // The floor follows the same back and forth between "A" and "B" through `forth`, and
            // after each move it reads both folders as the program refills both columns.
            const QString from = forth ? a : b;
            const QString to = forth ? b : a;
            forth = !forth;
            return timed([&] {
                floor::moveAll(std8(from), std8(to), names);
                readFolder(from);
                readFolder(to);
            });
        });
    // Both storages are cleared because, after an odd number of runs, the aircraft stand in SKV03
    // instead of SKV02.
    clearAircraft(organiser.storage(2));
    clearAircraft(organiser.storage(3));
    print(f);
    return f.program;
}

// Each run sends every aircraft of the left column to the trash and restores them all. The dialog
// answer is scheduled before each click, because the zero timer fires only once the modal dialog's
// own event loop runs.
QPair<QList<double>, QList<double>> trashFigures(Organiser& organiser, int count) {
    addAircraft(organiser.storage(2), count);
    organiser.show(1, 2);
    QString a, trash;
    const std::vector<std::string> names =
        stdNames(floorFolders(QStringLiteral("trash%1").arg(count), count, a, trash));
    const int messages = benchUi.messages;
    Figure send{QStringLiteral("trash send, %1 aircraft").arg(number(count))};
    Figure restore{QStringLiteral("trash restore, %1 aircraft").arg(number(count))};
    send.perFolder = restore.perFolder = count;
    send.goal = restore.goal = 0;
    for (int i = 0; i < runs; ++i) {
        organiser.selectAllPlanes(skv::kLeft);
        answerTrashDialogWithAll();
        send.program.append(timed([] { skv::mainForm().TrashBtn_Click(1); }));
        // The send floor is the rename into the trash folder plus one reading of the emptied
        // source. The restore floor reads the trash, renames back and reads the source.
        send.floor.append(timed([&] {
            floor::moveAll(std8(a), std8(trash), names);
            readFolder(a);
        }));
        skv::state().CatSide = skv::kLeft;
        answerTrashDialogWithAll();
        restore.program.append(timed([] { skv::mainForm().TrashBtn_Click(0); }));
        restore.floor.append(timed([&] {
            readFolder(trash);
            floor::moveAll(std8(trash), std8(a), names);
            readFolder(a);
        }));
    }
    // The aircraft must all be back as three lines each, and no message may have been shown. A
    // message means a command refused or asked something the trash dialog answer did not cover.
    const int back = skv::mainForm().PlanesLst[skv::kLeft]->count();
    if (back != 3 * count || benchUi.messages != messages)
        qFatal("the trash commands left %d of %d lines (%s)", back, 3 * count, qPrintable(benchUi.lastPrompt));
    print(send);
    print(restore);
    clearAircraft(organiser.storage(2));
    return {send.program, restore.program};
}

// Times the options dialog's AFBtn_Click(0) with the aircraft in SKV02 against renaming them and
// reading the destination twice. Both sides move the aircraft back after the timing, so every run
// starts from the same layout.
QList<double> restoreFigure(Organiser& organiser, int count) {
    const std::vector<std::string> names = stdNames(addAircraft(organiser.storage(2), count));
    QString a, aircraft;
    floorFolders(QStringLiteral("restore%1").arg(count), count, a, aircraft);
    Figure f{QStringLiteral("options restore, %1 aircraft").arg(number(count))};
    f.perFolder = count;
    f.goal = 0;
    inTurn(
        f, runs,
        [&] {
            // The dialog is made and loaded fresh in each run, outside the timing. Only the
            // button's handler is timed.
            organiser.show(1, 2);
            skv::OptFrm dialog;
            dialog.Form_Load();
            const double seconds = timed([&] { dialog.AFBtn_Click(0); });
            // The program's move is undone by plain renames, untimed, from the Aircraft folder
            // back into SKV02 by the names made at the start.
            floor::moveAll(std8(organiser.aircraftFolder()), std8(organiser.storage(2)), names);
            return seconds;
        },
        [&] {
            const double seconds = timed([&] {
                floor::moveAll(std8(a), std8(aircraft), names);
                readFolder(aircraft);
                readFolder(aircraft);
            });
            floor::moveAll(std8(aircraft), std8(a), names);
            return seconds;
        });
    clearAircraft(organiser.storage(2));
    print(f);
    return f.program;
}

// A command's time a folder at the larger count against its time a folder at the smaller, run by run.
void printScaling(const QString& command, const QMap<int, QList<double>>& seconds) {
    if (seconds.size() != 2)
        return;
    const int small = seconds.firstKey();
    const int large = seconds.lastKey();
    Figure f{command + QStringLiteral(", a folder at %1 vs at %2").arg(number(large), number(small))};
    f.unit = QStringLiteral("µs");
    for (double s : seconds[large])
        f.program.append(s / large);
    for (double s : seconds[small])
        f.floor.append(s / small);
    f.goal = 1.3;
    print(f);
}

// Finds the line whose data is the category number. qFatal ends the process when none matches, so
// no value is returned past the loop.
int lineOfCategory(int side, int number) {
    skv::SortedList* list = skv::mainForm().CatLst[side];
    for (int line = 0; line < list->count(); ++line)
        if (list->lineData(line) == number)
            return line;
    qFatal("no line for category %d", number);
}

// Each program run selects category 2 or 1 on the right, alternating, and runs CatCmd_Click(3).
// The floor uses three renames through a ".tmp" name to swap folder names and then reads the new
// active folder twice.
void swapFigure(Organiser& organiser, int count) {
    addAircraft(organiser.storage(2), count);
    // Five renames as the swap makes them, then both columns refilled from the new FS active folder.
    const QString work = workFolder(QStringLiteral("swap%1").arg(count));
    const QString aircraft = work + "/Aircraft";
    writeFile(aircraft + "/c182/Aircraft.cfg", aircraftCfg("Cessna Skylane 182S", "c182"));
    QDir().mkpath(aircraft + "/FsfsConv");
    addAircraft(work + "/SKV02", count);
    QStringList storages{work + "/SKV02", work + "/SKV01"};

    Figure f{QStringLiteral("FS active swap, %1 aircraft").arg(number(count))};
    f.goal = 0;
    const int messages = benchUi.messages;
    // Starts with category 2, "Bench A", whose SKV02 holds the aircraft; each run then flips the
    // target between 2 and 1.
    int target = 2;
    inTurn(
        f, runs,
        [&] {
            skv::selectCatLine(skv::kRight, lineOfCategory(skv::kRight, target));
            target = target == 2 ? 1 : 2;
            return timed([] { skv::mainForm().CatCmd_Click(3); });
        },
        [&] {
            const std::string active = std8(aircraft);
            const std::string next = std8(storages[0]);
            const std::string old = std8(storages[1]);
            // The storages swap places so the next floor run goes back. For example, run 1 turns
            // SKV02 into Aircraft and the old Aircraft into SKV01, and run 2 turns SKV01 into
            // Aircraft and the old one back into SKV02.
            storages.swapItemsAt(0, 1);
            return timed([&] {
                floor::moveAll(active, next, {"c182", "FsfsConv"});
                std::rename(active.c_str(), (active + ".tmp").c_str());
                std::rename(next.c_str(), active.c_str());
                std::rename((active + ".tmp").c_str(), old.c_str());
                readFolder(aircraft);
                readFolder(aircraft);
            });
        });
    // Any message shown during the swaps means the program refused one, and the figure ends the
    // benchmark with its prompt.
    if (benchUi.messages != messages)
        qFatal("the swap was refused: %s", qPrintable(benchUi.lastPrompt));
    // Back to "FS Aircraft" as FS active, with the aircraft in SKV02 again.
    if (target == 1) {
        skv::selectCatLine(skv::kRight, lineOfCategory(skv::kRight, 1));
        skv::mainForm().CatCmd_Click(3);
    }
    clearAircraft(organiser.storage(2));
    print(f);
}

} // namespace

int main(int argc, char** argv) {
    // Qt warns on every start without a runtime folder: give this run and its children one.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QString runtime = workFolder("runtime");
        // Owner-only permissions, since Qt warns about a runtime folder that others can read.
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Set before the application is made, so Qt sees it. The children started by runToWindow
        // inherit it, because that function copies this process's environment.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    skv::SkvApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"runs", "Runs per figure, program and floor in turn.", "N", "5"});
    parser.addOption({"only", "Only these figures: log search startup fill transfer trash restore swap.", "NAMES"});
    parser.addOption({"keep", "Keep the generated trees (for a profiler) and print where they are."});
    parser.process(app);
    // A value that is not a number gives 0 from toInt and so becomes 1 run.
    runs = qMax(1, parser.value("runs").toInt());
    // An empty list from an absent or empty --only selects every figure in `wanted`.
    const QStringList only = parser.value("only").split(',', Qt::SkipEmptyParts);
    auto wanted = [&](const char* name) { return only.isEmpty() || only.contains(QLatin1String(name)); };

    std::printf("Skyvault benchmark on %s, %d runs of each figure, program and floor in turn; "
                "floors on %d threads where the program reads on its pool\n",
                qPrintable(QGuiApplication::platformName()), runs, cores());
    printHeader();
    if (wanted("log"))
        logFigure();
    if (wanted("search"))
        searchFigure();
    if (wanted("startup")) {
        const double small = startupFigures(2000);
        const double large = startupFigures(10000);
        // The memory each aircraft adds is the growth from 2,000 to 10,000 over 8,000 aircraft, in
        // KiB. For example, medians of 180 and 220 MiB give 40 × 1024 / 8000 = 5.12 KiB against a
        // goal of 1.5.
        printAgainstGoal(onPlatform(QStringLiteral("memory an aircraft adds, 2,000 to 10,000")),
                         (large - small) * 1024 / 8000, QStringLiteral("KiB"), 1.5,
                         QStringLiteral("(medians %1 and %2 MiB)").arg(small, 0, 'f', 1).arg(large, 0, 'f', 1));
    }
    if (wanted("fill") || wanted("transfer") || wanted("trash") || wanted("restore") || wanted("swap")) {
        skv::resetState();
        skv::setUi(&benchUi);
        // One organiser tree serves every command figure. Each figure adds its aircraft and clears
        // its storages after, so figures can run in any subset.
        Organiser organiser(workFolder("commands"));
        if (wanted("fill"))
            for (int count : {2000, 10000})
                fillFigures(organiser, count);
        QMap<QString, QMap<int, QList<double>>> seconds; // by command and folder count
        // Exactly these two counts go into each command's map, which is what printScaling needs to
        // print.
        for (int count : {200, 10000}) {
            if (wanted("transfer"))
                seconds["transfer"][count] = transferFigure(organiser, count);
            if (wanted("trash")) {
                const auto [send, restore] = trashFigures(organiser, count);
                seconds["trash send"][count] = send;
                seconds["trash restore"][count] = restore;
            }
            if (wanted("restore"))
                seconds["options restore"][count] = restoreFigure(organiser, count);
        }
        for (const char* command : {"transfer", "trash send", "trash restore", "options restore"})
            printScaling(QLatin1String(command), seconds.value(QLatin1String(command)));
        // Last: the swap renames the FS active folder.
        for (int count : {10, 2000})
            if (wanted("swap"))
                swapFigure(organiser, count);
    }
    std::printf("%d figure(s) missed their goal\n", missedGoals());
    if (parser.isSet("keep")) {
        // With --keep the base folder outlives the process; otherwise it is removed here, because
        // _Exit below runs no destructors.
        workBase().setAutoRemove(false);
        std::printf("trees kept in %s\n", qPrintable(workBase().path()));
    } else {
        workBase().remove();
    }
    // Flushed by hand because std::_Exit ends the process without flushing stdio buffers.
    std::fflush(stdout);
    // Ends without unloading the windows, as the program's own end does.
    std::_Exit(0);
}
