#include "Child.h"

#include "platform/Ending.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <sys/wait.h>
#include <unistd.h>

namespace skv::test {

ChildResult runInChild(const std::function<void()>& body, const QStringList& retryCancelAnswers) {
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
