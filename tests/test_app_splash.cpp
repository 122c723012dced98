/*
 * Tests the start-up splash window, reached only through frmSplash's static Get, Unload, IsLoaded
 * and Refresh and through WindowUi's splash setters. Each test builds its own TestEnv, and cleanup
 * unloads the splash after every test so that the next Get builds a fresh, hidden window. The
 * tests check the layout, texts and colours written on load and which keys close the window. They
 * also check that progress calls made through WindowUi load a hidden splash again after an unload,
 * and that Refresh puts a shown splash on screen at once but only repaints a hidden one.
 */
#include "app/Shared.h"
#include "app/Splash.h"
#include "app/WindowUi.h"
#include "platform/ProgramInfo.h"
#include "platform/Text.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

using namespace skv;

// Each private slot is run by QTest in declaration order, with cleanup called after each one.
class SplashTest : public QObject {
    Q_OBJECT
private slots:
    // Unloading after every test, failed or not, keeps a loaded splash from carrying its texts,
    // fonts or visibility into the next test, since Get would hand that same window back.
    void cleanup() { frmSplash::Unload(); }
    void loadWritesVersionTitleDescriptionAndNotice();
    void characterKeysUnloadIt_data();
    void characterKeysUnloadIt();
    void progressWritesLoadAHiddenSplashAfterUnload();
    void refreshPutsAShownSplashOnScreenAtOnce();
};

void SplashTest::loadWritesVersionTitleDescriptionAndNotice() {
    test::TestEnv env;
    state().MsgText = "left over";
    // Get loads the splash when it is not loaded, and loading alone must not show it.
    frmSplash& splash = frmSplash::Get();
    QVERIFY(splash.isHidden());
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.size(), QSize(456, 256));
    QCOMPARE(splash.Image3->geometry(), QRect(-3, 0, 122, 34)); // -45 twips: the logo starts left of its box

    // The pattern needs exactly three numbers with no leading zeros except a lone 0, so "Version
    // 1.2.0" matches while "Version 1.02.0" and "Version 1.2" do not.
    const QRegularExpressionMatch version =
        QRegularExpression("^Version (0|[1-9]\\d*)\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)$").match(splash.lblVersion->text());
    QVERIFY2(version.hasMatch(), qPrintable(splash.lblVersion->text()));
    QCOMPARE(version.captured(1).toInt(), program::versionMajor());
    QCOMPARE(version.captured(2).toInt(), program::versionMinor());
    QCOMPARE(version.captured(3).toInt(), program::versionRevision());
    QCOMPARE(splash.lblTitle->text(), QString("SKYVAULT"));
    QCOMPARE(splash.lblDescription->text(), "Flight Simulator 2000 Utility" + CRLF + CRLF +
                                                "The easy way to sort all your aircraft." + CRLF +
                                                "Helps FS 2000 loading airplanes quickly...");

    // The notice is left in MsgText: copyright, contact, an empty line, the freeware sentence.
    QCOMPARE(splash.lblDisclaimer->text(), state().MsgText);
    const QStringList notice = state().MsgText.split(CRLF);
    QCOMPARE(notice.size(), 4);
    QCOMPARE(notice[0], program::copyright());
    QVERIFY(!notice[1].isEmpty());
    QVERIFY(notice[2].isEmpty());
    QVERIFY(notice[3].contains("freeware"));

    QCOMPARE(splash.lblTitle->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(splash.lblDescription->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    QCOMPARE(splash.lblDisclaimer->palette().color(QPalette::WindowText), QColor(0, 255, 255));
    QCOMPARE(splash.lblVersion->palette().color(QPalette::WindowText), QColor(0x80, 0x40, 0x00));
}

// Rows split keys for which QTest sends a character code (letters, digits, Enter, Escape,
// Backspace) from keys that send none (arrows, function keys, modifiers).
void SplashTest::characterKeysUnloadIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("unloads");
    QTest::newRow("letter") << int(Qt::Key_A) << true;
    QTest::newRow("digit") << int(Qt::Key_5) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << true;
    QTest::newRow("arrow") << int(Qt::Key_Left) << false;
    QTest::newRow("function key") << int(Qt::Key_F1) << false;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << false;
}

void SplashTest::characterKeysUnloadIt() {
    QFETCH(int, key);
    QFETCH(bool, unloads);
    test::TestEnv env;
    frmSplash::Get().show();
    QTest::keyClick(&frmSplash::Get(), Qt::Key(key));
    // An unloading key leaves IsLoaded false, and any other key leaves the splash loaded.
    QCOMPARE(frmSplash::IsLoaded(), !unloads);
}

void SplashTest::progressWritesLoadAHiddenSplashAfterUnload() {
    test::TestEnv env;
    // WindowUi is the interface through which progress texts reach the splash; its calls are
    // checked here against the frmSplash singleton.
    WindowUi windows;
    frmSplash::Get().show();
    frmSplash::Unload();
    QVERIFY(!frmSplash::IsLoaded());
    // MsgText is emptied so the startsWith check proves that the reload wrote the notice again.
    state().MsgText.clear();

    const QString progress = "Looking for the default flight..." + CRLF + "FLIGHTS";
    // The first setter after Unload must load the splash again without showing it, and the getter
    // must return the same text, CRLF included.
    windows.setSplashDescription(progress);
    QVERIFY(frmSplash::IsLoaded());
    QVERIFY(frmSplash::Get().isHidden());
    QVERIFY(state().MsgText.startsWith(program::copyright()));
    QCOMPARE(windows.splashDescription(), progress);

    windows.setSplashDisclaimer("found");
    windows.setSplashDescriptionBold();
    windows.setSplashDisclaimerBold();
    // Alignment 0 gives left alignment and 2 gives centring, as the two checks below show.
    windows.setSplashDisclaimerAlignment(0);
    windows.refreshSplash();
    QLabel* disclaimer = frmSplash::Get().lblDisclaimer;
    QCOMPARE(disclaimer->text(), QString("found"));
    QVERIFY(disclaimer->font().bold() && frmSplash::Get().lblDescription->font().bold());
    QVERIFY(disclaimer->alignment().testFlag(Qt::AlignLeft));
    windows.setSplashDisclaimerAlignment(2);
    QVERIFY(disclaimer->alignment().testFlag(Qt::AlignHCenter));
    // No setter and no refreshSplash call ever shows a hidden splash.
    QVERIFY(frmSplash::Get().isHidden());
}

// Start-up does not return to the event loop between showing the splash and its progress texts: the
// refresh itself must get the window on the screen.
void SplashTest::refreshPutsAShownSplashOnScreenAtOnce() {
    test::TestEnv env;
    frmSplash& splash = frmSplash::Get();
    splash.show();
    frmSplash::Refresh();
    QVERIFY(splash.windowHandle()->isExposed());

    // A hidden splash is only repainted: nothing waits for it, so no queued event is handled meanwhile.
    frmSplash::Unload();
    // A queued call sets handled; if Refresh on a hidden splash ran the event loop, it would
    // already be true when checked below.
    bool handled = false;
    QMetaObject::invokeMethod(
        qApp, [&handled] { handled = true; }, Qt::QueuedConnection);
    frmSplash::Refresh();
    QVERIFY(frmSplash::Get().isHidden());
    QVERIFY(!handled);
    // Handling events until the flag is set proves that the call was queued and only held back,
    // waiting at most 5000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(handled, 5000);
}

QTEST_MAIN(SplashTest)
#include "test_app_splash.moc"
