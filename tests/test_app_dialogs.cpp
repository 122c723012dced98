/*
 * Qt tests of the message box and the FS2000 folder dialog. Each test sets up a fresh TestEnv,
 * then queues ModalScript steps that act from timers while MsgDialog::ShowMsg or exec() runs the
 * modal loop. Afterwards it checks what the steps noted and what the call returned. The steps
 * check layout, button sets and answer codes, keyboard handling, the blinking icon, prompt text
 * and colours, and the folder dialog's focus chain and Enter handling. pressKey sends keys to the
 * focused widget of the active window. BoxShows is an application-wide event filter that samples
 * each box as it is shown. The last test compares pictures painted through artwork::painted with
 * ones painted directly.
 */
#include "app/Artwork.h"
#include "app/Fs2kPathDlg.h"
#include "app/Look.h"
#include "app/MsgDialog.h"
#include "app/Shared.h"
#include "app/Ui.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/Child.h"
#include "support/Modal.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

using namespace skv;
using test::ModalScript;
using test::textColor;

namespace {

MsgDialog* msgDialog(QWidget* window) {
    return qobject_cast<MsgDialog*>(window);
}

// Presses a key where the user's key would go: the widget that has the focus, once the window is the
// active one (an access key acts only in the active window).
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Waits up to 5 s for activation. A failed QVERIFY here only leaves pressKey, so the caller
    // goes on while the test is already marked failed.
    QVERIFY(QTest::qWaitForWindowActive(window, 5000));
    // With no focused child, the key goes to the window itself.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

// Notes, for every message box that is shown, whether its icon stands in the upper place at that
// moment, and measures the time since the last one was shown.
class BoxShows : public QObject {
public:
    // Installed on the application, so the filter sees Show events of every object, not just one
    // box.
    BoxShows() { qApp->installEventFilter(this); }

    QList<bool> upperAtShow;
    QElapsedTimer sinceShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<MsgDialog*>(watched)) {
                // True only when the upper picture (index 1) shows and the lower one (index 0) is
                // hidden at that moment.
                upperAtShow.append(!box->IconPct[1]->isHidden() && box->IconPct[0]->isHidden());
                // The timer restarts on every box shown, so elapsed() counts from the most recent
                // box.
                sinceShown.start();
            }
        // Returns false so that the Show event still reaches the box.
        return false;
    }
};

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void buttonSets_data();
    void buttonSets();
    void answers_data();
    void answers();
    void enterPressesTheButtonDrawnAsDefault_data();
    void enterPressesTheButtonDrawnAsDefault();
    void iconAlternatesAndStartsUpperInEveryBox();
    void promptTakesMainColorWhenTheBoxLoads();
    void aLoneCarriageReturnBreaksTheLine();
    void iconWithoutPictureIsAnError();
    void folderDialogLayout();
    void folderDialogEnterPressesOnlyAFocusedButton();
    void picturesPaintedInThePoolAreTheWindowThreadsOwn();
};

// The folder dialog stays loaded once asked; every test that wants it starts with a new one.
void DialogsTest::cleanup() {
    // Only folder dialogs are deleted; any other top-level window is left alone.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Fs2kPathDlg*>(window))
            delete dialog;
}

void DialogsTest::buttonSets_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("left");
    // DlgBtn[0] is the right button and DlgBtn[1] the left one; an empty left text means only one
    // button shows. For example, set 1 gives Cancel on the right and Ok on the left.
    QTest::newRow("0 Ok") << 0 << "Ok" << QString();
    QTest::newRow("1 Ok and Cancel") << 1 << "Cancel"
                                     << "Ok";
    QTest::newRow("4 Yes and No") << 4 << "&No"
                                  << "&Yes";
}

