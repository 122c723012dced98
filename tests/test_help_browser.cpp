/*
 * Drives the help window through its real browser engine. Each test builds a fixture: a program
 * folder that holds the help page, plus three local pages, with Home and Search pointed at two of
 * them. The test then opens the window with showHelpBrowser and reaches it through
 * frmBrowser::Get. Loads are asynchronous, so every step that starts one waits through waitUntil,
 * which spins a real event loop, until Busy and the busy timer have both stopped. Only then does
 * it check the address, the caption and the address list. The fixture's destructor closes the
 * single window, so each test starts with no window loaded.
 */
#include "help/Help.h"
#include "help/HelpBrowser.h"
#include "platform/ProgramInfo.h"
#include "platform/SettingsStore.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWebEngineView>

#include <functional>

using namespace skv;

namespace {

// Writes a minimal page whose title and body are the same text, so a test can tell which page is
// shown from LocationName and the caption. QVERIFY in a void helper only leaves this function on
// failure, but the test is still marked failed.
void writePage(const QString& path, const QString& title) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The QFile closes when it goes out of scope, so the page is complete on disk before any test
    // loads it.
    file.write(QStringLiteral("<html><head><title>%1</title></head><body><p>%1</p></body></html>").arg(title).toUtf8());
}

// A help window on the real help page, with pages of its own for Home and Search.
struct BrowserFixture {
    // The test environment supplies the program folder, and the help window reads its starting
    // page from there.
    test::TestEnv env;
    // Holds home.htm, search.htm and other.htm, so Home, Search and typed paths never leave the
    // machine.
    QTemporaryDir pages;

    BrowserFixture() {
        // The window's start address is programFolder()/skv.htm, as opensOnTheHelpPage checks, so
        // the real help page must be copied there first.
        QFile::copy(QStringLiteral(SKYVAULT_SOURCE_DIR "/assets/skv.htm"), env.programFolder() + "/skv.htm");
        writePage(page("home.htm"), "Home Page");
        writePage(page("search.htm"), "Search Page");
        writePage(page("other.htm"), "Other Page");
        // Stored as file URLs, so the Home and Search buttons load the local pages rather than
        // anything remote.
        settings::set("HomePage", QUrl::fromLocalFile(page("home.htm")).toString());
        settings::set("SearchPage", QUrl::fromLocalFile(page("search.htm")).toString());
    }
    // The destructor body runs before pages and env are destroyed, so the window is closed while
    // its files still exist.
    ~BrowserFixture() {
        if (frmBrowser::IsLoaded())
            frmBrowser::Get().close();
        // Lets the events that the close posts run before the folders are removed.
        QTest::qWait(0);
    }

    QString page(const QString& name) const { return pages.path() + "/" + name; }
};

// Waits in a running event loop: the engine talks to its page process through the loop, and
// QTest::qWaitFor's pauses between rounds slow a load down to seconds.
bool waitUntil(const std::function<bool()>& done, int timeout = 15000) {
    // The timeout is a single shot on the loop, so an early quit followed by the loop's
    // destruction drops it, and it cannot fire in a later wait.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    // Checks the condition every 5 ms from inside the loop. The engine only makes progress while
    // events are being processed.
    poll.start(5);
    // A condition that already holds returns at once, without entering the loop.
    if (!done())
        loop.exec();
    // Checked again after the loop, so a timeout returns false and the caller's QVERIFY fails.
    return done();
}

// Waits until the page has loaded and the busy timer has stopped.
bool settled(frmBrowser& browser) {
    // Busy alone is not enough, because the timer's last tick is what rewrites the caption with
    // the name alone.
    return waitUntil([&] { return !browser.Busy() && !browser.timTimer->isActive(); });
}

QUrl fileUrl(const QString& path) {
    return QUrl::fromLocalFile(path);
}

