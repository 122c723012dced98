#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace skv::test {

// Answers the program's modal windows. Each step acts on the next modal window that opens. Windows that
// open after the steps ran out are closed and listed in `unexpected`. A failed check in a step, or a
// window that stays open long after its step, ends the script: from then on every modal window is hidden
// (which ends its exec), so the test stops at once with its failure instead of waiting for the time-out.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalScript(QList<Step> steps);

    QStringList unexpected;
    bool finished() const { return steps_.isEmpty() && !abandoned_; }

private:
    static constexpr int kStaysOpenMs = 20000;

    void schedule();
    void poll();
    void abandon(QWidget* window);

    QList<Step> steps_;
    QPointer<QWidget> acted_;
    QElapsedTimer sinceStep_;
    int running_ = 0;
    bool abandoned_ = false;
};

} // namespace skv::test