void DialogsTest::buttonSets() {
    QFETCH(int, set);
    QFETCH(QString, right);
    QFETCH(QString, left);
    test::TestEnv env;
    QString seen;
    ModalScript script({[&](QWidget* window) {
        MsgDialog* box = msgDialog(window);
        if (!box)
            return;
        QVERIFY(box->windowFlags().testFlag(Qt::FramelessWindowHint));
        // Message boxes have a fixed size of 476 by 172 pixels.
        QCOMPARE(box->size(), QSize(476, 172));
        QCOMPARE(box->DlgBtn[0]->text(), right);
        QCOMPARE(box->DlgBtn[1]->isVisible(), !left.isEmpty());
        if (!left.isEmpty()) {
            QCOMPARE(box->DlgBtn[1]->text(), left);
            // The second button must lie to the left of the first.
            QVERIFY(box->DlgBtn[1]->x() < box->DlgBtn[0]->x());
        }
        QVERIFY(!box->DlgBtn[2]->isVisible());
        // Focus starts on the right button, so in set 1 it is Cancel and not Ok.
        QCOMPARE(box->focusWidget(), box->DlgBtn[0]);
        seen = box->lblTitle->text();
        // The click ends the box's loop, so ShowMsg returns and the test can check what was seen.
        box->DlgBtn[0]->click();
    }});
    // Only the title is checked here; the answer code is covered by the answers test.
    MsgDialog::ShowMsg("Skyvault - WARNING", "prompt", 1, set);
    QVERIFY(script.finished());
    QCOMPARE(seen, QString("Skyvault - WARNING"));
}

void DialogsTest::answers_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<int>("result");
    // Result codes used here: 1 for Ok, 2 for Cancel, 6 for Yes, 7 for No. A box that stays open
    // is closed afterwards by clicking its right button. That is why "set 4, Escape does nothing"
    // still gives 7 (No).
    QTest::newRow("set 0, Enter") << 0 << "enter" << false << 1;
    QTest::newRow("set 0, Escape does nothing") << 0 << "escape" << true << 1;
    QTest::newRow("set 0, platform close") << 0 << "close" << false << 1;
    QTest::newRow("set 1, click Ok") << 1 << "click left" << false << 1;
    QTest::newRow("set 1, Enter on Cancel") << 1 << "enter" << false << 2;
    QTest::newRow("set 1, Escape") << 1 << "escape" << false << 2;
    QTest::newRow("set 1, platform close") << 1 << "close" << false << 2;
    QTest::newRow("set 1, Tab to Ok, Enter") << 1 << "tab enter" << false << 1;
    QTest::newRow("set 4, Alt+Y") << 4 << "alt y" << false << 6;
    QTest::newRow("set 4, Alt+N") << 4 << "alt n" << false << 7;
    QTest::newRow("set 4, Enter on No") << 4 << "enter" << false << 7;
    QTest::newRow("set 4, Escape does nothing") << 4 << "escape" << true << 7;
    QTest::newRow("set 4, platform close") << 4 << "close" << false << 7;
}

void DialogsTest::answers() {
    QFETCH(int, set);
    QFETCH(QString, action);
    QFETCH(bool, staysOpen);
    QFETCH(int, result);
    test::TestEnv env;
    bool stayed = false;
    ModalScript script({[&](QWidget* window) {
        MsgDialog* box = msgDialog(window);
        if (!box)
            return;
        if (action == "enter")
            pressKey(box, Qt::Key_Return);
        else if (action == "escape")
            pressKey(box, Qt::Key_Escape);
        else if (action == "close")
            box->close();
        else if (action == "click left")
            QTest::mouseClick(box->DlgBtn[1], Qt::LeftButton);
        else if (action == "tab enter") {
            // In set 1, Tab moves focus from Cancel to Ok, and the keypad Enter then presses Ok,
            // giving 1.
            pressKey(box, Qt::Key_Tab);
            pressKey(box, Qt::Key_Enter);
        } else if (action == "alt y")
            pressKey(box, Qt::Key_Y, Qt::AltModifier);
        else if (action == "alt n")
            pressKey(box, Qt::Key_N, Qt::AltModifier);
        // An access key presses its button with a short animation; a box that must stay open is given
        // a moment to close wrongly.
        stayed = !QTest::qWaitFor([box] { return !box->isVisible(); }, staysOpen ? 400 : 5000);
        // A box that rightly stayed open still has to be answered, or ShowMsg would never return.
        if (stayed)
            QTest::mouseClick(box->DlgBtn[0], Qt::LeftButton);
    }});
    // ShowMsg blocks in its modal loop; the script's timer runs the step inside that loop.
    QCOMPARE(MsgDialog::ShowMsg("Skyvault - Be Careful !", "Sure?", 0, set), result);
    QVERIFY(script.finished());
    QCOMPARE(stayed, staysOpen);
    // No modal window may be left behind after any answer.
    QVERIFY(!QApplication::activeModalWidget());
}

