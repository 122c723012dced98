/*
 * Checks that each command doing folder work shows the busy pointer during that work, and shows
 * the default pointer during every message and once the command is done. The data function pairs
 * each command with the Fso operation kind to watch. The test hooks the first operation of that
 * kind through fso().beforeNth, which records that the operation was reached and whether ui.busy
 * was set at that moment. The command is then driven through its button, options dialog or
 * CatCmd_Click, and ModalScript answers any trash dialog it opens.
 */
#include "app/Shared.h"
#include "organiser/MainForm.h"
#include "organiser/OptFrm.h"
#include "organiser/Organiser.h"
#include "platform/Fso.h"
#include "platform/SettingsStore.h"
#include "support/Modal.h"
#include "support/Organiser.h"
#include "support/Trash.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace skv;
using test::answerTrash;
using test::ModalScript;
using test::Organiser;
using test::Seen;

// Registers Fso::Op as a metatype so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(skv::Fso::Op)

class BusyPointerTest : public QObject {
    Q_OBJECT
private slots:
    void folderWorkShowsTheBusyPointer_data();
    void folderWorkShowsTheBusyPointer();
};

void BusyPointerTest::folderWorkShowsTheBusyPointer_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<Fso::Op>("op"); // the folder work watched: the first operation of this kind
    QTest::newRow("transfer") << "transfer" << Fso::Op::MoveFolder;
    QTest::newRow("send to the trash") << "send" << Fso::Op::MoveFolder;
    QTest::newRow("opening Restore lists the trash") << "open restore" << Fso::Op::List;
    QTest::newRow("restore from the trash") << "restore" << Fso::Op::MoveFolder;
    QTest::newRow("empty the trash") << "empty trash" << Fso::Op::DeleteFolder;
    QTest::newRow("options' restore") << "options restore" << Fso::Op::MoveFolder;
    QTest::newRow("delete a category") << "delete" << Fso::Op::DeleteFolder;
    QTest::newRow("set as FS active") << "swap" << Fso::Op::MoveFolder;
}

// The pointer is busy while the folders move or are listed, and back to default when the command tells the
// user anything and when it is done.
void BusyPointerTest::folderWorkShowsTheBusyPointer() {
    QFETCH(QString, command);
    QFETCH(Fso::Op, op);
    Organiser organiser({.emptyCategories = {"Empty"}}); // lines: FS Aircraft, Empty, Warbirds
    // Puts one aircraft in the trash folder, so the restore rows have something to list and move
    // back.
    organiser.tree.addAircraft("SKVTRASH/ju52", {{"Junkers Ju 52", "ju52"}});
    settings::set("FsPath", organiser.tree.fsPath());
    bool reached = false;
    bool busyThen = false;
    // The callback runs just before the first operation of the watched kind. busyThen therefore
    // captures the pointer state in the middle of the folder work, and reached shows the command
    // got that far.
    fso().beforeNth(op, 1, [&] {
        reached = true;
        busyThen = organiser.ui.busy;
    });

    MainForm& form = mainForm();
    Seen seen;
    if (command == "transfer") {
        selectCatLine(kRight, 2);
        test::selectPlanes(kLeft, {"Boeing 737-400"});
        form.TrfBtn[kLeft]->click();
    } else if (command == "send") {
        test::selectPlanes(kLeft, {"Boeing 737-400"});
        ModalScript script({answerTrash(seen, {"Boeing 737-400"})});
        form.TrashBtn[1]->click();
        QVERIFY(script.finished());
    } else if (command == "open restore" || command == "restore") {
        // For restore, the dialog answer picks the trashed Junkers Ju 52 and the third argument is
        // true. For open restore, it picks nothing and the argument is false, so opening the
        // dialog, which lists the trash, is the work watched.
        ModalScript script({answerTrash(seen, command == "restore" ? QStringList{"Junkers Ju 52"} : QStringList{},
                                        command == "restore")});
        form.TrashBtn[0]->click();
        QVERIFY(script.finished());
    } else if (command == "empty trash" || command == "options restore") {
        OptFrm dialog;
        dialog.Form_Load();
        (command == "empty trash" ? dialog.EmptyCmd : dialog.AFBtn[0])->click();
    } else {
        selectCatLine(kLeft, command == "delete" ? 1 : 2);
        form.CatCmd_Click(command == "delete" ? 2 : 3);
    }

    // The hook must have run with the pointer busy, and the pointer must be back to default at the
    // end. Each recorded message must have been shown without the busy pointer; a failure reports
    // that message's prompt.
    QVERIFY(reached);
    QVERIFY(busyThen);
    QVERIFY(!organiser.ui.busy);
    for (const auto& message : organiser.ui.messages)
        QVERIFY2(!message.busy, qPrintable(message.prompt));
}

QTEST_MAIN(BusyPointerTest)
#include "test_busy_pointer.moc"
