#include "Child.h"

#include "platform/Ending.h"

#include <QByteArray>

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

} // namespace skv::test