void DialogsTest::enterPressesTheButtonDrawnAsDefault_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("result");
    // With a single button, Tab cycles back to Ok. With two buttons, two Tabs return focus to
    // Cancel.
    QTest::newRow("Ok") << int(msgButtons::Ok) << 0 << int(msgAnswer::Ok);
    QTest::newRow("Ok, Tab stays on Ok") << int(msgButtons::Ok) << 1 << int(msgAnswer::Ok);
    QTest::newRow("Ok and Cancel") << int(msgButtons::OkCancel) << 0 << int(msgAnswer::Cancel);
    QTest::newRow("Ok and Cancel, Tab to Ok") << int(msgButtons::OkCancel) << 1 << int(msgAnswer::Ok);
    QTest::newRow("Ok and Cancel, Tab twice") << int(msgButtons::OkCancel) << 2 << int(msgAnswer::Cancel);
    QTest::newRow("Yes and No") << int(msgButtons::YesNo) << 0 << int(msgAnswer::No);
    QTest::newRow("Yes and No, Tab to Yes") << int(msgButtons::YesNo) << 1 << int(msgAnswer::Yes);
}

// The one button drawn as default is the focused one, its focus frame is drawn, and Enter presses it.
void DialogsTest::enterPressesTheButtonDrawnAsDefault() {
    QFETCH(int, set);
    QFETCH(int, tabs);
    QFETCH(int, result);
    test::TestEnv env;
    bool active = false;
    QStringList drawnDefaults;
    bool focused = false;
    bool focusFrameDrawn = false;
    ModalScript script({[&](QWidget* window) {
        MsgDialog* box = msgDialog(window);
        if (!box)
            return;
        // The window system activates the box a moment after it shows.
        active = QTest::qWaitForWindowActive(box) && QApplication::activeWindow() == box;
        // Closing here lets ShowMsg return; the check of active afterwards then fails the test.
        if (!active) {
            box->close();
            return;
        }
        for (int i = 0; i < tabs; ++i)
            pressKey(QApplication::activeWindow(), Qt::Key_Tab);
        for (QPushButton* button : box->DlgBtn) {
            if (!button->isVisible() || !button->isDefault())
                continue;
            // The test compares this property with the expected answer number as text. Because the
            // loop appends every visible default button, the comparison also demands exactly one.
            drawnDefaults.append(button->property("Tag").toString());
            focused = button->hasFocus();
            QStyleOptionButton look;
            look.initFrom(button);
            // The frame counts as drawn only when the style option carries both the focus flag and
            // the keyboard-focus-change flag.
            focusFrameDrawn =
                look.state.testFlag(QStyle::State_HasFocus) && look.state.testFlag(QStyle::State_KeyboardFocusChange);
        }
        pressKey(QApplication::activeWindow(), Qt::Key_Return);
        // Enter should have closed the box. If it did not, closing it lets ShowMsg return so that
        // the result comparison can fail.
        if (box->isVisible())
            box->close();
    }});
    QCOMPARE(MsgDialog::ShowMsg("Skyvault - Be Careful !", "Sure?", msgIcon::Warning, set), result);
    QVERIFY(script.finished());
    QVERIFY(active);
    QCOMPARE(drawnDefaults, QStringList{QString::number(result)});
    QVERIFY(focused);
    QVERIFY(focusFrameDrawn);
}

void DialogsTest::iconAlternatesAndStartsUpperInEveryBox() {
    test::TestEnv env;
    // Icon 2 is the warning picture, and both places of the box must show it.
    const QImage warning = artwork::messageIcon(2).toImage();
    BoxShows shows;
    // The first box waits through one move down and back up; the second box only checks how it
    // starts.
    auto watchOneBox = [&](bool waitForMoves) {
        return [=, &shows](QWidget* window) {
            MsgDialog* box = msgDialog(window);
            if (!box)
                return;
            QLabel* upper = box->IconPct[1];
            QLabel* lower = box->IconPct[0];
            QCOMPARE(upper->pixmap().toImage(), warning);
            QCOMPARE(lower->pixmap().toImage(), warning);
            QCOMPARE(box->Timer1->interval(), 400);
            QVERIFY(box->Timer1->isActive());
            if (waitForMoves) {
                QTRY_VERIFY_WITH_TIMEOUT(lower->isVisible() && !upper->isVisible(), 5000);
                // The lower place must not be reached before 300 ms after showing. This leaves
                // slack under the 400 ms interval for timer jitter.
                QVERIFY(shows.sinceShown.elapsed() >= 300);
                QTRY_VERIFY_WITH_TIMEOUT(upper->isVisible() && !lower->isVisible(), 5000);
            }
            box->DlgBtn[0]->click();
        };
    };
    ModalScript script({watchOneBox(true), watchOneBox(false)});
    QCOMPARE(MsgDialog::ShowMsg("Skyvault - WARNING", "first", 2, 0), 1);
    // The next box starts again in the upper place, whatever place the last one ended in.
    QCOMPARE(MsgDialog::ShowMsg("Skyvault - WARNING", "second", 2, 0), 1);
    QVERIFY(script.finished());
    // Both boxes must show the upper picture at the moment they appear.
    QCOMPARE(shows.upperAtShow, (QList<bool>{true, true}));
}

