/*
 * Helpers for checking how windows look. They decide where screenshots are saved, crop a grabbed
 * window picture to one control, search a picture for an exact colour, and list labels whose text
 * needs more room than the label has. shotOf expects a picture of the control's whole window, such
 * as the grab that saveScreenshot makes.
 */
#include "Screens.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>

namespace skv::test {

QString screenshotFolder() {
    const QString named = qEnvironmentVariable("SKV_SCREENSHOT_DIR");
    // An unset or empty SKV_SCREENSHOT_DIR falls back to "screenshots" in the current working
    // folder.
    const QString folder = named.isEmpty() ? QDir::current().filePath(QStringLiteral("screenshots")) : named;
    QDir().mkpath(folder);
    return folder;
}

bool saveScreenshot(QWidget* window, const QString& name) {
    return window->grab().save(QDir(screenshotFolder()).filePath(name + QStringLiteral(".png")));
}

QImage shotOf(const QImage& shot, const QWidget* control) {
    // mapTo gives the control's top-left corner in window coordinates; for example, an 80x20
    // control at (12, 40) crops the rectangle at 12,40 sized 80x20.
    return shot.copy(QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size()));
}

bool holdsColour(const QImage& picture, const QColor& colour) {
    // RGB32 stores every pixel with its alpha forced to opaque, and QColor::rgb() is opaque too,
    // so the comparison looks only at red, green and blue.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (line[x] == wanted)
                return true;
    }
    return false;
}

QString textsThatDoNotFit(QWidget* window) {
    QStringList faults;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->isHidden())
            continue;
        // With the wrap flag, a wrapping label's text is measured broken at the label's width. The
        // 10000-pixel height leaves the height free, so `needed` shows how many lines the text
        // takes.
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed =
            QFontMetrics(label->font()).boundingRect(QRect(0, 0, label->width(), 10000), flags, label->text());
        // Too wide or too tall is each enough to count, and the report quotes at most the first 40
        // characters of the text.
        if (needed.width() > label->width() || needed.height() > label->height())
            faults.append(QStringLiteral("%1: %2x%3 needed, %4x%5 given")
                              .arg(label->text().left(40))
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(label->width())
                              .arg(label->height()));
    }
    return faults.join(QLatin1Char('\n'));
}

QColor textColor(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

} // namespace skv::test
