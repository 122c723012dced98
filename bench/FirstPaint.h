#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace bench {

// Ends the process as soon as the watched window has painted once: the parent measures the time to
// the first painted window and the peak memory until then. Nothing is unloaded or saved.
class ExitAfterFirstPaint : public QObject {
public:
    explicit ExitAfterFirstPaint(QWidget* window) {
        window->installEventFilter(this);
        // A window that never paints ends the run as a failure instead of hanging the benchmark.
        QTimer::singleShot(60000, [] { std::_Exit(3); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};

} // namespace bench
