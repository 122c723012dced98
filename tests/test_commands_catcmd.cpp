/*
 * Drives the category commands reached through MainForm::CatCmd_Click (create, rename, delete and
 * set as FS active) against a test folder tree. It checks the category file's records, the folders
 * on disk, both category lists and each message shown. Categories builds a three-category fixture
 * and selects the line the commands act on, typeName answers the name dialog through ModalScript,
 * and ScriptedUi records messages and returns queued answers. fso() reaches single file operations
 * to run code just before one or to make one fail. Most tests compare a folder snapshot and the
 * category file before and after: a refused or undone command must leave both as they were, while
 * a completed one must refill both lists at the expected position.
 */
#include "app/Shared.h"
#include "organiser/CatDialog.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/CatSwap.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "platform/DiskName.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/CatFixture.h"
#include "support/Lists.h"
#include "support/Modal.h"
#include "support/Organiser.h"
#include "support/ScriptedUi.h"
#include "support/Trash.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace skv;
using test::lines;
using test::ModalScript;

// Lets Fso::Op serve as a QTest data column.
Q_DECLARE_METATYPE(Fso::Op)

namespace {

using namespace catCmd;

// How the FS active category appears in the lists: always first, marked with a prefix and a
// suffix.
const QString kActiveLine = "|> FS Aircraft [FS ACTIVE]";

// FS Aircraft (1, FS active, AIRCRAFT), Warbirds (2, SKV02 with a spitfire), Jets (3, SKV03, no
// aircraft); the right column shows the category at `right`, the one the commands act on.
struct Categories : test::Organiser {
    explicit Categories(int right = 1) : Organiser({.emptyCategories = {"Jets"}}) {
        if (right != 0)
            selectCatLine(kRight, right);
    }
};

// Answers the category-name dialog: the text typed, then Ok; "" presses Cancel.
ModalScript::Step typeName(const QString& typed) {
    // The step is called for each window the command opens; any window that is not a CatDialog is
    // left alone.
    return [typed](QWidget* window) {
        auto* dialog = qobject_cast<CatDialog*>(window);
        if (!dialog)
            return;
        if (typed.isEmpty()) {
            QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
            return;
        }
        // selectAll makes the typed text replace whatever the dialog shows, such as the old name
        // on Rename.
        dialog->CatTxt->selectAll();
        QTest::keyClicks(dialog->CatTxt, typed);
        QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    };
}

// Builds "number:name" for each record from index 1, adding * for the active one and - for a
// deleted one. For example, "1:FS Aircraft* 2:Warbirds 3:Jets". Names are right-trimmed before
// joining.
QByteArray names(const QVector<CatRec>& table) {
    QByteArray out;
    for (int i = 1; i < table.size(); ++i)
        out += QByteArray::number(i) + ":" + rtrim(table[i].Name).toLatin1() + (table[i].Active ? "*" : "") +
               (table[i].Deleted ? "-" : "") + " ";
    return out.trimmed();
}

// After a refill both lists select the line at the position, and the right click ran last.
void verifyRefilled(int position) {
    for (int side : {kLeft, kRight})
        QCOMPARE(mainForm().CatLst[side]->listIndex(), position);
    QCOMPARE(lines(mainForm().CatLst[kLeft]), lines(mainForm().CatLst[kRight]));
    QCOMPARE(state().CatSide, 1);
    QCOMPARE(state().LastSide, 1);
}

} // namespace

class CatCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Each slot builds its own fixture; discarding the main form keeps list state from one test
    // out of the next.
    void cleanup() { discardMainForm(); }
    void createAddsCategory_data();
    void createAddsCategory();
    void createReusesLowestDeletedNumber();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void renameReplacesLabelFiles_data();
    void renameReplacesLabelFiles();
    void deleteCategory_data();
    void deleteCategory();
    void deleteKeepsAircraftMovedInDuringQuestion();
    void deleteKeepsAircraftMovedInWhileRemoving();
    void storedNameLeadsNowhereOutside();
    void commandsOnACategoryWithoutItsFolder_data();
    void commandsOnACategoryWithoutItsFolder();
    void setFsActiveSwapsFolders();
    void setFsActiveRoundTrip();
    void setFsActiveOnActiveDoesNothing();
    void setFsActiveRefusesBeforeMoving_data();
    void setFsActiveRefusesBeforeMoving();
    void setFsActiveUndoesFailedSwap_data();
    void setFsActiveUndoesFailedSwap();
    void setFsActiveTellsOfAJournalLeft();
    void fileSystemErrorsLeaveTheHandler_data();
    void fileSystemErrorsLeaveTheHandler();
};

