#include "Measure.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {
namespace {

int missed = 0;

} // namespace

double timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

double median(int runs, const std::function<double()>& run) {
    std::vector<double> results;
    for (int i = 0; i < runs; ++i)
        results.push_back(run());
    std::sort(results.begin(), results.end());
    const size_t middle = results.size() / 2;
    return results.size() % 2 ? results[middle] : (results[middle - 1] + results[middle]) / 2;
}

ChildRun runChild(const QString& program, const QStringList& arguments, const QMap<QString, QString>& environment) {
    std::vector<std::string> args{program.toStdString()};
    for (const QString& argument : arguments)
        args.push_back(argument.toStdString());
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const QString entry = QString::fromLocal8Bit(*e);
        if (!environment.contains(entry.section('=', 0, 0)))
            env.emplace_back(*e);
    }
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.push_back((it.key() + '=' + it.value()).toStdString());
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
    const pid_t child = fork();
    if (child == 0) {
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    ChildRun run;
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.peakMiB = usage.ru_maxrss / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", qPrintable(program), status);
        std::exit(1);
    }
    return run;
}

void printHeader() {
    std::printf("%-52s %12s %12s %7s %6s  %s\n", "figure", "program", "floor", "ratio", "goal", "");
}

void print(const Figure& f) {
    const bool seconds = f.unit == QLatin1String("ms");
    const double scale = seconds ? 1000 : 1;
    const double ratio = f.program / f.floor;
    const bool met = ratio <= f.goal;
    if (!met)
        ++missed;
    QString line = QString::asprintf("%-52s %9.1f %-2s %9.1f %-2s %6.2fx %5.1fx  %s", qPrintable(f.what),
                                     f.program * scale, qPrintable(f.unit), f.floor * scale, qPrintable(f.unit), ratio,
                                     f.goal, met ? "met" : "NOT MET");
    if (f.perFolder > 0)
        line += QString::asprintf("   (%.0f µs vs %.0f µs a folder)", f.program * 1e6 / f.perFolder,
                                  f.floor * 1e6 / f.perFolder);
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int missedGoals() {
    return missed;
}

} // namespace bench
