// Loaded into a measured program with LD_PRELOAD, so that the program measured is the one users run: once
// the top-level window of the class SKV_BENCH_WINDOW names has painted for the first time, one byte goes
// down the descriptor SKV_BENCH_FD. The program goes on running; the benchmark reads its memory and ends it.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <unistd.h>

namespace {

class PaintWatch : public QObject {
public:
    PaintWatch(QByteArray windowClass, int fd) : windowClass_(std::move(windowClass)), fd_(fd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow() ||
            windowClass_ != watched->metaObject()->className())
            return false;
        // The paint is done once the event loop runs again.
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, [fd = fd_] {
            const char painted = 'P';
            if (write(fd, &painted, 1) != 1)
                std::_Exit(4);
            close(fd);
        });
        return false;
    }

private:
    QByteArray windowClass_;
    int fd_;
};

void watchFirstPaint() {
    const QByteArray windowClass = qgetenv("SKV_BENCH_WINDOW");
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("SKV_BENCH_FD", &ok);
    if (windowClass.isEmpty() || !ok)
        return;
    qApp->installEventFilter(new PaintWatch(windowClass, fd));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)
