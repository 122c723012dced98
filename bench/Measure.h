#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace bench {

// Wall and CPU seconds of a call; the CPU time is the whole process's, every thread's.
struct Cost {
    double wall = 0;
    double cpu = 0;
};
Cost costOf(const std::function<void()>& work);
// Wall seconds of a call.
double timed(const std::function<void()>& work);

// A program started until its window of the given class has painted, then left running for a second:
// wall seconds from the start to the end of the first paint, its peak resident memory (VmHWM) a second
// later, and the CPU time it used until it was ended. A program that fails ends the benchmark.
struct WindowRun {
    double seconds = 0;
    double peakMiB = 0;
    double cpuSeconds = 0;
};
WindowRun runToWindow(const QString& program, const QStringList& arguments, const QMap<QString, QString>& environment,
                      const QByteArray& windowClass);

// The runs of one figure: the program's and its floor's, taken in turn (program, floor, program, ...).
struct Figure {
    explicit Figure(QString what) : what(std::move(what)) {}
    QString what;
    QList<double> program;
    QList<double> floor;
    QString unit = QStringLiteral("ms"); // "ms" or "µs" (runs in seconds, shown so), "MiB" or "KiB"
    int perFolder = 0;                   // also shown per folder, in µs, when not 0
    double goal = 1.5;                   // the ratio of the medians at most; 0: shown for what it tells
};
// Runs the program's and the floor's measure in turn, `runs` times each.
void inTurn(Figure& figure, int runs, const std::function<double()>& program, const std::function<double()>& floor);

double minimum(QList<double> values);
double median(QList<double> values);

void printHeader();
// One line: both sides' minimum and median, the ratio of the medians and the verdict it gives, with a
// note when the runs spread too wide to decide.
void print(const Figure& figure);
// A figure with a goal of its own instead of a floor (the memory an aircraft adds).
void printAgainstGoal(const QString& what, double value, const QString& unit, double goal, const QString& note);
// How many printed figures missed their goal.
int missedGoals();

} // namespace bench