void DialogsTest::aLoneCarriageReturnBreaksTheLine() {
    test::TestEnv env;
    QString shown;
    ModalScript script({[&](QWidget* window) {
        if (MsgDialog* box = msgDialog(window)) {
            shown = box->lblPrompt->text();
            box->DlgBtn[0]->click();
        }
    }});
    // A lone \r becomes \n, while the CRLF pair is kept as it is.
    MsgDialog::ShowMsg("Skyvault - WARNING", "Name:\rempty" + CRLF + "end", 2, 0);
    QCOMPARE(shown, "Name:\nempty" + CRLF + "end");
}

void DialogsTest::promptTakesMainColorWhenTheBoxLoads() {
    test::TestEnv env;
    const QString prompt =
        CRLF + "\"/no/where/\" doesn't exists !" + CRLF + CRLF + "Please select the right drive path";
    QList<QColor> promptColors;
    auto look = [&](QWidget* window) {
        MsgDialog* box = msgDialog(window);
        if (!box)
            return;
        QCOMPARE(box->lblPrompt->text(), prompt);
        QVERIFY(box->lblPrompt->wordWrap());
        QCOMPARE(textColor(box->lblTitle), QColor(255, 0, 0));
        promptColors.append(textColor(box->lblPrompt));
        // The colour changed inside the first box matters only to the second box, because the
        // prompt takes its colour when the box loads.
        state().MainColor = 0x00FF00;
        box->DlgBtn[0]->click();
    };
    ModalScript script({look, look});
    // 0x0000FF shows as red and 0x00FF00 as green, as the expected colours read; the title stays
    // red either way.
    state().MainColor = 0x0000FF;
    MsgDialog::ShowMsg("Skyvault - Be Careful !", prompt, 3, 0);
    MsgDialog::ShowMsg("Skyvault - Be Careful !", prompt, 3, 0);
    QCOMPARE(promptColors, (QList<QColor>{QColor(255, 0, 0), QColor(0, 255, 0)}));
}

void DialogsTest::iconWithoutPictureIsAnError() {
    test::TestEnv env;
    // Icons 0 to 3 have pictures; 4 and -1 must throw SkvError, and no modal window may remain
    // afterwards (checked below).
    QVERIFY_THROWS_EXCEPTION(SkvError, MsgDialog::ShowMsg("Skyvault", "x", 4, 0));
    QVERIFY_THROWS_EXCEPTION(SkvError, MsgDialog::ShowMsg("Skyvault", "x", -1, 0));
    QVERIFY(!QApplication::activeModalWidget());
}

void DialogsTest::folderDialogLayout() {
    test::TestEnv env;
    Fs2kPathDlg& dialog = Fs2kPathDlg::Get();
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // One pixel larger each way than the message box's 476 by 172.
    QCOMPARE(dialog.size(), QSize(477, 173));
    const QList<QPair<QWidget*, QRect>> places = {
        {dialog.lblTitle, twipsRect(405, 375, 6345, 255)},      {dialog.Label1, twipsRect(525, 765, 6105, 240)},
        {dialog.Shape1, twipsRect(435, 1080, 6285, 495)},       {dialog.PathTxt, twipsRect(570, 1230, 4515, 270)},
        {dialog.PathCmd, twipsRect(5145, 1140, 1515, 390)},     {dialog.OKButton, twipsRect(4095, 1995, 1215, 375)},
        {dialog.CancelButton, twipsRect(5445, 1995, 1215, 375)}};
    for (const auto& [control, place] : places)
        QCOMPARE(control->geometry(), place);

    QCOMPARE(dialog.lblTitle->text(), QString("Skyvault - START-UP PROCEDURE."));
    QCOMPARE(dialog.Label1->text(), QString("Enter the path for FS2000:"));
    QCOMPARE(textColor(dialog.lblTitle), QColor(255, 0, 0));
    QCOMPARE(textColor(dialog.Label1), QColor(0, 255, 255));
    QCOMPARE(dialog.PathTxt->palette().color(QPalette::Base), QColor(0, 255, 255));
    // The default text is the FS2000 folder under the home directory's wine drive, in native
    // separators.
    QCOMPARE(dialog.PathTxt->text(),
             QDir::toNativeSeparators(QDir::homePath() + "/.wine/drive_c/Program Files/Microsoft Games/FS2000/"));
    QCOMPARE(dialog.PathCmd->text(), QString("Select Path >>>"));

    // Tab order: the text box, then OK, then Select Path, then Cancel.
    QCOMPARE(dialog.PathTxt->nextInFocusChain(), dialog.OKButton);
    QCOMPARE(dialog.OKButton->nextInFocusChain(), dialog.PathCmd);
    QCOMPARE(dialog.PathCmd->nextInFocusChain(), dialog.CancelButton);
    for (QPushButton* button : {dialog.OKButton, dialog.PathCmd, dialog.CancelButton})
        QVERIFY(!button->isDefault() && !button->autoDefault());
    // Loading the dialog writes exactly one log tag.
    QCOMPARE(QStringList(env.logTags()), QStringList{"Fs2KPathDlg_LOADED"});
}

