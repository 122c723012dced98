/*
 * These tests check restoreFsAircraft, which moves aircraft from storage folders into AIRCRAFT and
 * can delete the categories, and the dialog's two restore buttons, which ask first and then run
 * Start. makeCategories builds one fixed tree of categories, storage folders and folders the
 * restore must ignore. allAircraft lists every title so a test can compare before and after and
 * show that no aircraft was lost. CategoriesStarted stores the tree as the FS path, installs a
 * ScriptedUi and runs Start, so the dialog tests have a main form. Hooks on fso() make the nth
 * folder move fail, or run code before the nth folder removal, to test partial outcomes.
 */
#include "app/Shared.h"
#include "app/Start.h"
#include "organiser/CatFile.h"
#include "organiser/MainForm.h"
#include "organiser/OptFrm.h"
#include "organiser/Restore.h"
#include "platform/SettingsStore.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/CatFixture.h"
#include "support/FsTree.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace skv;
using test::catRecord;

namespace {

// Every aircraft title below the FS2000 folder, with where it lies: a restore may move aircraft, never lose one.
QStringList allAircraft(const test::FsTree& tree) {
    QStringList found;
    // Visits every aircraft.cfg at any depth below the FS path.
    QDirIterator it(tree.fsPath(), {"aircraft.cfg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The path is made relative by cutting off the FS path; the text after the first "title="
        // is taken up to the first CRLF, so "title=Learjet 45\r\n..." gives "Learjet 45".
        const QString title = QString::fromLatin1(tree.read(path.mid(tree.fsPath().size()))).section("title=", 1, 1);
        found.append(title.section("\r\n", 0, 0));
    }
    // Sorting makes the list independent of the order folders are found in, so moving an aircraft
    // does not change it.
    found.sort();
    return found;
}

// Three categories: FS Aircraft (FS active, in AIRCRAFT), Warbirds (SKV02), Jets (SKV03), one of
// labels only (SKV04), a folder that only holds "SKV" among other letters, and folders the restore
// must leave alone: the trash and a name with the letters in small case.
void makeCategories(const test::FsTree& tree) {
    tree.makeStandard();
    // This label file in AIRCRAFT must survive every restore.
    tree.createFile("AIRCRAFT/FS Aircraft.SKV");
    // The order of the records numbers the categories 1 to 4, which matches the SKV02 to SKV04
    // folders; FS Aircraft, number 1, is FS active and lives in AIRCRAFT.
    test::writeCatFile(catRecord("FS Aircraft", true, false) + catRecord("Warbirds", false, false) +
                       catRecord("Jets", false, false) + catRecord("Empty", false, false));
    tree.addAircraft("SKV02/spitfire", {{"Supermarine Spitfire", "spit"}});
    tree.addAircraft("SKV02/p51", {{"P-51D Mustang", "p51"}});
    tree.createFile("SKV02/Warbirds.SKV");
    tree.addAircraft("SKV03/lear", {{"Learjet 45", "lear"}});
    tree.createFile("SKV03/Jets.SKV");
    tree.createFile("SKV04/Empty.SKV");
    // OLDSKVSTORE is a storage folder because its name contains "SKV", even though no category
    // owns it.
    tree.addAircraft("OLDSKVSTORE/cub", {{"Piper Cub", "cub"}});
    tree.addAircraft("SKVTRASH/junker", {{"Junkers Ju 52", "ju52"}});
    tree.addAircraft("skvlower/mooney", {{"Mooney Bravo", "mooney"}});
}

// These folders are removed by a successful restore that deletes the categories, and kept in every
// other case.
const QStringList kStorage = {"SKV02", "SKV03", "SKV04", "OLDSKVSTORE"};

// The tree above, with an aircraft in each extra folder, stored as the FS2000 folder and started; `scripted`
// answers the messages.
struct CategoriesStarted {
    test::TestEnv env;
    test::FsTree tree;
    test::ScriptedUi scripted;

    // Each path in extra gets an aircraft titled "Other <path>", which is used to create name
    // clashes with folders in AIRCRAFT.
    explicit CategoriesStarted(const QStringList& extra = {}) {
        makeCategories(tree);
        for (const QString& folder : extra)
            tree.addAircraft(folder, {{"Other " + folder, "other"}});
        // The FS path goes into the setting rather than the state, because Start runs next and the
        // state alone would not reach it.
        settings::set("FsPath", tree.fsPath());
        setUi(&scripted);
        Start();
    }
};

} // namespace

class OptionsRestoreTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void storageFolderNames_data();
    void storageFolderNames();
    void restoreLosesNothing_data();
    void restoreLosesNothing();
    void noStorageFolderStillDeletesCategoryFile();
    void failedMoveKeepsTheCategories();
    void buttonsAskThenRunStart_data();
    void buttonsAskThenRunStart();
    void leftInPlaceIsTold_data();
    void leftInPlaceIsTold();
    void arrivalWhileRemovingStays();
};

