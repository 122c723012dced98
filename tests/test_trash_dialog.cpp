/*
 * Drives the aircraft trash dialog through its layout, the texts and colours of each mode, line
 * sorting and ticking, the Select All toggle, the ways of closing it and the folder moves made on
 * OK. Each test builds an Organiser first, then gets the dialog from trashFrm(), whose title,
 * prompt and colours follow the values put into state() before that call. Each line carries the
 * index of its row in the left aircraft table as line data, so ticks are checked against rows and
 * not only against display order. Modal runs are answered by ModalScript steps that act on the
 * window once it is shown.
 */
#include "app/Look.h"
#include "app/Shared.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "organiser/TrashFrm.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/Lists.h"
#include "support/Modal.h"
#include "support/Organiser.h"
#include "support/Trash.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace skv;
using test::lineOf;
using test::lines;
using test::ModalScript;
using test::Organiser;

namespace {

// Loads the dialog in send mode with the given aircraft of the left column, as the send command does.
TrashFrm& loadForSend(const QStringList& titles) {
    // Send mode means TrashDeleting on and the left column as PlaneSide, and both are set before
    // trashFrm() so the dialog loads with the deleting title and prompt.
    state().TrashDeleting = true;
    state().PlaneSide = kLeft;
    TrashFrm& dialog = trashFrm();
    const QVector<PlaneRec>& rows = state().PlanesTable[kLeft];
    // Each matching row becomes a line whose data is its row index, so the line still names its
    // row after the list sorts. Titles are compared and shown without trailing spaces. Linked rows
    // get " (L)", as in "Douglas DC-3 Cargo (L)".
    for (int row = 0; row < rows.size(); ++row)
        if (titles.contains(rtrim(rows[row].Title)))
            dialog.TrashLst->addLine(rtrim(rows[row].Title) + (rows[row].Linked ? " (L)" : ""), row);
    return dialog;
}

// Ticks a line with the mouse, on its check box.
void clickBox(TrashFrm& dialog, int line) {
    // The click lands half a line height plus one pixel from the line's left edge, on the check
    // box and not on the text, so it toggles the tick; for a 16-pixel line that is x = left + 9.
    const QRect place = test::lineRect(dialog.TrashLst, line);
    QTest::mouseClick(dialog.TrashLst->viewport(), Qt::LeftButton, {},
                      QPoint(place.left() + place.height() / 2 + 1, place.center().y()));
}

// Tick states in display order, one per line, for comparing with expected lists.
QList<bool> ticks(const TrashFrm& dialog) {
    QList<bool> out;
    for (int line = 0; line < dialog.TrashLst->count(); ++line)
        out.append(dialog.isTicked(line));
    return out;
}

} // namespace

class TrashDialogTest : public QObject {
    Q_OBJECT
private slots:
    void windowLayout();
    void loadFollowsModeAndColour_data();
    void loadFollowsModeAndColour();
    void linesAreSortedWithTheirRows();
    void linesAlikeKeepTheirPlaceWhenTicked();
    void selectAllGoesByItsOwnState();
    void answersOfTheKeysAndButtons_data();
    void answersOfTheKeysAndButtons();
    void okWithNothingTickedCreatesTheTrash();
    void failedMoveLeavesEarlierMovesMade();
};

void TrashDialogTest::windowLayout() {
    Organiser organiser;
    TrashFrm& dialog = loadForSend({"Boeing 737-400"});
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // Expected geometry is written in twips and converted to pixels with twips() and twipsRect().
    QCOMPARE(dialog.size(), QSize(twips(6840), twips(3855)));
    QCOMPARE(dialog.TrashTitle->geometry(), twipsRect(420, 360, 5955, 270));
    QCOMPARE(dialog.TrashPrompt->geometry(), twipsRect(450, 960, 2010, 1395));
    QCOMPARE(dialog.TrashLst->geometry(), twipsRect(2730, 675, 3660, 1830));
    QCOMPARE(dialog.Command1->geometry(), twipsRect(2790, 2685, 3660, 375));
    QCOMPARE(dialog.OKButton->geometry(), twipsRect(3750, 3300, 1320, 375));
    QCOMPARE(dialog.CancelButton->geometry(), twipsRect(5115, 3300, 1320, 375));
    // VBar is one pixel wide, and its height is the difference of its two converted ends, not one
    // converted length.
    QCOMPARE(dialog.VBar->geometry(), QRect(twips(2685), twips(720), 1, twips(2475) - twips(720)));
    QCOMPARE(dialog.OKButton->text(), QString("OK"));
    QCOMPARE(dialog.CancelButton->text(), QString("Cancel"));
    QCOMPARE(dialog.Command1->text(), QString("S e l e c t  A l l"));
    QVERIFY(dialog.TrashTitle->font().bold() && dialog.TrashPrompt->font().bold());
    QVERIFY(dialog.TrashLst->model()->index(0, 0).flags() & Qt::ItemIsUserCheckable);
    QVERIFY(!dialog.isTicked(0));

    // The window must be active before focus is checked: OK starts with focus, and Tab then visits
    // the list, Cancel and Select All in that order.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.OKButton);
    const QList<QWidget*> order{dialog.OKButton, dialog.TrashLst, dialog.CancelButton, dialog.Command1};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[i]);
    }
    // A click on a line's box ticks it; Space on the current line toggles it back.
    clickBox(dialog, 0);
    QVERIFY(dialog.isTicked(0));
    // Space acts on the current line only while the list has focus, so focus and the current row
    // are set first.
    dialog.TrashLst->setFocus();
    test::makeCurrent(dialog.TrashLst, 0);
    QTest::keyClick(dialog.TrashLst, Qt::Key_Space);
    QVERIFY(!dialog.isTicked(0));
}

