#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace bench {

// Seconds taken by the call.
double timed(const std::function<void()>& work);
// The median of `runs` results of the run (each run gives its own measured seconds or bytes).
double median(int runs, const std::function<double()>& run);

// A child process run to its end: wall seconds from start to exit, and its peak resident memory.
struct ChildRun {
    double seconds = 0;
    double peakMiB = 0;
};
// Runs the program with the extra environment; a child that fails ends the benchmark.
ChildRun runChild(const QString& program, const QStringList& arguments, const QMap<QString, QString>& environment);

// One line of the table: the program's figure, its floor, the ratio and the goal.
struct Figure {
    QString what;
    double program = 0;
    double floor = 0;
    QString unit = QStringLiteral("ms"); // "ms" (figures in seconds, shown in ms) or "MiB"
    int perFolder = 0;                   // also shown per folder, in µs, when not 0
    double goal = 1.5;
};
void printHeader();
void print(const Figure& figure);
// How many printed figures missed their goal.
int missedGoals();

} // namespace bench
