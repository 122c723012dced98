#include "support/Modal.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace skv::test {

ModalScript::ModalScript(QList<Step> steps) : steps_(std::move(steps)) {
    schedule();
}

void ModalScript::schedule() {
    QTimer::singleShot(10, this, [this] { poll(); });
}

void ModalScript::poll() {
    // First: a step may open a nested modal window, whose loop must still find the next poll.
    schedule();
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible()) {
        acted_ = nullptr;
        return;
    }
    if (abandoned_ || QTest::currentTestFailed()) {
        abandon(window);
        return;
    }
    if (window == acted_) {
        // Polls inside a running step (its waits) leave its window alone.
        if (running_ == 0 && sinceStep_.hasExpired(kStaysOpenMs)) {
            QTest::qFail("A modal window stayed open after its step", __FILE__, __LINE__);
            abandon(window);
        }
        return;
    }
    acted_ = window;
    if (steps_.isEmpty()) {
        unexpected.append(QString::fromLatin1(window->metaObject()->className()));
        window->close();
        return;
    }
    ++running_;
    steps_.takeFirst()(window);
    --running_;
    sinceStep_.start();
    if (QTest::currentTestFailed())
        abandon(QApplication::activeModalWidget());
}

void ModalScript::abandon(QWidget* window) {
    abandoned_ = true;
    steps_.clear();
    if (window)
        window->hide();
}

} // namespace skv::test
