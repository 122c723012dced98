/*
 * Drives the category-name dialog through AskCatName and checks the name it returns, the names it
 * refuses and how the window looks. Each test first installs a ScriptedUi with setUi, so message
 * boxes are recorded in its messages instead of being shown. It then builds a ModalScript whose
 * step gets the dialog window once it opens. The step types or pastes into CatTxt and ends the
 * dialog with a button, a key or the platform's close. When AskCatName has returned, the test
 * checks the result, that the script ran to its end, and what was recorded.
 */
#include "app/Look.h"
#include "app/Shared.h"
#include "organiser/CatDialog.h"
#include "support/Modal.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace skv;
using test::ModalScript;

namespace {

// Key by key, as a keyboard types it; a character that no key of QTest's table gives comes with its text only.
void typeText(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        // Code points below 0x80 go through QTest's key table as Latin-1 characters; any other
        // character, such as 'é' (0xE9), is sent as a Key_unknown event that carries only its
        // text.
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types the text into the dialog's text box, then ends it with the action: "ok" (a click), "enter"
// (the key in the text box), "cancel" or "close" (the platform's close).
ModalScript::Step answer(const QString& typed, const QString& action) {
    // The text and the action are captured by value, because the step runs later, once the dialog
    // window has opened.
    return [typed, action](QWidget* window) {
        auto* dialog = qobject_cast<CatDialog*>(window);
        // A modal window that is not a CatDialog is passed over, and the step does nothing.
        if (!dialog)
            return;
        // The whole box is selected first, so typing replaces any name already in it, such as
        // "Warbirds" when renaming.
        dialog->CatTxt->selectAll();
        // An empty string is turned into Delete on the selection, which leaves the box empty.
        if (typed.isEmpty())
            QTest::keyClick(dialog->CatTxt, Qt::Key_Delete);
        else
            typeText(dialog->CatTxt, typed);
        // Any action other than "ok", "enter" and "cancel" falls to close(), which is how the
        // "close" rows reach the platform's close.
        if (action == "ok")
            QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
        else if (action == "enter")
            QTest::keyClick(dialog->CatTxt, Qt::Key_Return);
        else if (action == "cancel")
            QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
        else
            dialog->close();
    };
}

} // namespace

class CatDialogTest : public QObject {
    Q_OBJECT
private slots:
    void returnsTypedNameOrCanceled_data();
    void returnsTypedNameOrCanceled();
    void refusesEmptyAndUnsafeNames_data();
    void refusesEmptyAndUnsafeNames();
    void windowLook_data();
    void windowLook();
};

// The result column holds the string AskCatName should return; "CANCELED" stands for any way of
// leaving without a name.
void CatDialogTest::returnsTypedNameOrCanceled_data() {
    QTest::addColumn<bool>("creating");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("result");
    const QString longName = "A category name of forty-five characters long";
    QTest::newRow("Ok") << true << "Jets"
                        << "ok"
                        << "Jets";
    QTest::newRow("Enter in the text box") << true << "Jets"
                                           << "enter"
                                           << "Jets";
    QTest::newRow("Cancel, whatever the text") << true << "Jets"
                                               << "cancel"
                                               << "CANCELED";
    QTest::newRow("platform close") << true << "Jets"
                                    << "close"
                                    << "CANCELED";
    // A typed "CANCELED" comes back exactly as a cancel does, so the caller cannot tell the two
    // apart.
    QTest::newRow("typed CANCELED") << true << "CANCELED"
                                    << "ok"
                                    << "CANCELED";
    // Neither blank-only names nor long names with trailing blanks are trimmed or cut by the
    // dialog.
    QTest::newRow("blanks only, kept") << true << "   "
                                       << "ok"
                                       << "   ";
    QTest::newRow("any length, untrimmed") << true << longName + "  "
                                           << "ok" << longName + "  ";
    // "keep" types nothing and only clicks Ok, so the name the dialog was opened with comes back.
    QTest::newRow("rename, unchanged") << false << ""
                                       << "keep"
                                       << "Warbirds";
    QTest::newRow("rename, new name") << false << "Fighters"
                                      << "ok"
                                      << "Fighters";
    // A renamed category's label file takes the name cut to the 30 characters it is stored with.
    QTest::newRow("rename, too long for a label file") << false << QString(252, 'x') << "ok" << QString(252, 'x');
    // Every character here lies above 0x7F, so typeText sends each one as a text-only event.
    const QString western = QString::fromUtf8("Æro Œuvre € ƒ Š ž Ÿ µ ß");
    QTest::newRow("Windows-1252 letters and signs") << true << western << "ok" << western;
}

void CatDialogTest::returnsTypedNameOrCanceled() {
    QFETCH(bool, creating);
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(QString, result);
    test::TestEnv env;
    test::ScriptedUi scripted;
    setUi(&scripted);
    // The "keep" row gets a step that only clicks Ok; every other row types through answer.
    ModalScript script({action == "keep" ? ModalScript::Step([](QWidget* window) {
        if (auto* dialog = qobject_cast<CatDialog*>(window))
            QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    })
                                         : answer(typed, action)});
    // A creation is opened with an empty name and a rename with "Warbirds", which is why the
    // "keep" row returns "Warbirds".
    QCOMPARE(AskCatName(creating, creating ? QString() : QString("Warbirds")), result);
    QVERIFY(script.finished());
    QVERIFY(script.unexpected.isEmpty());
    // An accepted name, or a cancel, raises no message box.
    QVERIFY(scripted.messages.isEmpty());
}

void CatDialogTest::refusesEmptyAndUnsafeNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");
    // The warning shown when Ok or Enter is pressed with an empty box.
    const QString empty = "You must enter a categroy name before clicking OK.\r\r\r"
                          "Click the Cancel button if you don't want to create a new categroy.";
    const QString unsafe = "\r\nA category name can't hold any of these characters:\r\n\\ / : * ? \" < > |\r\n"
                           "nor any control character.\r\n\r\nPlease enter the name without them.";
    QTest::newRow("empty") << "" << empty;
    // One row for each forbidden sign, placed between two words, e.g. "Jets:Props".
    for (const char* bad : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
        QTest::newRow(qPrintable(QString("holds %1").arg(bad))) << QString("Jets%1Props").arg(bad) << unsafe;
    QTest::newRow("holds a tab") << "Jets\tProps" << unsafe;
    // U+0085 is a C1 control character, refused just like the tab.
    QTest::newRow("holds a C1 control") << QString("Jets") + QChar(0x85) << unsafe;
    const QString unstorable = "\r\nA category name can't hold these characters:\r\n%1\r\n\r\n"
                               "Please use Western European letters and signs.";
    // Each missing letter is named once, in order of first appearance: "Łódź and Łowicz" holds Ł
    // twice and ź once, and ó is a Windows-1252 letter, so the list reads "Ł ź".
    QTest::newRow("letters Windows-1252 lacks, each named once")
        << QString::fromUtf8("Łódź and Łowicz") << unstorable.arg(QString::fromUtf8("Ł ź"));
    QTest::newRow("a sign Windows-1252 lacks") << QString::fromUtf8("Jets ✈") << unstorable.arg(QString::fromUtf8("✈"));
    // A character beyond 16 bits takes two QChars in a QString but is named as one character.
    QTest::newRow("a character beyond 16 bits")
        << QString::fromUtf8("Props 🛩") << unstorable.arg(QString::fromUtf8("🛩"));
    // 252 characters and ".SKV" make 256 bytes, one more than a file name may have.
    QTest::newRow("too long for its label file")
        << QString(252, 'x')
        << "\r\nThis category name is too long to name its label file.\r\n\r\nPlease enter a shorter name.";
}

void CatDialogTest::refusesEmptyAndUnsafeNames() {
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    test::TestEnv env;
    test::ScriptedUi scripted;
    setUi(&scripted);
    QStringList seen;
    // seen and typed are captured by reference, so the step writes into the list the test checks
    // afterwards.
    ModalScript script({[&](QWidget* window) {
        auto* dialog = qobject_cast<CatDialog*>(window);
        if (!dialog)
            return;
        // Typed through the keyboard where it can be; control characters are pasted in.
        dialog->CatTxt->setText(typed);
        // Ok and then Enter each meet the refused name; the dialog must still be open after both.
        QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
        QTest::keyClick(dialog->CatTxt, Qt::Key_Return);
        seen.append(QString("open after Ok %1").arg(dialog->isVisible()));
        // Escape does not end the dialog either: it stays visible and keeps the refused text.
        QTest::keyClick(dialog->CatTxt, Qt::Key_Escape);
        seen.append(QString("open after Escape %1").arg(dialog->isVisible()));
        // A valid name, typed over the refused one, then ends the dialog through Ok.
        dialog->CatTxt->selectAll();
        QTest::keyClicks(dialog->CatTxt, "Props & Jets (1)");
        QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    }});
    QCOMPARE(AskCatName(true, QString()), QString("Props & Jets (1)"));
    QCOMPARE(seen, QStringList({"open after Ok 1", "open after Escape 1"}));
    // Ok and Enter warn each time.
    QCOMPARE(scripted.messages.size(), 2);
    for (const test::ScriptedUi::Message& m : scripted.messages)
        QCOMPARE(m, (test::ScriptedUi::Message{"Skyvault - Carefull", prompt, 2, 0}));
}

void CatDialogTest::windowLook_data() {
    QTest::addColumn<bool>("creating");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("text");
    QTest::newRow("creating") << true << "Skyvault - Creating category..."
                              << "\r\nEnter the name of the new category:"
                              << "";
    QTest::newRow("renaming") << false << "Skyvault - Renaming category..."
                              << "\r\nEnter the new name of the category:"
                              << "Warbirds";
}

void CatDialogTest::windowLook() {
    QFETCH(bool, creating);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    QFETCH(QString, text);
    test::TestEnv env;
    // MainColor keeps red in its low byte: 0x0080FF gives red 0xFF, green 0x80 and blue 0x00,
    // which is the orange checked below.
    state().MainColor = 0x0080FF; // orange
    const QColor orange(255, 128, 0);
    bool looked = false;
    ModalScript script({[&](QWidget* window) {
        auto* dialog = qobject_cast<CatDialog*>(window);
        if (!dialog)
            return;
        looked = true;
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog->size(), QSize(twips(7155), twips(2595)));
        QCOMPARE(dialog->lblTitle->text(), title);
        QCOMPARE(dialog->DlgPrompt->text(), prompt);
        QCOMPARE(dialog->CatTxt->text(), text);
        QCOMPARE(dialog->Tag, QString());
        // The title stays red whatever MainColor holds.
        QCOMPARE(dialog->lblTitle->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(dialog->DlgPrompt->palette().color(QPalette::WindowText), orange);
        QCOMPARE(dialog->Shape1->palette().color(QPalette::Window), orange);
        QCOMPARE(dialog->CatTxt->palette().color(QPalette::Base), orange);
        QCOMPARE(dialog->CatTxt->palette().color(QPalette::Text), QColor(0x40, 0x40, 0x40));
        QVERIFY(dialog->CatTxt->font().bold());
        // 32767 is QLineEdit's default maxLength, so the box sets no shorter limit, which fits the
        // long-name rows.
        QCOMPARE(dialog->CatTxt->maxLength(), 32767);
        QCOMPARE(dialog->OKButton->text(), QString("Ok"));
        QCOMPARE(dialog->CancelButton->text(), QString("Cancel"));
        QVERIFY(dialog->OKButton->isDefault());
        QCOMPARE(dialog->Shape1->geometry(), twipsRect(870, 1155, 5505, 465));
        QCOMPARE(dialog->CatTxt->geometry(), twipsRect(1065, 1275, 5145, 285));
        QCOMPARE(dialog->OKButton->geometry(), twipsRect(4140, 2055, 1320, 375));
        QCOMPARE(dialog->CancelButton->geometry(), twipsRect(5520, 2055, 1320, 375));
        // Tab goes from the text box straight to Ok.
        QCOMPARE(dialog->CatTxt->nextInFocusChain(), dialog->OKButton);
        // The focus arrives once the window system has activated the dialog.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), dialog->CatTxt, 5000);
        // Clicking Cancel ends the dialog, so AskCatName returns "CANCELED".
        dialog->CancelButton->click();
    }});
    // The old name is passed even when creating; the creating row expects an empty box, so that
    // name is not shown then.
    QCOMPARE(AskCatName(creating, "Warbirds"), QString("CANCELED"));
    // Without this flag the test would also pass if the step never met a CatDialog.
    QVERIFY(looked);
}

QTEST_MAIN(CatDialogTest)
#include "test_commands_catdialog.moc"
