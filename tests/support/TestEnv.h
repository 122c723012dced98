#pragma once

#include <QString>
#include <QTemporaryDir>

namespace skv::test {

// Points the program's folder and the settings store at fresh temporary folders and resets the
// shared state. One per test function (or per test case).
class TestEnv {
public:
    TestEnv();
    ~TestEnv();

    QString programFolder() const { return program_.path(); }
    QString settingsFolder() const { return settings_.path(); }
    QString logPath() const;
    // The log's texts without their date and time.
    QStringList logTags() const;

private:
    QTemporaryDir program_;
    QTemporaryDir settings_;
};

} // namespace skv::test
