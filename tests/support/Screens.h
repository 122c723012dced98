#pragma once

#include <QString>
#include <QTest>

class QWidget;

namespace skv::test {

// Where screenshots go: SKV_SCREENSHOT_DIR, else "screenshots" in the current folder (created).
QString screenshotFolder();
// Grabs the window into <folder>/<name>.png; false when it cannot be saved.
bool saveScreenshot(QWidget* window, const QString& name);
// Empty when every shown caption of the window fits inside its label, else what does not fit.
QString textsThatDoNotFit(QWidget* window);

// The same two as test steps.
inline void save(QWidget* window, const QString& name) {
    QVERIFY(saveScreenshot(window, name));
}
inline void verifyTextsFit(QWidget* window) {
    const QString faults = textsThatDoNotFit(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

} // namespace skv::test
