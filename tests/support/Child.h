#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace skv::test {

// What a case run in a child process did.
struct ChildResult {
    int exitCode = -1;         // the code the program ended with; -1 when it crashed
    bool returned = false;     // the case returned instead of ending the program
    QStringList standardBoxes; // texts shown in the platform's standard box, in order
};

// Runs the case in a forked child, so that "end the program at once" can be observed. The standard box
// answers Ok, or with the given answers in turn for Retry/Cancel questions ("Retry", "Cancel").
// Only the forking thread lives on in a child, so the thread pools (the aircraft reading's and Qt's,
// which Qt's painting uses) are first made to end their threads; the case fails, without forking, when
// another thread is still there.
ChildResult runInChild(const std::function<void()>& body, const QStringList& retryCancelAnswers = {});

// A child that hangs on a window nobody answers is killed instead of holding the test up.
ChildResult runGuarded(const std::function<void()>& body, const QStringList& answers = {});

// Lines a child process writes for the test to read once it has ended.
class Notes {
public:
    explicit Notes(QString path);

    void add(const QString& line) const;
    QStringList read() const;

private:
    QString path_;
};

// Notes the class of every window that is shown, in order.
class ShowRecorder : public QObject {
public:
    explicit ShowRecorder(const Notes& notes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Notes notes_;
};

} // namespace skv::test