void CatCommandsTest::createAddsCategory_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("labelFile");
    const QString longName = "Commercial jetliners and freighters of the nineties";
    QTest::newRow("plain") << "Props"
                           << "Props"
                           << "Props.SKV";
    // The stored name, and so the line, keeps only the first 30 characters, while the label file
    // carries the whole typed text.
    QTest::newRow("longer than 30") << longName << longName.left(30) << longName + ".SKV";
    // Trailing blanks are gone from the line once rtrim is applied, but they stay in the label
    // file name.
    QTest::newRow("trailing blanks") << "Props  "
                                     << "Props"
                                     << "Props  .SKV";
    // A name of blanks only is still accepted: the line is empty and the label file is "  .SKV".
    QTest::newRow("blanks only") << "  "
                                 << ""
                                 << "  .SKV";
    // Only the exact text CANCELED counts as cancelling (see cancelChangesNothing); a different
    // letter case creates a category.
    QTest::newRow("another letter case of CANCELED") << "Canceled"
                                                     << "Canceled"
                                                     << "Canceled.SKV";
    // Duplicate names are allowed: a second Jets gets record 4 and folder SKV04.
    QTest::newRow("a name already taken") << "Jets"
                                          << "Jets"
                                          << "Jets.SKV";
}

void CatCommandsTest::createAddsCategory() {
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(QString, labelFile);
    Categories organiser;
    ModalScript script({typeName(typed)});
    mainForm().CatCmd_Click(Create);
    QVERIFY(script.finished());

    // The fixture has three categories, so the new one takes record 4 and folder SKV04, which must
    // hold nothing but its label file.
    QCOMPARE(rtrim(state().CatTable[4].Name), line);
    QCOMPARE(organiser.tree.exists("SKV04/" + labelFile), true);
    QCOMPARE(QDir(organiser.tree.path("SKV04")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{labelFile});
    QVERIFY(lines(mainForm().CatLst[kLeft]).contains(line));
    verifyRefilled(0);
    QVERIFY(organiser.ui.messages.isEmpty());
}

void CatCommandsTest::createReusesLowestDeletedNumber() {
    // The environment is built by hand so that the category file can hold deleted records before
    // the lists are filled.
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    // The catRecord arguments are the name, the active flag and the deleted flag. Records 2 and 3
    // start out deleted.
    test::writeCatFile(test::catRecord("FS Aircraft", true, false) + test::catRecord("Old ones", false, true) +
                       test::catRecord("Gone too", false, true) + test::catRecord("Jets", false, false));
    tree.createDir("SKV04");
    test::Organiser::fill();
    ModalScript script({typeName("!Props")});
    mainForm().CatCmd_Click(Create);
    // The lowest deleted record, 2, is reused for !Props, with folder SKV02. Record 3 stays
    // deleted, and no fifth record is added.
    QCOMPARE(names(state().CatTable), QByteArray("1:FS Aircraft* 2:!Props 3:Gone too- 4:Jets"));
    QVERIFY(tree.exists("SKV02/!Props.SKV"));
    // "!" sorts before "|>": the new category is the first line, so both columns show it.
    QCOMPARE(mainForm().PrmLbl[kLeft]->text(), QString("!Props\r\n0 aircraft"));
    verifyRefilled(0);
}

void CatCommandsTest::cancelChangesNothing_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("typed");
    // Typing CANCELED must act exactly like the Cancel button, for both Create and Rename.
    QTest::newRow("Create, Cancel") << int(Create) << "";
    QTest::newRow("Create, typed CANCELED") << int(Create) << "CANCELED";
    QTest::newRow("Rename, Cancel") << int(Rename) << "";
    QTest::newRow("Rename, typed CANCELED") << int(Rename) << "CANCELED";
}

void CatCommandsTest::cancelChangesNothing() {
    QFETCH(int, command);
    QFETCH(QString, typed);
    // Warbirds is selected on the right, so unchanged list positions show that no refill took
    // place.
    Categories organiser(2);
    const QStringList before = organiser.snapshot();
    const QByteArray file = test::readCatFile();
    ModalScript script({typeName(typed)});
    mainForm().CatCmd_Click(command);
    QVERIFY(script.finished());
    QCOMPARE(organiser.snapshot(), before);
    QCOMPARE(test::readCatFile(), file);
    // The lists were not refilled: the right one still shows Warbirds, the left one FS Aircraft.
    QCOMPARE(mainForm().CatLst[kRight]->listIndex(), 2);
    QCOMPARE(mainForm().CatLst[kLeft]->listIndex(), 0);
}

