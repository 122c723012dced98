/*
 * Measurement for the benchmark: costOf and timed for work inside this process, and runToWindow
 * for a program started with a preloaded paint watch that reports its first paint through a pipe.
 * runToWindow then reads the child's peak memory and CPU time and kills it. inTurn fills a
 * Figure's paired program and floor runs, and print reports their minimums, medians and ratio
 * against the figure's goal. print and printAgainstGoal both add each missed goal to one file-wide
 * counter, which missedGoals returns at the end.
 */
#include "Measure.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {
namespace {

// Goals missed so far. print counts only figures whose goal is above 0, while printAgainstGoal
// counts every miss.
int missed = 0;

double seconds(const timeval& t) {
    return t.tv_sec + t.tv_usec / 1e6;
}

double cpuSeconds(const rusage& usage) {
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double processCpu() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return cpuSeconds(usage);
}

// The peak resident memory of a running process, from the kernel's account of it.
double peakMiB(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Kills and reaps the child, so none is left running, then prints its wait status and ends the
// benchmark with exit code 1.
[[noreturn]] void childFailed(const QString& program, pid_t child, const char* what) {
    int status = 0;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    std::fprintf(stderr, "%s %s (status %d)\n", qPrintable(program), what, status);
    std::exit(1);
}

} // namespace

// Takes CPU time from the whole process, so threads that the work starts and joins count in `cpu`.
Cost costOf(const std::function<void()>& work) {
    const double cpu = processCpu();
    QElapsedTimer timer;
    timer.start();
    work();
    const double wall = timer.nsecsElapsed() / 1e9;
    return {wall, processCpu() - cpu};
}

double timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

WindowRun runToWindow(const QString& program, const QStringList& arguments, const QMap<QString, QString>& environment,
                      const QByteArray& windowClass) {
    int painted[2];
    if (pipe(painted) != 0)
        std::abort();
    // Only the read end is closed on exec, so the child keeps the write end, whose number it finds
    // in SKV_BENCH_FD.
    fcntl(painted[0], F_SETFD, FD_CLOEXEC);
    QMap<QString, QString> extra = environment;
    extra["LD_PRELOAD"] = QStringLiteral(SKV_PAINT_WATCH);
    extra["SKV_BENCH_WINDOW"] = QString::fromLatin1(windowClass);
    extra["SKV_BENCH_FD"] = QString::number(painted[1]);

    std::vector<std::string> args{program.toStdString()};
    for (const QString& argument : arguments)
        args.push_back(argument.toStdString());
    std::vector<std::string> env;
    // Passes this process's environment through, minus any variable that `extra` sets, then
    // appends `extra`'s own values.
    for (char** e = environ; *e; ++e) {
        const QString entry = QString::fromLocal8Bit(*e);
        if (!extra.contains(entry.section('=', 0, 0)))
            env.emplace_back(*e);
    }
    for (auto it = extra.begin(); it != extra.end(); ++it)
        env.push_back((it.key() + '=' + it.value()).toStdString());
    // argv and envp point into `args` and `env`, built before the fork, so the child only calls
    // execve.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    QElapsedTimer timer;
    timer.start();
    // The timer started before the fork, so the measured time includes the fork and exec.
    const pid_t child = fork();
    if (child == 0) {
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // The parent's copy of the write end must be closed, or a child that dies before painting
    // would never make the read end report end of file.
    close(painted[1]);
    WindowRun run;
    pollfd wait{painted[0], POLLIN, 0};
    int ready = 0;
    do
        ready = poll(&wait, 1, 60000);
    while (ready < 0 && errno == EINTR);
    char byte = 0;
    // A child that exits, including by _exit(127) when execve fails, closes the pipe. poll then
    // returns 1, read returns 0, and the run fails as "ended before its window painted".
    if (ready != 1 || read(painted[0], &byte, 1) != 1)
        childFailed(program, child,
                    ready == 0 ? "painted no window within a minute" : "ended before its window painted");
    run.seconds = timer.nsecsElapsed() / 1e9;
    close(painted[0]);
    // The child must still be alive a second after its first paint. Its /proc entry is read before
    // it is killed, because the entry no longer exists once the child is reaped.
    usleep(1000000);
    run.peakMiB = peakMiB(child);
    int status = 0;
    // waitpid with WNOHANG returns 0 only while the child is still running. Anything else fails
    // the run.
    if (waitpid(child, &status, WNOHANG) != 0)
        childFailed(program, child, "ended after its window painted");
    kill(child, SIGKILL);
    rusage usage{};
    // wait4 reaps the killed child and fills in its rusage, from which its CPU time is read.
    wait4(child, &status, 0, &usage);
    run.cpuSeconds = cpuSeconds(usage);
    return run;
}

// Program and floor runs alternate, so entry i of each list comes from the same round, as print's
// per-run ratios pair them.
void inTurn(Figure& figure, int runs, const std::function<double()>& program, const std::function<double()>& floor) {
    for (int i = 0; i < runs; ++i) {
        figure.program.append(program());
        figure.floor.append(floor());
    }
}

double minimum(QList<double> values) {
    return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end());
}

// Sorts a copy. For example, [3, 1, 2, 4] sorts to 1, 2, 3, 4 and has middle index 2, which gives
// (2 + 3) / 2 = 2.5. An empty list gives 0.
double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printHeader() {
    std::printf("%-54s %19s %19s %7s %5s\n", "figure", "program min median", "floor min median", "ratio", "goal");
}

namespace {

// Times are stored in seconds and scaled for display: "ms" by 1e3, "µs" by 1e6, and any other
// unit, such as MiB, not at all.
double scaleOf(const QString& unit) {
    return unit == QLatin1String("ms") ? 1e3 : unit == QStringLiteral("µs") ? 1e6 : 1;
}

// The value in its unit, with as many decimals as its size wants.
QString shown(double value) {
    // For example, 123.4 shows as "123", 12.34 as "12.3" and 1.234 as "1.23".
    return QString::number(value, 'f', value >= 100 ? 0 : value >= 10 ? 1 : 2);
}

// The lower and upper quartile of the values.
QPair<double, double> quartiles(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype last = values.size() - 1;
    // Expects a non-empty list; print calls it only with at least three ratios. With five values,
    // last is 4 and the quartiles are indices 1 and 3.
    return {values[last / 4], values[last - last / 4]};
}

} // namespace

void print(const Figure& f) {
    const double scale = scaleOf(f.unit);
    const double programMedian = median(f.program);
    const double floorMedian = median(f.floor);
    const double ratio = programMedian / floorMedian;
    const bool hasGoal = f.goal > 0;
    // `met` matters only when the goal is above 0. A figure without a goal prints "-" and no
    // verdict.
    const bool met = ratio <= f.goal;
    if (hasGoal && !met)
        ++missed;
    QString line = QString::asprintf(
        "%-54s %8s %8s %-3s %7s %7s %-3s %6.2fx %5s %s", qPrintable(f.what),
        qPrintable(shown(minimum(f.program) * scale)), qPrintable(shown(programMedian * scale)), qPrintable(f.unit),
        qPrintable(shown(minimum(f.floor) * scale)), qPrintable(shown(floorMedian * scale)), qPrintable(f.unit), ratio,
        hasGoal ? qPrintable(QString::asprintf("%.1fx", f.goal)) : "-",
        !hasGoal ? ""
        : met    ? "met"
                 : "NOT MET");
    if (f.perFolder > 0)
        line += QString::asprintf("  (%.0f vs %.0f µs a folder)", programMedian * 1e6 / f.perFolder,
                                  floorMedian * 1e6 / f.perFolder);
    // The runs' own ratios, each program run against the floor run beside it.
    QList<double> ratios;
    for (qsizetype i = 0; i < qMin(f.program.size(), f.floor.size()); ++i)
        ratios.append(f.program[i] / f.floor[i]);
    const double ofMinimums = minimum(f.program) / minimum(f.floor);
    if (hasGoal && ratios.size() >= 3) {
        const auto [low, high] = quartiles(ratios);
        // A goal inside the runs' quartile range, or between the ratio of minimums and the ratio
        // of medians, gets a note. For example, goal 1.3 with run ratios from 1.1x to 1.5x is
        // marked too spread to decide, though the verdict still counts.
        if ((low <= f.goal && f.goal <= high) ||
            (qMin(ofMinimums, ratio) <= f.goal && f.goal <= qMax(ofMinimums, ratio)))
            line += QString::asprintf("  [too spread to decide: runs %.2fx to %.2fx, minimums %.2fx]", low, high,
                                      ofMinimums);
    }
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void printAgainstGoal(const QString& what, double value, const QString& unit, double goal, const QString& note) {
    // Unlike print, this always judges the value against the goal, with no zero-goal exemption.
    const bool met = value <= goal;
    if (!met)
        ++missed;
    std::printf("%-54s %17s %-3s %19s %7s %5s %s  %s\n", qPrintable(what), qPrintable(shown(value)), qPrintable(unit),
                "", "", qPrintable(QString::asprintf("%.1f%s", goal, qPrintable(unit))), met ? "met" : "NOT MET",
                qPrintable(note));
    std::fflush(stdout);
}

int missedGoals() {
    return missed;
}

} // namespace bench