void OptionsRestoreTest::cleanup() {
    discardMainForm();
}

// A name counts as storage only when it holds "SKV" in capitals and is not the trash;
// "OLDSKVTRASH2" is therefore refused because it contains SKVTRASH.
void OptionsRestoreTest::storageFolderNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("storage");
    QTest::newRow("a category's folder") << "SKV07" << true;
    QTest::newRow("three digits") << "SKV100" << true;
    QTest::newRow("SKV among other letters") << "MYSKVBACKUP" << true;
    QTest::newRow("the trash") << "SKVTRASH" << false;
    QTest::newRow("the trash inside a name") << "OLDSKVTRASH2" << false;
    QTest::newRow("small letters") << "skv02" << false;
    QTest::newRow("FS2000's own") << "AIRCRAFT" << false;
}

void OptionsRestoreTest::storageFolderNames() {
    QFETCH(QString, name);
    QFETCH(bool, storage);
    QCOMPARE(isStorageFolderName(name), storage);
}

// Each case runs with and without deleting; leftInPlace lists the folders that must stay because
// AIRCRAFT already has their name.
void OptionsRestoreTest::restoreLosesNothing_data() {
    QTest::addColumn<bool>("deleteCategories");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QStringList>("leftInPlace");
    for (const bool deleting : {false, true}) {
        const QByteArray suffix = deleting ? ", categories deleted" : "";
        QTest::newRow("no clash" + suffix) << deleting << QStringList() << QStringList();
        QTest::newRow("name already in AIRCRAFT" + suffix)
            << deleting << QStringList{"SKV03/b737"} << QStringList{"SKV03/b737"};
        QTest::newRow("name in AIRCRAFT in another case" + suffix)
            << deleting << QStringList{"SKV02/C182"} << QStringList{"SKV02/C182"};
        // SKV02's lear moves first, so SKV03's own lear now clashes and is the folder left in
        // place.
        QTest::newRow("two storage folders, one name" + suffix)
            << deleting << QStringList{"SKV02/lear"} << QStringList{"SKV03/lear"};
        // AIRCRAFT holds the label file "FS Aircraft.SKV".
        QTest::newRow("a file of that name in AIRCRAFT" + suffix)
            << deleting << QStringList{"SKV03/FS Aircraft.SKV"} << QStringList{"SKV03/FS Aircraft.SKV"};
    }
}

void OptionsRestoreTest::restoreLosesNothing() {
    QFETCH(bool, deleteCategories);
    QFETCH(QStringList, extra);
    QFETCH(QStringList, leftInPlace);
    test::TestEnv env;
    test::FsTree tree;
    makeCategories(tree);
    for (const QString& folder : extra)
        tree.addAircraft(folder, {{"Other " + folder, "other"}});
    state().FsPath = tree.fsPath();
    const QStringList before = allAircraft(tree);
    const QByteArray categories = test::readCatFile();

    // Called directly, without the dialog or its question.
    const RestoreOutcome outcome = restoreFsAircraft(deleteCategories);

    QStringList expectedLeft;
    for (const QString& folder : leftInPlace)
        expectedLeft.append(tree.fsPath() + folder);
    QCOMPARE(outcome.LeftInPlace, expectedLeft);
    QCOMPARE(allAircraft(tree), before);
    for (const QString& folder : leftInPlace)
        QVERIFY(tree.exists(folder + "/aircraft.cfg"));
    // Every moved folder, and every aircraft that was already in AIRCRAFT, ends up in AIRCRAFT.
    for (const char* moved : {"spitfire", "p51", "lear", "cub", "c182", "b737", "dc3", "FSFSCONV"})
        QVERIFY2(tree.exists(QString("AIRCRAFT/") + moved), moved);
    QVERIFY(tree.exists("SKVTRASH/junker/aircraft.cfg"));
    QVERIFY(tree.exists("skvlower/mooney/aircraft.cfg"));
    QVERIFY(tree.exists("AIRCRAFT/FS Aircraft.SKV"));

    // The categories go only when deletion was asked for and nothing was left in place; any clash
    // keeps the storage folders and the category file.
    const bool gone = deleteCategories && leftInPlace.isEmpty();
    QCOMPARE(outcome.CategoriesDeleted, gone);
    for (const QString& storage : kStorage)
        QCOMPARE(tree.exists(storage), !gone);
    QCOMPARE(QFile::exists(catFilePath()), !gone);
    if (!gone) {
        // A kept category file is byte for byte what it was, and so are the labels in the storage
        // folders.
        QCOMPARE(test::readCatFile(), categories);
        QVERIFY(tree.exists("SKV02/Warbirds.SKV"));
        QVERIFY(tree.exists("SKV04/Empty.SKV"));
    }
}

