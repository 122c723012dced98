/*
 * These tests check the options dialog OptFrm. They cover its opening state, the option buttons
 * that each show one of three panels, the colour buttons that save the "FColor" setting and
 * recolour both the dialog and the main form, the blinking warning label, and emptying the
 * aircraft trash. Most tests build the dialog directly, call Form_Load, and answer messages
 * through a ScriptedUi that records each message. The realDialogs and escape tests instead show
 * real modal windows through WindowUi or showOptions. They drive those windows with a ModalScript,
 * whose steps run in order, one for each modal window that appears. cleanup discards the main form
 * after every test function.
 */
#include "app/MsgDialog.h"
#include "app/Shared.h"
#include "app/Start.h"
#include "app/WindowUi.h"
#include "organiser/MainForm.h"
#include "organiser/OptFrm.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "support/FsTree.h"
#include "support/Modal.h"
#include "support/Screens.h"
#include "support/ScriptedUi.h"
#include "support/Started.h"
#include "support/TestEnv.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace skv;
using test::ModalScript;
using test::textColor;

namespace {

// Reports, in index order, which Picture1 panels are not hidden; isHidden is used rather than
// isVisible because the dialog here is never shown, so isVisible would be false for all three.
QList<bool> panelsInView(const OptFrm& dialog) {
    return {!dialog.Picture1[0]->isHidden(), !dialog.Picture1[1]->isHidden(), !dialog.Picture1[2]->isHidden()};
}

// Reduces a message box to "title | prompt" so a script step can record it; any other window gives
// a fixed text, so a wrong window fails the comparison instead of dereferencing a null cast.
QString messageNote(QWidget* window) {
    auto* box = qobject_cast<MsgDialog*>(window);
    return box ? box->lblTitle->text() + " | " + box->lblPrompt->text() : QString("not a message box");
}

} // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void opensOnColourPanelWithMark_data();
    void opensOnColourPanelWithMark();
    void optionButtonsShowOnePanel();
    void colourButtonSavesAndRecolours_data();
    void colourButtonSavesAndRecolours();
    void warningBlinks_data();
    void warningBlinks();
    void emptyTheTrash_data();
    void emptyTheTrash();
    void realDialogsRestoreCancelledThenClose();
    void realDialogsEmptyMissingTrash();
    void escapeCloses();
};

void OptionsDialogTest::cleanup() {
    discardMainForm();
}

// Each row gives the main colour and the index that markedColor must return; 0x123456 matches no
// button, so nothing is marked and the result is -1.
void OptionsDialogTest::opensOnColourPanelWithMark_data() {
    QTest::addColumn<quint32>("color");
    QTest::addColumn<int>("marked");
    QTest::newRow("cyan, the default") << quint32(0xFFFF00) << 6;
    QTest::newRow("white, the first button") << quint32(0xFFFFFF) << 0;
    QTest::newRow("magenta, the last") << quint32(0xFF00FF) << 7;
    QTest::newRow("a colour typed into the setting") << quint32(0x123456) << -1;
}

void OptionsDialogTest::opensOnColourPanelWithMark() {
    QFETCH(quint32, color);
    QFETCH(int, marked);
    test::TestEnv env;
    state().MainColor = color;
    OptFrm dialog;
    dialog.Form_Load();
    QCOMPARE(dialog.markedColor(), marked);
    // Whatever the colour, opening shows only panel 0 and checks its option button.
    QCOMPARE(panelsInView(dialog), QList<bool>({true, false, false}));
    QVERIFY(dialog.OptOpt[0]->isChecked());
    // Each of these labels and the Line1 frame take the main colour through winColor.
    for (QLabel* label : {dialog.FColorlbl, dialog.Trashlbl, dialog.lblWarning, dialog.AFlbl[0], dialog.AFlbl[2]})
        QCOMPARE(textColor(label), winColor(color));
    QCOMPARE(dialog.Line1->palette().color(QPalette::Window), winColor(color));
    // The warning blink timer is already running after Form_Load, ticking every 500 ms.
    QVERIFY(dialog.Timer1->isActive());
    QCOMPARE(dialog.Timer1->interval(), 500);
    QCOMPARE(dialog.size(), QSize(476, 172));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(dialog.CancelButton->text(), QString("Close"));
    QVERIFY(dialog.Pic->isHidden());
}