void CatCommandsTest::renameReplacesLabelFiles_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("extraLabels");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("lines");
    // Besides the old label, other .skv and .SKV files lie in the folder; after the rename, only
    // the new label may remain.
    QTest::newRow("every label file replaced") << 2 << "Fighters"
                                               << "SKV02" << QStringList{"Old name.skv", "x.SKV"} << "Fighters.SKV"
                                               << QStringList{kActiveLine, "Fighters", "Jets"};
    // "-" means the old label file is deleted first, so the rename must still write the new one.
    QTest::newRow("no label file") << 2 << "Fighters"
                                   << "SKV02" << QStringList{"-"} << "Fighters.SKV"
                                   << QStringList{kActiveLine, "Fighters", "Jets"};
    // The FS active category's label file lives in AIRCRAFT, and its line stays first whatever its
    // new name.
    QTest::newRow("FS active, in AIRCRAFT") << 0 << "Default set"
                                            << "AIRCRAFT" << QStringList{"Other.SKV"} << "Default set.SKV"
                                            << QStringList{"|> Default set [FS ACTIVE]", "Jets", "Warbirds"};
    // Cutting to 30 characters gives "Warbirds of the second war" followed by 4 blanks (26 + 4).
    // Trailing blanks are then dropped from both the line and the label file name.
    QTest::newRow("longer than 30, trailing blanks cut")
        << 2 << "Warbirds of the second war    and more"
        << "SKV02" << QStringList{} << "Warbirds of the second war.SKV"
        << QStringList{kActiveLine, "Jets", "Warbirds of the second war"};
    QTest::newRow("line moves in the sorted order")
        << 1 << "Zulu"
        << "SKV03" << QStringList{} << "Zulu.SKV" << QStringList{kActiveLine, "Warbirds", "Zulu"};
}

void CatCommandsTest::renameReplacesLabelFiles() {
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QFETCH(QStringList, extraLabels);
    QFETCH(QString, label);
    QFETCH(QStringList, lines);
    Categories organiser(position);
    // The selected line's data is its record number in CatTable, which holds the old name.
    const QString oldName = rtrim(state().CatTable[mainForm().CatLst[kRight]->selectedData()].Name);
    const QString oldLabel = folder + "/" + oldName + ".SKV";
    if (extraLabels == QStringList{"-"})
        QFile::remove(organiser.tree.path(oldLabel));
    else
        for (const QString& extra : extraLabels)
            organiser.tree.createFile(folder + "/" + extra);
    QString shown;
    // Records what the dialog shows when it opens, which must be the old name, then types the new
    // one.
    ModalScript script({[&shown, typed](QWidget* window) {
        if (auto* dialog = qobject_cast<CatDialog*>(window))
            shown = dialog->CatTxt->text();
        typeName(typed)(window);
    }});
    mainForm().CatCmd_Click(Rename);

    QCOMPARE(shown, oldName);
    QStringList labels = QDir(organiser.tree.path(folder)).entryList({"*.skv"}, QDir::Files);
    QCOMPARE(labels, QStringList{label});
    QCOMPARE(test::lines(mainForm().CatLst[kLeft]), lines);
    // The former position stays selected, whatever category now stands there.
    verifyRefilled(position);
    QVERIFY(organiser.ui.messages.isEmpty());
}

void CatCommandsTest::deleteCategory_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("refilled");

    // Each expected message is written as title|prompt|icon|buttons, matching how the fields are
    // joined in the comparison below.
    const QString confirm = "Skyvault - Carefull !|\r\n\r\nOK for deleting Jets ?|0|1";
    QTest::newRow("FS active, refused") << 0 << "" << QList<int>{}
                                        << "Skyvault - Carefull|\r\n\"FS Aircraft\" is the FS active category.\r\n\r\n"
                                           "This category can NOT be deleted !|3|0"
                                        << false << false;
    const QString notEmpty = "Skyvault - Carefull !|The category %1 is not empty...\r\n\r\n"
                             "This category can NOT be deleted !\r\n\r\n"
                             "Please transfer all the planes in another category before deleting.|2|0";
    QTest::newRow("holds an aircraft, refused")
        << 2 << "" << QList<int>{} << notEmpty.arg("Warbirds") << false << false;
    // A sub-folder, even an empty one, makes the category count as not empty, while plain files
    // (next row) do not.
    QTest::newRow("holds an empty sub-folder, refused")
        << 1 << "dir SKV03/empty" << QList<int>{} << notEmpty.arg("Jets") << false << false;
    QTest::newRow("files only, Ok") << 1 << "file SKV03/readme.txt" << QList<int>{1} << confirm << true << true;
    // Answer 2 cancels: nothing changes, yet both lists are still refilled.
    QTest::newRow("Cancel") << 1 << "" << QList<int>{2} << confirm << false << true;
    // A category whose folder is already gone can still be deleted.
    QTest::newRow("storage folder missing, Ok") << 1 << "remove SKV03" << QList<int>{1} << confirm << true << true;
}