// Reads every line of the address combo, so tests can assert that navigation never adds to it.
QStringList addressList(const frmBrowser& browser) {
    QStringList lines;
    for (int i = 0; i < browser.cboAddress->count(); ++i)
        lines.append(browser.cboAddress->itemText(i));
    return lines;
}

// Clicks into the address box as a user does, selects what is there, types over it and presses Enter. The
// window system sends the keys to the focused widget of the active window.
bool typeAddressAndEnter(frmBrowser& browser, const QString& address) {
    // Keys go to the active window, so a window that never becomes active makes the helper return
    // false instead of typing into nothing.
    browser.activateWindow();
    if (!QTest::qWaitForWindowActive(&browser))
        return false;
    QTest::mouseClick(browser.cboAddress->lineEdit(), Qt::LeftButton);
    // Types into whatever the click focused, as a user's keys would, rather than into the line
    // edit directly.
    QWidget* typing = QApplication::focusWidget();
    if (!typing)
        return false;
    // Ctrl+A selects the current address, so the typed text replaces it instead of being appended.
    QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(typing, address);
    QTest::keyClick(typing, Qt::Key_Return);
    return true;
}

} // namespace

// QtTest runs these slots in the order they are declared, and each one builds its own fixture and
// window.
class HelpBrowserTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheHelpPage();
    void captionWhileLoadingAndAfter();
    void toolbar_data();
    void toolbar();
    void backWithNoEarlierPageChangesNothing();
    void stopWritesTheLocationName();
    void enterNavigatesToTheTypedText_data();
    void enterNavigatesToTheTypedText();
    void enterNeverLeavesTheCaptionWorking_data();
    void enterNeverLeavesTheCaptionWorking();
    void choosingTheListLineGoesToTheStartPage();
    void secondHelpBringsTheSameWindow();
    void resizeFollowsTheWindow();
};

void HelpBrowserTest::opensOnTheHelpPage() {
    BrowserFixture fixture;
    showHelpBrowser();
    frmBrowser& browser = frmBrowser::Get();
    QVERIFY(browser.isVisible());
    const QString start = fixture.env.programFolder() + "/skv.htm";
    // The start address is a plain path, not a URL, and it is also the first and only line of the
    // address list.
    QCOMPARE(browser.StartingAddress, start);
    QCOMPARE(browser.cboAddress->currentText(), start);
    QCOMPARE(addressList(browser), QStringList{start});
    // The window opens at a fixed position and size. test_help_screens expects the same 670 by
    // 387.
    QCOMPARE(browser.geometry(), QRect(33, 161, 670, 387));
    QVERIFY(settled(browser));
    QCOMPARE(browser.brwWebBrowser->url(), fileUrl(start));
    QCOMPARE(browser.LocationName(), QString("Skyvault Help"));
    // Either caption form is accepted here, while captionWhileLoadingAndAfter pins down when each
    // form appears.
    QVERIFY(browser.windowTitle() == "Skyvault Help" || browser.windowTitle() == "Skyvault - Skyvault Help");

    QList<QAction*> buttons = browser.tbToolBar->actions();
    QStringList keys;
    for (QAction* button : buttons) {
        keys.append(button->data().toString());
        // Each toolbar button carries its key as data, and the key doubles as its tooltip.
        QCOMPARE(button->toolTip(), button->data().toString());
        QVERIFY(!button->icon().isNull());
    }
    QCOMPARE(keys, QStringList({"Back", "Forward", "Stop", "Refresh", "Home", "Search"}));
    QCOMPARE(browser.Label1->text(), QString("Address:"));
}