// Clicking an option button shows only its own panel, in any order of clicks.
void OptionsDialogTest::optionButtonsShowOnePanel() {
    test::TestEnv env;
    OptFrm dialog;
    dialog.Form_Load();
    QCOMPARE(dialog.OptOpt[1]->text(), QString("Restore FS Aircraft Folder"));
    dialog.OptOpt[2]->click();
    QCOMPARE(panelsInView(dialog), QList<bool>({false, false, true}));
    dialog.OptOpt[1]->click();
    QCOMPARE(panelsInView(dialog), QList<bool>({false, true, false}));
    // Checking OptOpt[1] leaves OptOpt[2] unchecked, so only one option button is checked at a
    // time.
    QVERIFY(!dialog.OptOpt[2]->isChecked());
    dialog.OptOpt[0]->click();
    QCOMPARE(panelsInView(dialog), QList<bool>({true, false, false}));
}

// saved is the decimal text of kColors[index] stored in "FColor"; for example, the row at index 6
// saves "16776960", which is 0xFFFF00, the colour already in use, so clicking the current colour
// still writes the setting.
void OptionsDialogTest::colourButtonSavesAndRecolours_data() {
    QTest::addColumn<quint32>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("saved");
    QTest::newRow("red") << quint32(0xFFFF00) << 2 << "255";
    QTest::newRow("white") << quint32(0xFFFF00) << 0 << "16777215";
    QTest::newRow("orange") << quint32(0xFFFF00) << 3 << "33023";
    QTest::newRow("the colour already in use") << quint32(0xFFFF00) << 6 << "16776960";
    QTest::newRow("from a colour no button has") << quint32(0x123456) << 5 << "65280";
}

void OptionsDialogTest::colourButtonSavesAndRecolours() {
    QFETCH(quint32, before);
    QFETCH(int, index);
    QFETCH(QString, saved);
    // A started main form is needed because the click also recolours that form's labels and lists.
    test::Started started;
    started.start();
    state().MainColor = before;
    // The setting starts empty, so the value checked after the click can only come from the click.
    QCOMPARE(settings::get("FColor"), QString());
    OptFrm dialog;
    dialog.Form_Load();
    dialog.ColCmd[index]->click();

    QCOMPARE(settings::get("FColor"), saved);
    QCOMPARE(state().MainColor, OptFrm::kColors[index]);
    QCOMPARE(dialog.markedColor(), index);
    const QColor now = winColor(OptFrm::kColors[index]);
    QCOMPARE(textColor(dialog.AFlbl[1]), now);
    QCOMPARE(textColor(dialog.lblWarning), now);
    const MainForm& form = mainForm();
    // Both columns of the main form take the new colour in their label, aircraft list and category
    // list.
    for (int side : {kLeft, kRight}) {
        QCOMPARE(textColor(form.PrmLbl[side]), now);
        QCOMPARE(form.PlanesLst[side]->palette().color(QPalette::Text), now);
        QCOMPARE(form.CatLst[side]->palette().color(QPalette::Text), now);
    }
    // LBLCat[0] keeps its own 128,0,0 colour, so the recolour reaches only the widgets listed
    // above.
    QCOMPARE(textColor(form.LBLCat[0]), QColor(128, 0, 0));
    // The next start reads the colour back.
    Start();
    QCOMPARE(state().MainColor, OptFrm::kColors[index]);
}

// Each row gives a colour button and the colour the warning switches to on a tick: index 5
// alternates with 0x0000FF, and index 2 with 0xFFFF00.
void OptionsDialogTest::warningBlinks_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<quint32>("blink");
    QTest::newRow("green blinks red") << 5 << quint32(0x0000FF);
    QTest::newRow("red blinks cyan") << 2 << quint32(0xFFFF00);
}

void OptionsDialogTest::warningBlinks() {
    QFETCH(int, index);
    QFETCH(quint32, blink);
    test::TestEnv env;
    OptFrm dialog;
    dialog.Form_Load();
    dialog.ColCmd[index]->click();
    const quint32 main = OptFrm::kColors[index];
    QCOMPARE(dialog.warningColor(), main);
    // Calling the tick handler directly steps the blink without waiting; each call toggles between
    // the main colour and the blink colour.
    dialog.Timer1_Timer();
    QCOMPARE(dialog.warningColor(), blink);
    QCOMPARE(textColor(dialog.lblWarning), winColor(blink));
    dialog.Timer1_Timer();
    QCOMPARE(dialog.warningColor(), main);
    // After a third tick the warning shows the blink colour, so the click below happens mid-blink.
    dialog.Timer1_Timer();
    // A colour click in mid-blink brings the warning back to the display colour.
    dialog.ColCmd[index]->click();
    QCOMPARE(dialog.warningColor(), main);
    // The timer itself drives it.
    QTRY_COMPARE_WITH_TIMEOUT(dialog.warningColor(), blink, 1500);
}