// With no storage folder at all, a deleting restore still removes the category file.
void OptionsRestoreTest::noStorageFolderStillDeletesCategoryFile() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    test::writeCatFile(catRecord("FS Aircraft", true, false));
    state().FsPath = tree.fsPath();
    const RestoreOutcome outcome = restoreFsAircraft(true);
    QVERIFY(outcome.LeftInPlace.isEmpty());
    QVERIFY(outcome.CategoriesDeleted);
    QVERIFY(!QFile::exists(catFilePath()));
    QVERIFY(tree.exists("AIRCRAFT/c182"));
}

void OptionsRestoreTest::failedMoveKeepsTheCategories() {
    test::TestEnv env;
    test::FsTree tree;
    makeCategories(tree);
    state().FsPath = tree.fsPath();
    const QStringList before = allAircraft(tree);
    // The second folder move fails, so the restore throws after moving exactly one folder.
    fso().failNth(Fso::Op::MoveFolder, 2);
    QVERIFY_THROWS_EXCEPTION(SkvError, restoreFsAircraft(true));
    // The first move stands; nothing was deleted.
    QVERIFY(tree.exists("AIRCRAFT/cub"));
    QCOMPARE(allAircraft(tree), before);
    for (const QString& storage : kStorage)
        QVERIFY(tree.exists(storage));
    QVERIFY(QFile::exists(catFilePath()));
}

// Index 0 restores only and index 1 restores and deletes the categories; answer 1 is Ok and answer
// 2 is Cancel.
void OptionsRestoreTest::buttonsAskThenRunStart_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("answer");
    QTest::newRow("restore, Ok") << 0 << 1;
    QTest::newRow("restore, Cancel") << 0 << 2;
    QTest::newRow("restore and delete, Ok") << 1 << 1;
    QTest::newRow("restore and delete, Cancel") << 1 << 2;
}

void OptionsRestoreTest::buttonsAskThenRunStart() {
    QFETCH(int, index);
    QFETCH(int, answer);
    CategoriesStarted started;
    const test::TestEnv& env = started.env;
    const test::FsTree& tree = started.tree;
    test::ScriptedUi& scripted = started.scripted;
    const qsizetype startLines = env.logTags().size();
    scripted.answers = {answer};

    OptFrm dialog;
    dialog.Form_Load();
    dialog.AFBtn[index]->click();

    // Only the question is shown; with no clash there is no second message.
    QCOMPARE(scripted.messages.size(), 1);
    const QString question = CRLF + "Are you sure that you want to restore the FS Aircraft folder ?" + CRLF + CRLF +
                             "This will send all the aircraft in the main FS Aircraft folder";
    QCOMPARE(scripted.messages[0],
             (test::ScriptedUi::Message{
                 "Skyvault - Be Careful !",
                 question + (index == 0 ? QString(".") : CRLF + "and delete all the categories."), 2, 1}));

    // Start ran after either answer and refilled both columns from the folders as they are now.
    const QStringList tags = env.logTags().mid(startLines);
    QCOMPARE(tags.value(0), QString("START_START"));
    QCOMPARE(tags.last(), QString("START_DONE"));
    // GOTOINICAT appears only when the categories were actually deleted.
    QCOMPARE(tags.contains("GOTOINICAT"), index == 1 && answer == 1);
    const bool moved = answer == 1;
    QCOMPARE(tree.exists("AIRCRAFT/spitfire"), moved);
    MainForm& form = mainForm();
    // Five aircraft were already in AIRCRAFT; a restore adds spitfire, p51, lear and cub, so 5 + 4
    // = 9.
    QCOMPARE(form.PlanesLst[kLeft]->count(), moved ? 9 : 5);
    if (index == 1 && moved) {
        // After deletion only the FS Aircraft record remains, and the right column lists just that
        // one category.
        QCOMPARE(test::readCatFile(), catRecord("FS Aircraft", true, false));
        QCOMPARE(form.CatLst[kRight]->count(), 1);
        QCOMPARE(form.PrmLbl[kRight]->text(), "FS Aircraft (FS active)" + CRLF + "9 aircraft");
    } else {
        QCOMPARE(form.CatLst[kRight]->count(), 4);
    }
    // Start leaves CatSide at 1 after every answer.
    QCOMPARE(state().CatSide, 1);
}

