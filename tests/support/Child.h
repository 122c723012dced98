#pragma once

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

// Runs the case in a forked child. Only the forking thread lives on in the child, so paint nothing in
// the parent before forking: Qt's drawing threads would be missing in the child and it would hang.
// Runs the case in a forked child, so that "end the program at once" can be observed. The
// standard box answers Ok, or with the given answers in turn for Retry/Cancel questions ("Retry", "Cancel").
ChildResult runInChild(const std::function<void()>& body, const QStringList& retryCancelAnswers = {});

} // namespace skv::test