// Columns: whether a trash folder exists, the scripted answer to the first message (1 is Ok, 2 is
// Cancel, as the row names show), and the number of messages expected; only Ok without a trash
// folder leads to a second message.
void OptionsDialogTest::emptyTheTrash_data() {
    QTest::addColumn<bool>("trash");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("messages");
    QTest::newRow("Ok deletes the trash") << true << 1 << 1;
    QTest::newRow("Cancel keeps it") << true << 2 << 1;
    QTest::newRow("no trash folder") << false << 1 << 2;
    QTest::newRow("no trash folder, Cancel") << false << 2 << 1;
}

void OptionsDialogTest::emptyTheTrash() {
    QFETCH(bool, trash);
    QFETCH(int, answer);
    QFETCH(int, messages);
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    if (trash) {
        // Two aircraft in SKVTRASH make the trash folder exist only in the trash rows.
        tree.addAircraft("SKVTRASH/junker", {{"Junkers Ju 52", "ju52"}});
        tree.addAircraft("SKVTRASH/b737", {{"Boeing 737 Old", "b737"}});
    }
    test::ScriptedUi scripted;
    scripted.answers = {answer};
    setUi(&scripted);
    OptFrm dialog;
    dialog.Form_Load();
    dialog.EmptyCmd->click();

    // The first message is always the warning, whatever the answer and whether the trash exists.
    QCOMPARE(scripted.messages.size(), messages);
    QCOMPARE(
        scripted.messages[0],
        (test::ScriptedUi::Message{"Skyvault - BE EXTREMELY CAREFUL !",
                                   CRLF + "ARE YOU SURE THAT YOU WANT" + CRLF + "TO EMPTY THE AIRCRAFT TRASH ?" + CRLF +
                                       "This operation will delete all the aircraft currently in the trash." + CRLF +
                                       "(NO UNDO FUNCTION)",
                                   2, 1}));
    // The second message appears only when Ok was given and no trash folder was found.
    if (messages == 2) {
        QCOMPARE(scripted.messages[1],
                 (test::ScriptedUi::Message{"Skyvault - Delete the aircraft trash",
                                            CRLF + CRLF + "The aircraft trash has already been deleted !" + CRLF +
                                                CRLF + "Operation aborted.",
                                            1, 0}));
    }
    // The trash is gone only when it existed and the answer was Ok.
    QCOMPARE(tree.exists("SKVTRASH"), trash && answer != 1);
    // Emptying the trash never touches an aircraft in AIRCRAFT.
    QVERIFY(tree.exists("AIRCRAFT/b737"));
}