// The notice names each kept aircraft with its category when the folder belongs to one, and
// otherwise with the folder name; the lines follow the order of the folder names.
void OptionsRestoreTest::leftInPlaceIsTold_data() {
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("told");
    const QString heading = "A folder of that name is already in the FS Aircraft folder," + CRLF +
                            "so these aircraft stay in their category:" + CRLF;
    QTest::newRow("a category's folder") << QStringList{"SKV03/b737"} << heading + "\"b737\" in \"Jets\"";
    QTest::newRow("a folder no category owns")
        << QStringList{"OLDSKVSTORE/c182"} << heading + "\"c182\" in the folder OLDSKVSTORE";
    // FS Aircraft (1) is FS active: its aircraft are in AIRCRAFT, not in SKV01.
    QTest::newRow("the FS active category's number")
        << QStringList{"SKV01/dc3"} << heading + "\"dc3\" in the folder SKV01";
    QTest::newRow("two categories") << QStringList{"SKV03/c182", "SKV02/b737"}
                                    << heading + "\"b737\" in \"Warbirds\"" + CRLF + "\"c182\" in \"Jets\"";
    // Four folders are kept but only two lines are shown, so the heading says "2 more".
    QTest::newRow("more than the box shows")
        << QStringList{"SKV02/b737", "SKV02/c182", "SKV03/b737", "OLDSKVSTORE/dc3"}
        << "A folder of that name is already in the FS Aircraft folder," + CRLF +
               "so these and 2 more aircraft stay in their category:" + CRLF + "\"dc3\" in the folder OLDSKVSTORE" +
               CRLF + "\"b737\" in \"Warbirds\"";
}

void OptionsRestoreTest::leftInPlaceIsTold() {
    QFETCH(QStringList, extra);
    QFETCH(QString, told);
    CategoriesStarted started(extra);
    const test::TestEnv& env = started.env;
    const test::FsTree& tree = started.tree;
    test::ScriptedUi& scripted = started.scripted;
    OptFrm dialog;
    dialog.Form_Load();
    dialog.AFBtn[1]->click();

    // The first message is the question; the second tells which folders were kept.
    QCOMPARE(scripted.messages.size(), 2);
    QCOMPARE(scripted.messages[1], (test::ScriptedUi::Message{"Skyvault - Restore FS Aircraft Folder",
                                                              told + CRLF + "No category was deleted." + CRLF +
                                                                  "Rename one of the two folders, then restore again.",
                                                              2, 0}));
    // The categories stay whole: Start lists all four again.
    QVERIFY(!env.logTags().contains("GOTOINICAT"));
    // Start lists all four categories again in the left column.
    QCOMPARE(mainForm().CatLst[kLeft]->count(), 4);
    for (const QString& folder : extra)
        QVERIFY(tree.exists(folder + "/aircraft.cfg"));
}

// Another program moves an aircraft folder into a storage folder just when the restore comes to remove it:
// the folder stays with it and with its label, and so does the category file; the user is told.
void OptionsRestoreTest::arrivalWhileRemovingStays() {
    // Two Ok answers: one for the question and one for the notice.
    CategoriesStarted started;
    const test::FsTree& tree = started.tree;
    test::ScriptedUi& scripted = started.scripted;
    scripted.answers = {1, 1};
    // The removals come in name order: OLDSKVSTORE, SKV02, SKV03, SKV04.
    fso().beforeNth(Fso::Op::DeleteFolder, 3,
                    [&] { QVERIFY(QDir().rename(tree.path("skvlower/mooney"), tree.path("SKV03/mooney"))); });

    // By name order the third removal is SKV03, so the mooney folder lands in SKV03 just before
    // SKV03 would be removed.
    OptFrm dialog;
    dialog.Form_Load();
    dialog.AFBtn[1]->click();

    // SKV03 is kept with the new arrival and its Jets label, while the other storage folders are
    // removed.
    QVERIFY(tree.exists("SKV03/mooney/aircraft.cfg"));
    QVERIFY(tree.exists("SKV03/Jets.SKV"));
    for (const char* gone : {"OLDSKVSTORE", "SKV02", "SKV04"})
        QVERIFY2(!tree.exists(gone), gone);
    // Because one folder stayed, the category file stays too.
    QVERIFY(QFile::exists(catFilePath()));
    QCOMPARE(scripted.messages.size(), 2);
    QCOMPARE(scripted.messages[1].prompt, "Something came into these storage folders while they were removed," + CRLF +
                                              "so they stay with what is in them, and so does the category file:" +
                                              CRLF + "\"Jets\" in the folder SKV03" + CRLF + CRLF +
                                              "Restore again to move their aircraft and delete the categories.");
}

QTEST_MAIN(OptionsRestoreTest)
#include "test_options_restore.moc"