void HelpBrowserTest::captionWhileLoadingAndAfter() {
    BrowserFixture fixture;
    showHelpBrowser();
    frmBrowser& browser = frmBrowser::Get();
    QVERIFY(settled(browser));

    // The engine reports a load in progress: the timer's ticks write "Working...".
    emit browser.brwWebBrowser->loadStarted();
    QVERIFY(browser.Busy());
    // A key no button has still starts the busy timer, which gives the test ticks to watch.
    browser.tbToolBar_ButtonClick("Unknown key");
    QVERIFY(browser.timTimer->isActive());
    // Retried, because "Working..." is written by a timer tick and not at the moment the load
    // starts.
    QTRY_COMPARE(browser.windowTitle(), QString("Working..."));
    QVERIFY(browser.timTimer->isActive());

    // Download complete writes the title and the name; the next tick stops the timer with the name alone.
    emit browser.brwWebBrowser->loadFinished(true);
    // Checked without retry: handling loadFinished writes the combined caption at once, before the
    // next tick.
    QCOMPARE(browser.windowTitle(), QString("Skyvault - Skyvault Help"));
    QTRY_VERIFY(!browser.timTimer->isActive());
    QCOMPARE(browser.windowTitle(), QString("Skyvault Help"));
}

// keys are pressed in order. An empty page means the expected page is the start help page, and
// name is the title expected in the caption.
void HelpBrowserTest::toolbar_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");

    QTest::newRow("Home goes to our home page") << QStringList{"Home"} << "home.htm"
                                                << "Home Page";
    QTest::newRow("Search goes to our search page") << QStringList{"Search"} << "search.htm"
                                                    << "Search Page";
    QTest::newRow("Back") << QStringList{"Home", "Back"} << ""
                          << "Skyvault Help";
    QTest::newRow("Forward") << QStringList{"Home", "Back", "Forward"} << "home.htm"
                             << "Home Page";
    QTest::newRow("Refresh stays") << QStringList{"Search", "Refresh"} << "search.htm"
                                   << "Search Page";
    // With no later page, Forward leaves the start page in place.
    QTest::newRow("Forward with no later page") << QStringList{"Forward"} << ""
                                                << "Skyvault Help";
}

void HelpBrowserTest::toolbar() {
    QFETCH(QStringList, keys);
    QFETCH(QString, page);
    QFETCH(QString, name);
    BrowserFixture fixture;
    showHelpBrowser();
    frmBrowser& browser = frmBrowser::Get();
    QVERIFY(settled(browser));

    for (const QString& key : keys) {
        // Buttons are looked up by object name, which must equal the key.
        QAction* button = browser.tbToolBar->findChild<QAction*>(key);
        QVERIFY(button);
        button->trigger();
        // Every button starts the busy timer at once, even one with nothing to do, such as Forward
        // here.
        QVERIFY(browser.timTimer->isActive());
        // Waits after each press, so the next key acts on the page the previous one loaded.
        QVERIFY(settled(browser));
    }
    const QString expected = page.isEmpty() ? fixture.env.programFolder() + "/skv.htm" : fixture.page(page);
    QCOMPARE(browser.brwWebBrowser->url(), fileUrl(expected));
    QCOMPARE(browser.LocationName(), name);
    QCOMPARE(browser.windowTitle(), name);
    // Toolbar navigation never adds lines to the address list.
    QCOMPARE(addressList(browser), QStringList{browser.StartingAddress});
}

void HelpBrowserTest::backWithNoEarlierPageChangesNothing() {
    BrowserFixture fixture;
    showHelpBrowser();
    frmBrowser& browser = frmBrowser::Get();
    QVERIFY(settled(browser));
    // A caption unlike any page name shows that Back still rewrites the caption with the location
    // name, even though the page does not change.
    browser.setWindowTitle("before");
    browser.tbToolBar_ButtonClick("Back");
    QVERIFY(browser.timTimer->isActive());
    QVERIFY(settled(browser));
    QCOMPARE(browser.brwWebBrowser->url(), fileUrl(browser.StartingAddress));
    QCOMPARE(browser.windowTitle(), QString("Skyvault Help"));
}