// The real dialog and message box, through their widgets: Cancel moves nothing but Start runs.
void OptionsDialogTest::realDialogsRestoreCancelledThenClose() {
    test::Started started;
    started.start();
    // An aircraft in SKV02 shows that a cancelled restore moves nothing.
    started.tree.addAircraft("SKV02/spitfire", {{"Supermarine Spitfire", "spit"}});
    // With WindowUi the dialog and message box are real modal windows, so each one triggers the
    // next script step.
    WindowUi windows;
    setUi(&windows);
    QStringList notes;
    // The steps handle, in order: the options dialog, the restore question, and the options dialog
    // again once the question closes.
    ModalScript script({
        [&](QWidget* window) {
            auto* dialog = qobject_cast<OptFrm*>(window);
            QVERIFY(dialog);
            notes.append(QString("panels %1%2%3")
                             .arg(dialog->Picture1[0]->isVisible())
                             .arg(dialog->Picture1[1]->isVisible())
                             .arg(dialog->Picture1[2]->isVisible()));
            // The click switches to the restore panel before the restore button in that panel is
            // pressed.
            QTest::mouseClick(dialog->OptOpt[1], Qt::LeftButton, {}, QPoint(8, 10));
            QTest::mouseClick(dialog->AFBtn[1], Qt::LeftButton);
        },
        [&](QWidget* window) {
            notes.append(messageNote(window));
            QTest::mouseClick(static_cast<MsgDialog*>(window)->DlgBtn[0], Qt::LeftButton); // Cancel
        },
        [&](QWidget* window) {
            auto* dialog = qobject_cast<OptFrm*>(window);
            QVERIFY(dialog);
            // Once the message closes, the options dialog is modal again and still shows the
            // restore panel.
            notes.append(QString("restore panel %1").arg(dialog->Picture1[1]->isVisible()));
            QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
        },
    });
    // Tags logged before the click are counted so that only those written afterwards are checked.
    const qsizetype startLines = started.env.logTags().size();
    // This main form button opens the options dialog, as the first step's cast shows.
    mainForm().PrgCmd[3]->click();

    QVERIFY(script.finished());
    QVERIFY(script.unexpected.isEmpty());
    QCOMPARE(notes, (QStringList{"panels 100",
                                 "Skyvault - Be Careful ! | " + CRLF +
                                     "Are you sure that you want to restore the FS Aircraft folder ?" + CRLF + CRLF +
                                     "This will send all the aircraft in the main FS Aircraft folder" + CRLF +
                                     "and delete all the categories.",
                                 "restore panel 1"}));
    // After Close, no modal window is left open.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(started.tree.exists("SKV02/spitfire"));
    const QStringList tags = started.env.logTags().mid(startLines);
    // Start ran after the cancelled restore, from its first tag to its last.
    QCOMPARE(tags.value(0), QString("START_START"));
    QCOMPARE(tags.last(), QString("START_DONE"));
}

void OptionsDialogTest::realDialogsEmptyMissingTrash() {
    // No trash folder is made, so Ok leads to the "already deleted" message.
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    WindowUi windows;
    setUi(&windows);
    QStringList notes;
    ModalScript script({
        [&](QWidget* window) {
            auto* dialog = qobject_cast<OptFrm*>(window);
            QVERIFY(dialog);
            QTest::mouseClick(dialog->OptOpt[2], Qt::LeftButton, {}, QPoint(8, 10));
            notes.append(QString("trash panel %1").arg(dialog->Picture1[2]->isVisible()));
            // Enter presses the button that has the focus.
            dialog->EmptyCmd->setFocus();
            // Return on the focused button presses it, so the trash is emptied by keyboard rather
            // than by mouse.
            QTest::keyClick(dialog->EmptyCmd, Qt::Key_Return);
        },
        [&](QWidget* window) {
            notes.append(messageNote(window));
            QTest::mouseClick(static_cast<MsgDialog*>(window)->DlgBtn[1], Qt::LeftButton); // Ok
        },
        [&](QWidget* window) {
            notes.append(messageNote(window));
            // Return on whatever has focus in the second message closes it without naming its
            // button.
            QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        },
        [&](QWidget* window) { QTest::mouseClick(static_cast<OptFrm*>(window)->CancelButton, Qt::LeftButton); },
    });
    showOptions();
    QVERIFY(script.finished());
    // The fourth step, which closes the dialog, records nothing, so three notes are expected.
    QCOMPARE(notes.size(), 3);
    QCOMPARE(notes[0], QString("trash panel 1"));
    // Only the title is checked here; emptyTheTrash compares the full prompt.
    QVERIFY2(notes[1].startsWith("Skyvault - BE EXTREMELY CAREFUL ! | "), qPrintable(notes[1]));
    QCOMPARE(notes[2], "Skyvault - Delete the aircraft trash | " + CRLF + CRLF +
                           "The aircraft trash has already been deleted !" + CRLF + CRLF + "Operation aborted.");
}

void OptionsDialogTest::escapeCloses() {
    test::TestEnv env;
    bool timerRan = false;
    ModalScript script({[&](QWidget* window) {
        auto* dialog = qobject_cast<OptFrm*>(window);
        QVERIFY(dialog);
        // The timer state is read inside the step, while the dialog is shown; after Escape the
        // dialog is closed.
        timerRan = dialog->Timer1->isActive();
        QTest::keyClick(window, Qt::Key_Escape);
    }});
    showOptions();
    QVERIFY(script.finished());
    QVERIFY(timerRan);
    // Escape alone closes the dialog and leaves no modal window.
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(OptionsDialogTest)
#include "test_options_dialog.moc"