void DialogsTest::folderDialogEnterPressesOnlyAFocusedButton() {
    test::TestEnv env;
    Fs2kPathDlg& dialog = Fs2kPathDlg::Get();
    bool openAfterEnterInText = false;
    ModalScript script({[&](QWidget* window) {
        if (window != &dialog)
            return;
        QCOMPARE(dialog.focusWidget(), dialog.PathTxt);
        dialog.PathTxt->clear();
        QTest::keyClicks(dialog.PathTxt, "/typed/by/hand");
        // Enter while the text box has focus must leave the dialog open.
        pressKey(&dialog, Qt::Key_Return);
        openAfterEnterInText = dialog.isVisible();
        pressKey(&dialog, Qt::Key_Tab);
        QCOMPARE(dialog.focusWidget(), dialog.OKButton);
        // Enter on the focused OK button accepts the dialog and stores the typed text in Tag.
        pressKey(&dialog, Qt::Key_Return);
    }});
    // The dialog is run with exec() directly, not through ShowMsg.
    dialog.exec();
    QVERIFY(script.finished());
    QVERIFY(openAfterEnterInText);
    QVERIFY(dialog.isHidden());
    QCOMPARE(dialog.Tag, QString("/typed/by/hand"));
    QVERIFY(env.logTags().contains("Fs2KPathDlg_OKButtonPressed"));
}

// A picture painted in Qt's pool has the pixels it has when painted in the window thread: the opaque
// one without a ground of its own, the other one on a transparent ground.
void DialogsTest::picturesPaintedInThePoolAreTheWindowThreadsOwn() {
    auto scene = [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        // The scene fills the whole 300 by 200 area, so its own pixmap needs no transparent fill
        // first.
        p.fillRect(QRect(0, 0, 300, 200), QColor(0x12, 0x2c, 0x52));
        p.setPen(QPen(QColor(150, 190, 230, 90), 1));
        p.setBrush(QColor(0, 8, 20, 110));
        p.drawRoundedRect(QRectF(10.5, 10.5, 220, 170), 8, 8);
        p.setFont(sansFont(10, true));
        p.setPen(QColor(200, 225, 255, 150));
        p.drawText(QRect(0, 150, 300, 40), Qt::AlignCenter, QStringLiteral("SKYVAULT"));
    };
    auto partial = [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(200, 40, 40, 160));
        p.drawEllipse(QRectF(20, 20, 120, 80));
    };
    for (const auto& [paint, opaque] : {std::pair{std::function<void(QPainter&)>(scene), true},
                                        std::pair{std::function<void(QPainter&)>(partial), false}}) {
        QPixmap own(300, 200);
        // The ellipse leaves most pixels unpainted, so both pixmaps must start transparent to
        // compare equal.
        if (!opaque)
            own.fill(Qt::transparent);
        {
            QPainter p(&own);
            paint(p);
        }
        const QPixmap pooled = artwork::painted(QSize(300, 200), opaque, paint);
        // Only the non-opaque picture may carry an alpha channel.
        QCOMPARE(pooled.hasAlphaChannel(), !opaque);
        // Both images are converted to ARGB32 so that only the pixels are compared, not the
        // storage formats.
        QCOMPARE(pooled.toImage().convertToFormat(QImage::Format_ARGB32),
                 own.toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

QTEST_MAIN(DialogsTest)
#include "test_app_dialogs.moc"
