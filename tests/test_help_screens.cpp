/*
 * Renders the about box and the help window, and saves them as PNG screenshots. Each shot is first
 * checked for its size, for text that fits, and for a known colour inside a named widget's area.
 * Help window shots are taken only after settle has waited out the load and the busy timer, then
 * given the page extra time to paint. showsHelpPage then confirms that the view shows the page's
 * header colour rather than an empty view.
 */
#include "app/Shared.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "help/HelpBrowser.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

using namespace skv;
using skv::test::holdsColour;
using skv::test::screenshotFolder;
using skv::test::shotOf;
using skv::test::verifyTextsFit;

namespace {

// Lets the page's own painting reach the window before it is grabbed.
void settle(frmBrowser& browser) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The same condition as a settled window in the browser tests: no load in progress and the
        // busy timer stopped.
        if (!browser.Busy() && !browser.timTimer->isActive())
            loop.quit();
    });
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    poll.start(5);
    // Always enters the loop, so even a window that is already settled gets processed events
    // before the grab.
    loop.exec();
    // Stopped first, or the poll would quit the next wait within 5 ms, because the condition still
    // holds.
    poll.stop();
    // A fixed 400 ms on the same loop leaves time for the page's own paint to reach the window.
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
}

// The help page's header ground: the page itself is painted, not an empty view.
const QColor kHelpHeader(0x10, 0x23, 0x3f);

bool showsHelpPage(frmBrowser& browser) {
    // Crops the window grab to the web view's area, so a match must come from the page itself.
    return holdsColour(shotOf(browser.grab().toImage(), browser.brwWebBrowser), kHelpHeader);
}

} // namespace

// Renders the about box and the help window to PNG files in SKV_SCREENSHOT_DIR (default: "screenshots" here).
class HelpScreensTest : public QObject {
    Q_OBJECT
private slots:
    void aboutBox();
    void helpWindowOnTheHelpPage();
};

void HelpScreensTest::aboutBox() {
    test::TestEnv env;
    QVERIFY(QDir().mkpath(screenshotFolder()));
    showAboutBox();
    frmAbout& box = frmAbout::Get();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage shot = box.grab().toImage();
    // The box has a fixed size of 455 by 257.
    QCOMPARE(shot.size(), QSize(455, 257));
    verifyTextsFit(&box);
    // The description is written in the main colour.
    QVERIFY(holdsColour(shotOf(shot, box.lblDescription), QColor(0, 255, 255)));
    QVERIFY(shot.save(screenshotFolder() + QStringLiteral("/about-box.png")));

    box.close();
    // The check below expects this value to paint as red 255, green 255, blue 0, so the low byte
    // is read as red.
    state().MainColor = 0x00FFFF; // yellow
    showAboutBox();
    frmAbout& yellow = frmAbout::Get();
    const QImage yellowShot = yellow.grab().toImage();
    QVERIFY(holdsColour(shotOf(yellowShot, yellow.lblDescription), QColor(255, 255, 0)));
    // The old colour must be gone, so the box was not painted with its default colour alongside
    // the new one.
    QVERIFY(!holdsColour(shotOf(yellowShot, yellow.lblDescription), QColor(0, 255, 255)));
    QVERIFY(yellowShot.save(screenshotFolder() + QStringLiteral("/about-box-yellow.png")));
    yellow.close();
}

void HelpScreensTest::helpWindowOnTheHelpPage() {
    test::TestEnv env;
    QVERIFY(QFile::copy(QStringLiteral(SKYVAULT_SOURCE_DIR "/assets/skv.htm"), env.programFolder() + "/skv.htm"));
    QVERIFY(QDir().mkpath(screenshotFolder()));
    showHelpBrowser();
    frmBrowser& browser = frmBrowser::Get();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    settle(browser);
    QCOMPARE(browser.LocationName(), QString("Skyvault Help"));
    QTRY_VERIFY_WITH_TIMEOUT(showsHelpPage(browser), 10000);
    const QImage shot = browser.grab().toImage();
    // The help window opens at 670 by 387, the same geometry the browser tests pin down.
    QCOMPARE(shot.size(), QSize(670, 387));
    QVERIFY(shot.save(screenshotFolder() + QStringLiteral("/help-window.png")));

    browser.resize(900, 640);
    // Waits again, so the page is painted at the new size before it is grabbed.
    settle(browser);
    QTRY_VERIFY_WITH_TIMEOUT(showsHelpPage(browser), 10000);
    QCOMPARE(browser.grab().size(), QSize(900, 640));
    QVERIFY(browser.grab().save(screenshotFolder() + QStringLiteral("/help-window-large.png")));
    browser.close();
}

QTEST_MAIN(HelpScreensTest)
#include "test_help_screens.moc"