void CatCommandsTest::deleteCategory() {
    QFETCH(int, position);
    QFETCH(QString, prepare);
    QFETCH(QList<int>, answers);
    QFETCH(QString, message);
    QFETCH(bool, deleted);
    QFETCH(bool, refilled);
    Categories organiser(position);
    organiser.prepare(prepare);
    const QStringList before = organiser.snapshot();
    const QByteArray file = test::readCatFile();
    // Only the rows that reach the confirmation queue an answer; a refusal is the command's one
    // message.
    organiser.ui.answers = answers;
    mainForm().CatCmd_Click(Delete);

    QCOMPARE(organiser.ui.messages.size(), 1);
    const test::ScriptedUi::Message& m = organiser.ui.messages[0];
    QCOMPARE(m.title + "|" + m.prompt + "|" + QString::number(m.icon) + "|" + QString::number(m.buttons), message);
    // Maps the list position to the record number: 0 gives 1 (FS Aircraft), 1 gives 3 (Jets) and 2
    // gives 2 (Warbirds).
    const int number = position == 0 ? 1 : position == 1 ? 3 : 2;
    if (deleted) {
        QVERIFY(!organiser.tree.exists("SKV03"));
        // Records are 34 bytes long. For Jets, record 3, this checks the two bytes at (3-1)*34+32
        // = 100, and the first 68 bytes, records 1 and 2, must be untouched.
        QVERIFY(test::readCatFile().mid((number - 1) * 34 + 32, 2) == QByteArray("\xFF\xFF"));
        QCOMPARE(test::readCatFile().left(68), file.left(68));
        QCOMPARE(lines(mainForm().CatLst[kLeft]), QStringList({kActiveLine, "Warbirds"}));
    } else {
        QCOMPARE(organiser.snapshot(), before);
        QCOMPARE(test::readCatFile(), file);
    }
    if (refilled)
        verifyRefilled(0);
    else
        QCOMPARE(mainForm().CatLst[kRight]->listIndex(), position);
}

// A second copy or a file manager moves an aircraft into the folder while the question is open.
void CatCommandsTest::deleteKeepsAircraftMovedInDuringQuestion() {
    // On its first ShowMsg, the confirmation, this UI drops an aircraft into SKV03 before
    // answering, as another program might.
    struct MovingInUi : test::ScriptedUi {
        const test::FsTree* tree = nullptr;
        int ShowMsg(const QString& title, const QString& prompt, int icon, int buttons) override {
            if (messages.isEmpty())
                tree->addAircraft("SKV03/cub", {{"Piper Cub", "cub"}});
            return ScriptedUi::ShowMsg(title, prompt, icon, buttons);
        }
    };
    Categories organiser(1);
    organiser.tree.createFile("SKV03/readme.txt", "the user's own notes");
    MovingInUi moving;
    moving.tree = &organiser.tree;
    // Messages go to this UI only during the delete; the fixture's own UI is put back afterwards.
    setUi(&moving);
    const QByteArray file = test::readCatFile();
    mainForm().CatCmd_Click(Delete);
    setUi(&organiser.ui);

    // Tested again after the answer: not a file of the folder is touched.
    QCOMPARE(organiser.tree.read("SKV03/readme.txt"), QByteArray("the user's own notes"));
    QVERIFY(organiser.tree.exists("SKV03/cub/aircraft.cfg"));
    QCOMPARE(test::readCatFile(), file);
    // Two messages are expected: the confirmation, then the refusal from the emptiness check
    // repeated after the answer.
    QCOMPARE(moving.messages.size(), 2);
    QCOMPARE(moving.messages[1].prompt, QString("The category Jets is not empty...\r\n\r\n"
                                                "This category can NOT be deleted !\r\n\r\n"
                                                "Please transfer all the planes in another category before deleting."));
    verifyRefilled(0);
}

// The same, in the instant between the check after Ok and the folder's removal.
void CatCommandsTest::deleteKeepsAircraftMovedInWhileRemoving() {
    Categories organiser(1);
    organiser.ui.answers = {1};
    // The aircraft arrives just before the first folder removal, after the post-Ok check has
    // already passed.
    fso().beforeNth(Fso::Op::DeleteFolder, 1, [&] { organiser.tree.addAircraft("SKV03/cub", {{"Piper Cub", "cub"}}); });
    const QByteArray file = test::readCatFile();
    mainForm().CatCmd_Click(Delete);

    QVERIFY(organiser.tree.exists("SKV03/cub/aircraft.cfg"));
    // Both the new aircraft and the label file remain, so nothing in the folder was removed.
    QVERIFY(organiser.tree.exists("SKV03/Jets.SKV"));
    QCOMPARE(test::readCatFile(), file);
    QCOMPARE(organiser.ui.messages.size(), 2);
    QCOMPARE(organiser.ui.messages[1].prompt, QString("The category Jets is not empty...\r\n\r\n"
                                                      "This category can NOT be deleted !\r\n\r\n"
                                                      "Please transfer all the planes in another category "
                                                      "before deleting."));
    verifyRefilled(0);
}