void TrashDialogTest::loadFollowsModeAndColour_data() {
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    // Each mode is paired with a different colour, so the test shows that the title and prompt
    // follow only TrashDeleting while the colours follow MainColor.
    QTest::newRow("send, cyan") << true << quint32(0xFFFF00) << "Aircraft Trash - Deleting Aircraft"
                                << "Select the model(s) you want to delete in the list on the right.\r\n\r\n"
                                   "When it's done, click the Ok button.";
    QTest::newRow("restore, green") << false << quint32(0x00FF00) << "Aircraft Trash - Restoring Aircraft"
                                    << "Select the model(s) you want to restore in the list on the right.\r\n\r\n"
                                       "When it's done, click the Ok button.";
}

void TrashDialogTest::loadFollowsModeAndColour() {
    QFETCH(bool, deleting);
    QFETCH(quint32, color);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    Organiser organiser;
    // Both values must be in state() before trashFrm() loads the dialog.
    state().MainColor = color;
    state().TrashDeleting = deleting;
    const TrashFrm& dialog = trashFrm();
    QCOMPARE(dialog.TrashTitle->text(), title);
    QCOMPARE(dialog.TrashPrompt->text(), prompt);
    // A fresh dialog starts with AllSelected false, so the first Select All click ticks every
    // line.
    QVERIFY(!dialog.AllSelected);
    // The title stays red in either mode. The prompt, the list text and the divider take the main
    // colour through winColor, and the list background stays black.
    QCOMPARE(dialog.TrashTitle->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(dialog.TrashPrompt->palette().color(QPalette::WindowText), winColor(color));
    QCOMPARE(dialog.TrashLst->palette().color(QPalette::Text), winColor(color));
    QCOMPARE(dialog.TrashLst->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(dialog.VBar->palette().color(QPalette::Window), winColor(color));
}

void TrashDialogTest::linesAreSortedWithTheirRows() {
    Organiser organiser;
    // The lines are added in a different order from the expected list, and they come out sorted by
    // their text with the linked aircraft suffixed.
    TrashFrm& dialog = loadForSend({"Douglas DC-3 Silver", "Boeing 737-400", "Douglas DC-3 Cargo"});
    QCOMPARE(lines(dialog.TrashLst),
             QStringList({"Boeing 737-400", "Douglas DC-3 Cargo (L)", "Douglas DC-3 Silver (L)"}));
    // Ticking the line of the Boeing ticks the Boeing's row, whatever the order of adding was.
    clickBox(dialog, 0);
    QCOMPARE(ticks(dialog), QList<bool>({true, false, false}));
    // lineData(0) must give the Boeing's row and lineData(2) the row whose Path ends in
    // AIRCRAFT/dc3, showing that each line's data moved with it during sorting.
    QCOMPARE(rtrim(state().PlanesTable[kLeft][dialog.TrashLst->lineData(0)].Title), QString("Boeing 737-400"));
    QCOMPARE(state().PlanesTable[kLeft][dialog.TrashLst->lineData(2)].Path, organiser.tree.fsPath() + "AIRCRAFT/dc3");
}

// Aircraft of one title in several folders make lines alike: a tick goes on the line clicked, and every
// line stays where it was with its own row.
void TrashDialogTest::linesAlikeKeepTheirPlaceWhenTicked() {
    Organiser organiser;
    state().TrashDeleting = true;
    TrashFrm& dialog = trashFrm();
    // Three identical texts with data 0, 1 and 2: sorting cannot tell them apart, so the test
    // checks that ticking one neither reorders them nor ticks a twin.
    for (int row : {0, 1, 2})
        dialog.TrashLst->addLine("Piper J-3 Cub", row);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const auto rows = [&dialog] {
        QList<int> out;
        for (int line = 0; line < dialog.TrashLst->count(); ++line)
            out.append(dialog.TrashLst->lineData(line));
        return out;
    };
    const QList<int> before = rows();
    clickBox(dialog, 2);
    QCOMPARE(ticks(dialog), QList<bool>({false, false, true}));
    QCOMPARE(rows(), before);
    test::tickLine(&dialog, "Piper J-3 Cub");
    clickBox(dialog, 1);
    QCOMPARE(ticks(dialog), QList<bool>({true, true, true}));
    QCOMPARE(rows(), before);
}

void TrashDialogTest::selectAllGoesByItsOwnState() {
    Organiser organiser;
    TrashFrm& dialog = loadForSend({"Douglas DC-3 Silver", "Boeing 737-400", "Douglas DC-3 Cargo"});
    dialog.show();
    // One line is ticked by hand first. This shows that Select All goes by AllSelected and not by
    // the current ticks: it ticks every line, and after a manual change it still clears every
    // line.
    clickBox(dialog, 1);
    QCOMPARE(ticks(dialog), QList<bool>({false, true, false}));
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    QCOMPARE(ticks(dialog), QList<bool>({true, true, true}));
    QCOMPARE(dialog.Command1->text(), QString("U n s e l e c t  A l l"));
    clickBox(dialog, 2);
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    QCOMPARE(ticks(dialog), QList<bool>({false, false, false}));
    QCOMPARE(dialog.Command1->text(), QString("S e l e c t  A l l"));
}

void TrashDialogTest::answersOfTheKeysAndButtons_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("tag");
    // Cancel, Esc and a close by the platform all answer CANCELED. Enter on the focused OK and a
    // click on OK answer DONE.
    QTest::newRow("Cancel") << "cancel"
                            << "CANCELED";
    QTest::newRow("Esc") << "escape"
                         << "CANCELED";
    QTest::newRow("closed by the platform") << "close"
                                            << "CANCELED";
    QTest::newRow("Enter on OK") << "enter"
                                 << "DONE";
    QTest::newRow("OK") << "ok"
                        << "DONE";
}

void TrashDialogTest::answersOfTheKeysAndButtons() {
    QFETCH(QString, action);
    QFETCH(QString, tag);
    Organiser organiser;
    TrashFrm& dialog = loadForSend({"Boeing 737-400"});
    // The step runs once the modal dialog is shown and skips windows of any other type. It ticks
    // the Boeing line before every action, so only the answer decides whether anything moves.
    ModalScript script({[action](QWidget* window) {
        auto* shown = qobject_cast<TrashFrm*>(window);
        if (!shown)
            return;
        test::tickLine(shown, "Boeing 737-400");
        if (action == "cancel") {
            QTest::mouseClick(shown->CancelButton, Qt::LeftButton);
        } else if (action == "escape") {
            QTest::keyClick(shown->TrashLst, Qt::Key_Escape);
        } else if (action == "close") {
            shown->close();
        } else if (action == "enter") {
            shown->OKButton->setFocus();
            QTest::keyClick(shown->OKButton, Qt::Key_Return);
        } else {
            QTest::mouseClick(shown->OKButton, Qt::LeftButton);
        }
    }});
    // exec() returns after the step has closed the dialog, and the script must have run its step.
    dialog.exec();
    QVERIFY(script.finished());
    QCOMPARE(dialog.Tag, tag);
    // The dialog is hidden but stays loaded, so its Tag can still be read.
    QVERIFY(dialog.isHidden());
    QVERIFY(trashFrmLoaded());
    // Only DONE moves the ticked b737 folder from AIRCRAFT into SKVTRASH; each cancel leaves it in
    // place.
    QCOMPARE(organiser.tree.exists("AIRCRAFT/b737"), tag != "DONE");
    QCOMPARE(organiser.tree.exists("SKVTRASH/b737"), tag == "DONE");
}

void TrashDialogTest::okWithNothingTickedCreatesTheTrash() {
    Organiser organiser;
    TrashFrm& dialog = loadForSend({"Boeing 737-400"});
    // Calling the handler directly skips the modal loop. With no line ticked, OK still answers
    // DONE and creates SKVTRASH, but moves no aircraft.
    dialog.OKButton_Click();
    QCOMPARE(dialog.Tag, QString("DONE"));
    QVERIFY(organiser.tree.exists("SKVTRASH"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/b737"));
}

void TrashDialogTest::failedMoveLeavesEarlierMovesMade() {
    Organiser organiser;
    TrashFrm& dialog = loadForSend({"Boeing 737-400", "Douglas DC-3 Cargo"});
    // Select All ticks both aircraft, and then the second MoveFolder call is set to fail.
    dialog.Command1_Click();
    fso().failNth(Fso::Op::MoveFolder, 2);
    // The failure escapes as SkvError. The first move is not undone, and Tag stays empty because
    // no answer was given.
    QVERIFY_THROWS_EXCEPTION(SkvError, dialog.OKButton_Click());
    // Faults are cleared before the checks so that none carries over to later file operations.
    fso().clearFaults();
    QVERIFY(organiser.tree.exists("SKVTRASH/b737"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/dc3"));
    QVERIFY(dialog.Tag.isEmpty());
}

QTEST_MAIN(TrashDialogTest)
#include "test_trash_dialog.moc"