void HelpBrowserTest::stopWritesTheLocationName() {
    BrowserFixture fixture;
    showHelpBrowser();
    frmBrowser& browser = frmBrowser::Get();
    QVERIFY(settled(browser));
    // A load in progress: the busy timer shows "Working..." until Stop.
    emit browser.brwWebBrowser->loadStarted();
    // The timer is started by hand, since the emitted loadStarted alone is not relied on to start
    // it.
    browser.timTimer->start();
    QVERIFY(waitUntil([&] { return browser.windowTitle() == "Working..."; }));
    // Stop acts synchronously: the timer stops and the caption becomes the name without another
    // tick.
    browser.tbToolBar_ButtonClick("Stop");
    QVERIFY(!browser.timTimer->isActive());
    QCOMPARE(browser.windowTitle(), QString("Skyvault Help"));
    QCOMPARE(browser.LocationName(), QString("Skyvault Help"));
}

void HelpBrowserTest::enterNavigatesToTheTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    // loads is the number of loadFinished signals the typed address must cause. Both placeholders
    // are replaced at run time, because the temporary folders are only known then.
    QTest::addColumn<int>("loads");

    QTest::newRow("a path") << "{pages}/other.htm"
                            << "file://{pages}/other.htm"
                            << "Other Page" << 1;
    QTest::newRow("an address") << "file://{pages}/search.htm"
                                << "file://{pages}/search.htm"
                                << "Search Page" << 1;
    // A fragment on the page already shown moves within it, so the engine finishes no load and the
    // count is 0.
    QTest::newRow("a place in the help page") << "file://{program}/skv.htm#trash"
                                              << "file://{program}/skv.htm#trash"
                                              << "Skyvault Help" << 0;
}

void HelpBrowserTest::enterNavigatesToTheTypedText() {
    QFETCH(QString, typed);
    QFETCH(QString, url);
    QFETCH(QString, name);
    QFETCH(int, loads);
    BrowserFixture fixture;
    // Takes the text by value, so replace edits a copy and the fetched data stays as written.
    auto place = [&](QString text) {
        return text.replace("{pages}", fixture.pages.path()).replace("{program}", fixture.env.programFolder());
    };
    showHelpBrowser();
    frmBrowser& browser = frmBrowser::Get();
    QVERIFY(settled(browser));
    // Created after the first settle, so the initial help page load is not counted.
    QSignalSpy finished(browser.brwWebBrowser, &QWebEngineView::loadFinished);
    QVERIFY(typeAddressAndEnter(browser, place(typed)));
    QVERIFY(browser.timTimer->isActive());
    QVERIFY(settled(browser));
    QCOMPARE(browser.brwWebBrowser->url(), QUrl(place(url)));
    QCOMPARE(browser.windowTitle(), name);
    QCOMPARE(finished.count(), loads);
    // Typed addresses never join the list.
    QCOMPARE(addressList(browser), QStringList{browser.StartingAddress});
}

// Addresses the engine answers without a page load of its own: the help page stays.
void HelpBrowserTest::enterNeverLeavesTheCaptionWorking_data() {
    QTest::addColumn<QString>("typed");

    // Scripts that leave the page's title alone: one that changes it would race the caption check.
    QTest::newRow("a script") << "javascript:void('lower case')";
    QTest::newRow("a script in capitals") << "JAVASCRIPT:void(0)";
    QTest::newRow("an unknown scheme") << "skyvault-nowhere:page";
}

void HelpBrowserTest::enterNeverLeavesTheCaptionWorking() {
    QFETCH(QString, typed);
    BrowserFixture fixture;
    showHelpBrowser();
    frmBrowser& browser = frmBrowser::Get();
    QVERIFY(settled(browser));
    QVERIFY(typeAddressAndEnter(browser, typed));
    QVERIFY(browser.timTimer->isActive());
    QVERIFY(waitUntil([&] { return !browser.timTimer->isActive(); }, 5000));
    QVERIFY(!browser.windowTitle().contains("Working..."));
    QCOMPARE(browser.windowTitle(), browser.LocationName());
    // The engine answers these addresses without leaving the page, so the URL stays the start
    // address.
    QCOMPARE(browser.brwWebBrowser->url(), fileUrl(browser.StartingAddress));
}