// A hand-made or damaged SKV.DAT whose name would lead a label file out of the FS2000 folder, deleted
// while an aircraft arrives: the category stays, and no file is made anywhere from that name.
void CatCommandsTest::storedNameLeadsNowhereOutside() {
    Categories organiser(1);
    QByteArray file = test::readCatFile();
    // Overwrites the 30-byte name field of record 3, which starts at 2*34 = 68, with a name that
    // leads out of the folder, padded with blanks.
    file.replace(2 * 34, 30, QByteArray("../../outside/pwned").leftJustified(30, ' '));
    test::writeCatFile(file);
    // Puts the same name, padded to kCatNameWidth, into the in-memory table so the command sees it
    // without reloading.
    state().CatTable[3].Name = fixedText("../../outside/pwned", kCatNameWidth);
    organiser.ui.answers = {1};
    // An aircraft arriving just before the removal makes the delete stop partway, where a label
    // file could otherwise be written from the stored name.
    fso().beforeNth(Fso::Op::DeleteFolder, 1, [&] { organiser.tree.addAircraft("SKV03/cub", {{"Piper Cub", "cub"}}); });
    mainForm().CatCmd_Click(Delete);

    QVERIFY(organiser.tree.exists("SKV03/cub/aircraft.cfg"));
    QCOMPARE(test::readCatFile(), file);
    // No label file of that name may appear one or two levels above the tree.
    QVERIFY(!QFileInfo::exists(organiser.tree.path("../outside/pwned.SKV")));
    QVERIFY(!QFileInfo::exists(organiser.tree.path("../../outside/pwned.SKV")));
    // SKV03 is left with no files at all.
    QCOMPARE(QDir(organiser.tree.path("SKV03")).entryList(QDir::Files), QStringList{});
    // labelFile itself throws SkvError when given a name that leaves the folder.
    QVERIFY_THROWS_EXCEPTION(SkvError, labelFile(organiser.tree.path("SKV03"), "../../outside/pwned"));
}

void CatCommandsTest::commandsOnACategoryWithoutItsFolder_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("ending"); // what the refusal adds after its words
    QTest::newRow("Transfer into it") << "transfer"
                                      << "\r\n\r\nNo aircraft was transferred.";
    QTest::newRow("Restore from the trash into it") << "trash"
                                                    << "\r\n\r\nRestoring operation aborted...";
    QTest::newRow("Restore from the trash, the folder gone while the dialog is open")
        << "trash late"
        << "\r\n\r\nRestoring operation aborted...";
    QTest::newRow("Rename") << "rename"
                            << "";
    QTest::newRow("Rename, the folder gone while the name is asked") << "rename late"
                                                                     << "";
}

// Jets' storage folder is gone (listed "0 aircraft", selectable): each command refuses before it changes
// anything, says which folder and what to do, and the program goes on.
void CatCommandsTest::commandsOnACategoryWithoutItsFolder() {
    QFETCH(QString, command);
    QFETCH(QString, ending);
    Categories organiser(1);
    organiser.tree.addAircraft("SKVTRASH/cub", {{"Piper Cub", "cub"}});
    // The late rows remove SKV03 from inside the dialog step, after the command has already made
    // its first checks.
    const bool late = command.endsWith("late");
    if (!late)
        organiser.prepare("remove SKV03");
    selectCatLine(kRight, 1);
    const QStringList before = organiser.snapshot();
    const QByteArray file = test::readCatFile();

    if (command == "transfer") {
        test::selectPlanes(kLeft, {"Boeing 737-400"});
        mainForm().TrfBtn_Click(kLeft);
    } else if (command == "trash") {
        // Setting CatSide to the right column makes the restore target the right column's
        // category, Jets.
        state().CatSide = kRight;
        mainForm().TrashBtn[0]->click();
    } else if (command == "trash late") {
        state().CatSide = kRight;
        test::Seen seen;
        // Removes the folder while the trash dialog is open, then picks the Piper Cub, so only a
        // check made after the dialog closes can catch it.
        ModalScript script({[&](QWidget* window) {
            organiser.prepare("remove SKV03");
            test::answerTrash(seen, {"Piper Cub"})(window);
        }});
        mainForm().TrashBtn[0]->click();
        QVERIFY(script.finished() && seen.opened);
    } else if (command == "rename") {
        mainForm().CatCmd_Click(Rename);
    } else {
        // Removes SKV03 only once the name dialog is up, then types Fighters.
        ModalScript script({[&](QWidget* window) {
            if (qobject_cast<CatDialog*>(window))
                organiser.prepare("remove SKV03");
            typeName("Fighters")(window);
        }});
        mainForm().CatCmd_Click(Rename);
        QVERIFY(script.finished());
    }

    QCOMPARE(organiser.ui.messages.size(), 1);
    // The message shows the path with native separators.
    const QString folder = QDir::toNativeSeparators(organiser.tree.path("SKV03"));
    QCOMPARE(organiser.ui.messages[0].prompt, "\r\nThe folder of the category \"Jets\" is missing:\r\n" + folder +
                                                  "\r\n\r\nPut the folder back, or delete the category." + ending);
    QCOMPARE(test::readCatFile(), file);
    QStringList expected = before;
    if (late) // the folder the test itself took away
        expected.removeIf([](const QString& entry) { return entry.startsWith("SKV03"); });
    QCOMPARE(organiser.snapshot(), expected);
    // Jets keeps its name, so a refused rename wrote nothing.
    QCOMPARE(rtrim(state().CatTable[3].Name), QString("Jets"));
}

