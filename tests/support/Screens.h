#pragma once

#include <QColor>
#include <QImage>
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

// The part of a grabbed window picture that one of its controls covers.
QImage shotOf(const QImage& shot, const QWidget* control);
// True when the picture holds a pixel of exactly this colour: text or a fill drawn in it.
bool holdsColour(const QImage& picture, const QColor& colour);

// The colour a label or window writes its text in.
QColor textColor(const QWidget* widget);

// The same two as test steps.
inline void save(QWidget* window, const QString& name) {
    QVERIFY(saveScreenshot(window, name));
}
inline void verifyTextsFit(QWidget* window) {
    const QString faults = textsThatDoNotFit(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

} // namespace skv::test