void HelpBrowserTest::choosingTheListLineGoesToTheStartPage() {
    BrowserFixture fixture;
    showHelpBrowser();
    frmBrowser& browser = frmBrowser::Get();
    QVERIFY(settled(browser));
    // Leaves the start page first, so choosing the list line has somewhere to go back from.
    browser.tbToolBar_ButtonClick("Home");
    QVERIFY(waitUntil([&] { return browser.LocationName() == "Home Page"; }));
    QVERIFY(settled(browser));
    browser.cboAddress->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, because Qt emits it only on user choice, so the
    // test emits it as a click in the list would.
    emit browser.cboAddress->activated(0);
    QVERIFY(browser.timTimer->isActive());
    QVERIFY(waitUntil([&] { return browser.LocationName() == "Skyvault Help"; }));
    QCOMPARE(browser.brwWebBrowser->url(), fileUrl(browser.StartingAddress));
}

void HelpBrowserTest::secondHelpBringsTheSameWindow() {
    BrowserFixture fixture;
    showHelpBrowser();
    frmBrowser* first = &frmBrowser::Get();
    QVERIFY(settled(*first));
    first->tbToolBar_ButtonClick("Search");
    QVERIFY(waitUntil([&] { return first->LocationName() == "Search Page"; }));
    QVERIFY(settled(*first));

    showHelpBrowser();
    // A second showHelpBrowser returns the same window object and keeps its current page.
    QCOMPARE(&frmBrowser::Get(), first);
    QCOMPARE(first->brwWebBrowser->url(), fileUrl(fixture.page("search.htm")));
    // The timer is not running, so showing again started no new navigation.
    QVERIFY(!first->timTimer->isActive());

    first->close();
    // Closing unloads the window, so the next showHelpBrowser builds a fresh one on the start
    // page.
    QVERIFY(!frmBrowser::IsLoaded());
    showHelpBrowser();
    frmBrowser& second = frmBrowser::Get();
    QVERIFY(settled(second));
    QCOMPARE(second.brwWebBrowser->url(), fileUrl(second.StartingAddress));
}

void HelpBrowserTest::resizeFollowsTheWindow() {
    BrowserFixture fixture;
    showHelpBrowser();
    frmBrowser& browser = frmBrowser::Get();
    browser.resize(800, 500);
    // The address combo takes the window width less 57: 800 gives 743.
    QCOMPARE(browser.cboAddress->width(), 800 - 57);
    // The view starts at y 66, is one pixel narrower than the window, and is 65 pixels shorter:
    // 800 by 500 gives 799 by 435.
    QCOMPARE(browser.brwWebBrowser->geometry(), QRect(0, 66, 799, 500 - 60 - 5));
    QCOMPARE(browser.tbToolBar->width(), 800);
    QCOMPARE(browser.picAddress->geometry(), QRect(0, 32, 800, 28));

    browser.showMinimized();
    QVERIFY(browser.isMinimized());
    // While minimized, a resize leaves the layout alone, so the combo keeps its 743.
    browser.resize(700, 400);
    QCOMPARE(browser.cboAddress->width(), 800 - 57);
    browser.showNormal();
    browser.resize(701, 400);
    QCOMPARE(browser.cboAddress->width(), 701 - 57);

    // Widths and heights that would go negative stop at zero: 40 - 57 and 40 - 65 both give 0.
    browser.resize(40, 40);
    QCOMPARE(browser.cboAddress->width(), 0);
    QCOMPARE(browser.brwWebBrowser->height(), 0);
}

// The moc include is needed because the Q_OBJECT test class is defined in this .cpp file.
QTEST_MAIN(HelpBrowserTest)
#include "test_help_browser.moc"