void CatCommandsTest::setFsActiveSwapsFolders() {
    Categories organiser(2);
    mainForm().CatCmd_Click(SetFsActive);

    auto entries = [&](const QString& folder) {
        return QDir(organiser.tree.path(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    };
    // AIRCRAFT now holds Warbirds' label file and spitfire, while c182 and FSFSCONV stay in
    // AIRCRAFT. The former active category's content went to SKV01, after its record number 1, and
    // SKV02 and tmp1 are gone.
    QCOMPARE(entries("AIRCRAFT"), QStringList({"FSFSCONV", "Warbirds.SKV", "c182", "spitfire"}));
    QCOMPARE(entries("SKV01"), QStringList({"FS Aircraft.SKV", "b737", "dc3"}));
    QVERIFY(!organiser.tree.exists("SKV02"));
    QVERIFY(!organiser.tree.exists("tmp1"));
    // Only the active flag moved, from record 1 to record 2; names and order are unchanged.
    QCOMPARE(test::readCatFile(), test::catRecord("FS Aircraft", false, false) +
                                      test::catRecord("Warbirds", true, false) + test::catRecord("Jets", false, false));
    QCOMPARE(lines(mainForm().CatLst[kRight]), QStringList({"|> Warbirds [FS ACTIVE]", "FS Aircraft", "Jets"}));
    verifyRefilled(0);
    // The default aircraft's path is good again: the new FS active column marks it.
    QCOMPARE(lines(mainForm().PlanesLst[kRight]),
             QStringList({"|> Cessna Skylane 182S [DEFAULT]", "Supermarine Spitfire"}));
    QVERIFY(organiser.ui.messages.isEmpty());
}

void CatCommandsTest::setFsActiveRoundTrip() {
    Categories organiser(1);
    const QStringList before = organiser.snapshot();
    // Jets, then Warbirds: the second swap finds the FS active category (3) by its flag.
    mainForm().CatCmd_Click(SetFsActive);
    QCOMPARE(lines(mainForm().CatLst[kRight]), QStringList({"|> Jets [FS ACTIVE]", "FS Aircraft", "Warbirds"}));
    selectCatLine(kRight, 2);
    mainForm().CatCmd_Click(SetFsActive);
    // Jets' aircraft are back in SKV03, FS Aircraft's stay in SKV01, and Warbirds' spitfire now
    // sits in AIRCRAFT.
    QVERIFY(organiser.tree.exists("SKV03/Jets.SKV"));
    QVERIFY(organiser.tree.exists("SKV01/b737"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/spitfire"));
    // And back: the tree is as it was.
    selectCatLine(kRight, 1);
    QCOMPARE(mainForm().CatLst[kRight]->lineText(mainForm().CatLst[kRight]->currentIndex().row()),
             QString("FS Aircraft"));
    mainForm().CatCmd_Click(SetFsActive);
    QCOMPARE(organiser.snapshot(), before);
    QCOMPARE(names(state().CatTable), QByteArray("1:FS Aircraft* 2:Warbirds 3:Jets"));
    QVERIFY(organiser.ui.messages.isEmpty());
}

void CatCommandsTest::setFsActiveOnActiveDoesNothing() {
    // The right column is on the active line and the left on Warbirds. The command does nothing,
    // not even a refill, so the left selection stays at 2.
    Categories organiser(0);
    selectCatLine(kLeft, 2);
    selectCatLine(kRight, 0);
    const QStringList before = organiser.snapshot();
    const QByteArray file = test::readCatFile();
    mainForm().CatCmd_Click(SetFsActive);
    QCOMPARE(organiser.snapshot(), before);
    QCOMPARE(test::readCatFile(), file);
    QCOMPARE(mainForm().CatLst[kLeft]->listIndex(), 2);
    QVERIFY(organiser.ui.messages.isEmpty());
}

void CatCommandsTest::setFsActiveRefusesBeforeMoving_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<QString>("reason");
    // DefPlanePath names the default aircraft's folder. Each row breaks one condition the swap
    // checks before anything moves, and gives the reason the message must show.
    QTest::newRow("default aircraft missing") << 2 << "default AIRCRAFT/gone"
                                              << "The default aircraft's folder AIRCRAFT/gone is not in AIRCRAFT.";
    // The folder name is built from raw bytes through fromDiskName; the message must show it
    // decoded as in the expected text.
    QTest::newRow("default aircraft's folder named in bytes that are no UTF-8, missing")
        << 2 << "odd" << QString::fromUtf8("The default aircraft's folder AIRCRAFT/été is not in AIRCRAFT.");
    QTest::newRow("default aircraft outside AIRCRAFT")
        << 2 << "default SKV03/c182"
        << "The default aircraft's folder SKV03/c182 is not in AIRCRAFT.";
    QTest::newRow("FSFSCONV missing") << 2 << "remove AIRCRAFT/FSFSCONV"
                                      << "AIRCRAFT/FSFSCONV is missing.";
    // A folder C182 blocks moving c182 into SKV02; the check ignores letter case and names the
    // default's spelling.
    QTest::newRow("default's name taken") << 2 << "dir SKV02/C182"
                                          << "SKV02/c182 already exists.";
    QTest::newRow("FSFSCONV taken") << 2 << "file SKV02/FSFSCONV"
                                    << "SKV02/FSFSCONV already exists.";
    // tmp1 is a name the swap uses while it works; setFsActiveSwapsFolders checks that it is gone
    // afterwards.
    QTest::newRow("tmp1 there") << 2 << "dir tmp1"
                                << "tmp1 already exists. The swap needs that name: put any aircraft folders in it "
                                   "back in their category's folder, remove or rename it, then try again.";
    // SKV01 is where FS Aircraft's content would go, so it must not exist beforehand.
    QTest::newRow("old storage folder there")
        << 2 << "dir SKV01"
        << "SKV01 already exists. It would become the folder of FS Aircraft: move what it holds elsewhere or "
           "rename it, then try again.";
    // A journal that could not be removed: a later start plays it out, so nothing may move before then.
    QTest::newRow("journal of an earlier swap left")
        << 2 << "journal"
        << "The journal of an earlier swap, %1, is still there. Start Skyvault again: it plays the journal out, "
           "or sets it aside and says why.";
    QTest::newRow("storage folder missing") << 1 << "remove SKV03"
                                            << "The category's folder SKV03 is missing.";
    // FS2000's own default aircraft would leave AIRCRAFT unnoticed.
    QTest::newRow("default aircraft unknown")
        << 2 << "unknown"
        << "The default aircraft is unknown. Let the default flight in fs2000.cfg name an aircraft that is in "
           "AIRCRAFT, then start Skyvault again.";
}

void CatCommandsTest::setFsActiveRefusesBeforeMoving() {
    QFETCH(int, position);
    QFETCH(QString, prepare);
    QFETCH(QString, reason);
    Categories organiser(position);
    // The path is the text after the first blank; for example, "dir SKV02/C182" gives SKV02/C182.
    // For the one-word rows it is empty.
    const QString what = prepare.section(' ', 1);
    if (prepare.startsWith("default")) {
        // Puts a c182 aircraft at that path and makes it the default; the gone row then removes
        // the folder so that only the path is left.
        organiser.tree.addAircraft(what, {{"Cessna Skylane 182S", "c182"}});
        if (what.contains("gone"))
            QDir(organiser.tree.path(what)).removeRecursively();
        state().DefPlanePath = organiser.tree.fsPath() + what;
    } else if (prepare.startsWith("dir")) {
        organiser.tree.createDir(what);
    } else if (prepare.startsWith("file")) {
        organiser.tree.createFile(what);
    } else if (prepare == "odd") {
        state().DefPlanePath = organiser.tree.fsPath() + "AIRCRAFT/" + fromDiskName("\xe9t\xe9");
    } else if (prepare == "unknown") {
        state().DefPlanePath.clear();
    } else if (prepare == "journal") {
        QFile journal(swapJournalPath());
        QVERIFY(journal.open(QIODevice::WriteOnly));
        // An empty journal file is enough to block the swap; the row's %1 becomes the journal's
        // native path.
        reason = reason.arg(QDir::toNativeSeparators(swapJournalPath()));
    } else {
        // The remaining rows take the named folder away.
        QDir(organiser.tree.path(what)).removeRecursively();
    }
    const QStringList before = organiser.snapshot();
    const QByteArray file = test::readCatFile();
    mainForm().CatCmd_Click(SetFsActive);

    // Every refusal comes before any move: tree and file are unchanged, there is one message with
    // icon 2, and the selection stays because there was no refill.
    QCOMPARE(organiser.snapshot(), before);
    QCOMPARE(test::readCatFile(), file);
    QCOMPARE(organiser.ui.messages.size(), 1);
    const test::ScriptedUi::Message& m = organiser.ui.messages[0];
    const QString name = position == 1 ? "Jets" : "Warbirds";
    QCOMPARE(m.title, QString("Skyvault - Carefull !"));
    QCOMPARE(m.prompt, "\r\n" + name + " can't be set as FS active:\r\n\r\n" + reason);
    QCOMPARE(m.icon, 2);
    QCOMPARE(mainForm().CatLst[kRight]->listIndex(), position);
}

void CatCommandsTest::setFsActiveUndoesFailedSwap_data() {
    QTest::addColumn<int>("failing");
    // Makes each of the first five folder moves fail in turn.
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("move %d fails", n) << n;
}

void CatCommandsTest::setFsActiveUndoesFailedSwap() {
    QFETCH(int, failing);
    Categories organiser(2);
    const QStringList before = organiser.snapshot();
    const QByteArray file = test::readCatFile();
    // failNth makes the nth MoveFolder fail with the "Permission denied" text that the message
    // repeats.
    fso().failNth(Fso::Op::MoveFolder, failing);
    mainForm().CatCmd_Click(SetFsActive);

    // Whichever move failed, the moves already made are undone, so the tree and the file match the
    // start.
    QCOMPARE(organiser.snapshot(), before);
    QCOMPARE(test::readCatFile(), file);
    QCOMPARE(organiser.ui.messages.size(), 1);
    QCOMPARE(organiser.ui.messages[0].prompt, QString("\r\nWarbirds couldn't be set as FS active:\r\n"
                                                      "Permission denied\r\n\r\n"
                                                      "Every folder was put back in its place."));
    QCOMPARE(organiser.ui.messages[0].icon, 3);
    QCOMPARE(mainForm().CatLst[kRight]->listIndex(), 2);

    // The same swap, unhindered, goes through.
    fso().clearFaults();
    mainForm().CatCmd_Click(SetFsActive);
    QVERIFY(organiser.tree.exists("AIRCRAFT/spitfire"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/FSFSCONV"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/c182"));
    QVERIFY(!organiser.tree.exists("SKV01/c182"));
    QVERIFY(!organiser.tree.exists("SKV01/FSFSCONV"));
}

// The swap went through but its journal stays: the user hears of it, and the next swap waits for it to go.
void CatCommandsTest::setFsActiveTellsOfAJournalLeft() {
    Categories organiser(2);
    // The first file deletion, the journal's, fails after the folders have already moved, so the
    // swap stands but the journal stays.
    fso().failNth(Fso::Op::DeleteFile, 1);
    mainForm().CatCmd_Click(SetFsActive);
    QVERIFY(organiser.tree.exists("AIRCRAFT/spitfire"));
    verifyRefilled(0);
    QCOMPARE(organiser.ui.messages.size(), 1);
    const QString journal = QDir::toNativeSeparators(swapJournalPath());
    QCOMPARE(organiser.ui.messages[0].prompt,
             "\r\nWarbirds is now FS active.\r\n\r\nThe swap's journal " + journal +
                 " could not be removed: Permission denied\r\n\r\nRemove it by hand, or start Skyvault again, which "
                 "removes it. Until it is gone, Set as FS Active is refused.");

    // A second swap, to Jets, is then refused because the journal remains, and nothing moves.
    const QStringList before = organiser.snapshot();
    selectCatLine(kRight, 1);
    mainForm().CatCmd_Click(SetFsActive);
    QCOMPARE(organiser.snapshot(), before);
    QCOMPARE(organiser.ui.messages.size(), 2);
    QVERIFY(
        organiser.ui.messages[1].prompt.contains("The journal of an earlier swap, " + journal + ", is still there."));
}

void CatCommandsTest::fileSystemErrorsLeaveTheHandler_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<Fso::Op>("failing");
    QTest::addColumn<QByteArray>("recordAfter");
    // The record already carries the deleted flag when removing the folder fails.
    QTest::newRow("Delete, the folder can't be removed")
        << int(Delete) << Fso::Op::DeleteFolder << test::catRecord("Jets", false, true);
    // Record 4, Props, is already written when creating SKV04 fails.
    QTest::newRow("Create, the folder can't be made")
        << int(Create) << Fso::Op::CreateFolder << test::catRecord("Props", false, false);
}

// The handler has no error handler of its own: a file-system failure leaves it (the application then
// reports it and ends the program), and what was written before it stays written.
void CatCommandsTest::fileSystemErrorsLeaveTheHandler() {
    QFETCH(int, command);
    QFETCH(Fso::Op, failing);
    QFETCH(QByteArray, recordAfter);
    Categories organiser(1);
    // The answer 1 confirms the delete and typeName answers the create dialog; each row uses only
    // what its command asks for.
    organiser.ui.answers = {1};
    ModalScript script({typeName("Props")});
    fso().failNth(failing, 1);
    QVERIFY_THROWS_EXCEPTION(SkvError, mainForm().CatCmd_Click(command));
    // Jets is record 3 and the new category is record 4; each record's 34 bytes start at
    // (number-1)*34.
    const int number = command == Delete ? 3 : 4;
    QCOMPARE(test::readCatFile().mid((number - 1) * 34, 34), recordAfter);
}

QTEST_MAIN(CatCommandsTest)
#include "test_commands_catcmd.moc"
