// Renders the start-up windows to PNG files, for people to look at what the user sees.
// The folder is named by SKV_SCREENSHOT_DIR (default: "screenshots" in the current folder).

#include "app/Fs2kPathDlg.h"
#include "app/MsgDialog.h"
#include "app/Splash.h"
#include "app/WindowUi.h"
#include "platform/Text.h"
#include "support/Modal.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QLabel>
#include <QTest>

using namespace skv;
using skv::test::save;
using skv::test::verifyTextsFit;

class ScreensTest : public QObject {
    Q_OBJECT
private slots:
    // Shows the splash in two states, plain and then with the default-flight search texts. Each
    // state is checked for fitting text and saved as its own PNG.
    void splash();
    void folderDialog();
    void messageBoxes_data();
    void messageBoxes();
};

void ScreensTest::splash() {
    test::TestEnv env;
    frmSplash& splash = frmSplash::Get();
    splash.show();
    verifyTextsFit(&splash);
    save(&splash, "splash");

    // The splash texts are changed through WindowUi, not by reaching into the splash's labels.
    WindowUi windows;
    // As the default-flight search shows a folder it visits.
    windows.setSplashDescriptionBold();
    windows.setSplashDisclaimerBold();
    windows.setSplashDisclaimerAlignment(0);
    // The blank CRLF lines push the search message down inside the description area.
    windows.setSplashDescription(CRLF + CRLF + "Looking up for the default fly..." + CRLF + CRLF + "Please wait...");
    windows.setSplashDisclaimer(CRLF + "/home/pilot/.wine/drive_c/Program Files/Microsoft Games/FS2000/FLIGHTS/OTHER");
    verifyTextsFit(&splash);
    save(&splash, "splash_progress");
    // The splash is unloaded only after both pictures are saved.
    frmSplash::Unload();
}

void ScreensTest::folderDialog() {
    test::TestEnv env;
    Fs2kPathDlg& dialog = Fs2kPathDlg::Get();
    dialog.show();
    verifyTextsFit(&dialog);
    save(&dialog, "folder_dialog");
    // The folder dialog is hidden once its picture is saved.
    dialog.hide();
}

void ScreensTest::messageBoxes_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    // The rows cover icons 0 to 3 with button sets 4, 0, 1 and 0. The row's data tag names the
    // saved file.
    QTest::newRow("question") << 0 << 4 << "Skyvault - Be Careful !"
                              << CRLF + "The default aircraft could not be found at the last start." + CRLF + CRLF +
                                     "Search the FS2000 folder for the default flight now?";
    QTest::newRow("information") << 1 << 0 << "Skyvault - Carefull !"
                                 << CRLF + "The default flight was written into fs2000.cfg." + CRLF +
                                        "A copy of the old file is kept as fs2000.cfb.";
    QTest::newRow("warning") << 2 << 1 << "Skyvault - WARNING"
                             << CRLF + "This aircraft is FS2000's default aircraft." + CRLF + CRLF +
                                    "It has to stay in the FS active category.";
    QTest::newRow("error") << 3 << 0 << "Skyvault - BE Be Careful !!!"
                           << CRLF + "\"" + QDir::toNativeSeparators(QDir::homePath()) +
                                  "/.wine/drive_c/Program Files/Microsoft Games/FS2000/\" doesn't exists !" + CRLF +
                                  CRLF + "Please select the right drive path for FS2000 !";
}

void ScreensTest::messageBoxes() {
    QFETCH(int, icon);
    QFETCH(int, set);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    test::TestEnv env;
    test::ModalScript script({[&](QWidget* window) {
        auto* box = qobject_cast<MsgDialog*>(window);
        if (!box)
            return;
        verifyTextsFit(box);
        // The file name carries the data tag, so the warning row saves message_warning.
        save(box, QString("message_%1").arg(QTest::currentDataTag()));
        // Closing is the step's whole answer; the return value of ShowMsg is not checked.
        box->close();
    }});
    MsgDialog::ShowMsg(title, prompt, icon, set);
    // The script must have run its one step, so the box really opened and was saved.
    QVERIFY(script.finished());
}

QTEST_MAIN(ScreensTest)
#include "test_app_screens.moc"
