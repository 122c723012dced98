#pragma once

// Helpers of the start-up tests: a script that answers the program's modal windows, notes that a
// child process leaves for the test, and a few fixtures.

#include "support/CatFixture.h"
#include "support/Child.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <unistd.h>

namespace skv::test {

// Each step acts on the next modal window that opens. Windows that open after the steps ran out are
// closed and listed in `unexpected`. A failed check in a step, or a window that stays open long after
// its step, ends the script: from then on every modal window is hidden (which ends its exec), so the
// test stops at once with its failure instead of waiting for the time-out.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalScript(QList<Step> steps) : steps_(std::move(steps)) { schedule(); }

    QStringList unexpected;
    bool finished() const { return steps_.isEmpty() && !abandoned_; }

private:
    static constexpr int kStaysOpenMs = 20000;

    void schedule() {
        QTimer::singleShot(10, this, [this] { poll(); });
    }

    void poll() {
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

    void abandon(QWidget* window) {
        abandoned_ = true;
        steps_.clear();
        if (window)
            window->hide();
    }

    QList<Step> steps_;
    QPointer<QWidget> acted_;
    QElapsedTimer sinceStep_;
    int running_ = 0;
    bool abandoned_ = false;
};

// Lines a child process writes for the test to read once it has ended.
class Notes {
public:
    explicit Notes(QString path) : path_(std::move(path)) { QFile::remove(path_); }

    void add(const QString& line) const {
        QFile file(path_);
        if (file.open(QIODevice::Append))
            file.write(line.toUtf8().toPercentEncoding() + '\n');
    }
    QStringList read() const {
        QFile file(path_);
        QStringList lines;
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    lines.append(QString::fromUtf8(QByteArray::fromPercentEncoding(line)));
        return lines;
    }

private:
    QString path_;
};

// Notes the class of every window that is shown, in order.
class ShowRecorder : public QObject {
public:
    explicit ShowRecorder(const Notes& notes) : notes_(notes) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            notes_.add(QStringLiteral("shown ") + QString::fromLatin1(watched->metaObject()->className()));
        return false;
    }

private:
    Notes notes_;
};

// A child that hangs on a window nobody answers is killed instead of holding the test up.
inline ChildResult runGuarded(const std::function<void()>& body, const QStringList& answers = {}) {
    return runInChild(
        [&body] {
            ::alarm(60);
            body();
        },
        answers);
}

// True when `expected` appears in `actual` in order, other lines between them allowed.
inline bool inOrder(const QStringList& actual, const QStringList& expected) {
    qsizetype at = 0;
    for (const QString& line : actual)
        if (at < expected.size() && line == expected[at])
            ++at;
    return at == expected.size();
}

// A category file holding "FS Aircraft", FS active: 30 characters of name, two 16-bit booleans.
inline void writeCategoryFile() {
    writeCatFile(catRecord("FS Aircraft", true, false));
}

} // namespace skv::test
