#include "Child.h"

#include "organiser/AircraftReading.h"
#include "platform/Ending.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include <sys/wait.h>
#include <unistd.h>

namespace skv::test {

namespace {

QStringList threadsBesideThisOne() {
    const QString self = QString::number(::gettid());
    const QDir tasks(QStringLiteral("/proc/self/task"));
    QStringList others;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        const QString name = comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : task;
        if (task != self && name != QLatin1String("QtTest Watchdog"))
            others.append(name);
    }
    return others;
}

// A child gets only the forking thread: a pool that believes its threads are there would wait for them
// for ever. Waiting for a pool to be done also ends its threads. Qt Test's watchdog is not missed.
QStringList otherThreads() {
    aircraftReading().stopThreads();
    QThreadPool::globalInstance()->waitForDone();
    // A pool's thread may still be on its way out of the system when the pool has let it go.
    QStringList others;
    for (int wait = 0; wait < 200; ++wait) {
        others = threadsBesideThisOne();
        if (others.isEmpty())
            break;
        QThread::msleep(10);
    }
    return others;
}

} // namespace

ChildResult runInChild(const std::function<void()>& body, const QStringList& retryCancelAnswers) {
    const QStringList others = otherThreads();
    if (!others.isEmpty()) {
        const QByteArray text = "threads run beside the test, which a forked child would miss: " +
                                others.join(QStringLiteral(", ")).toUtf8();
        QTest::qFail(text.constData(), __FILE__, __LINE__);
        return {};
    }
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        // A child that hangs (a modal window nobody answers) fails its test instead of stalling the suite.
        ::alarm(120);
        // Here the program's end is what the case looks for, not a fault of the test program.
        setEndingWatcher({});
        ::close(fds[0]);
        const int out = fds[1];
        auto answers = std::make_shared<QStringList>(retryCancelAnswers);
        setStandardBoxHandler([out, answers](const QString& text, StandardButtons buttons, bool) {
            const QByteArray line = text.toUtf8().toPercentEncoding() + '\n';
            (void)!::write(out, line.constData(), line.size());
            if (buttons == StandardButtons::Ok)
                return StandardAnswer::Ok;
            const QString answer = answers->isEmpty() ? QStringLiteral("Cancel") : answers->takeFirst();
            return answer == QLatin1String("Retry") ? StandardAnswer::Retry : StandardAnswer::Cancel;
        });
        body();
        ::_exit(99);
    }
    ::close(fds[1]);
    QByteArray output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ChildResult result;
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
        result.returned = result.exitCode == 99;
    }
    for (const QByteArray& line : output.split('\n'))
        if (!line.isEmpty())
            result.standardBoxes.append(QString::fromUtf8(QByteArray::fromPercentEncoding(line)));
    return result;
}

ChildResult runGuarded(const std::function<void()>& body, const QStringList& answers) {
    return runInChild(
        [&body] {
            ::alarm(60);
            body();
        },
        answers);
}

Notes::Notes(QString path) : path_(std::move(path)) {
    QFile::remove(path_);
}

void Notes::add(const QString& line) const {
    QFile file(path_);
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8().toPercentEncoding() + '\n');
}

QStringList Notes::read() const {
    QFile file(path_);
    QStringList lines;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                lines.append(QString::fromUtf8(QByteArray::fromPercentEncoding(line)));
    return lines;
}

ShowRecorder::ShowRecorder(const Notes& notes) : notes_(notes) {
    qApp->installEventFilter(this);
}

bool ShowRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        notes_.add(QStringLiteral("shown ") + QString::fromLatin1(watched->metaObject()->className()));
    return false;
}

} // namespace skv::test
