/*
 * Exercises the category file and the category folder helpers. The file is a run of 34-byte
 * records: a 30-byte blank-padded name followed by four more bytes. Records are numbered from 1,
 * so record n starts at (n - 1) * 34, and CatTable is indexed by record number. Tests write the
 * file with writeCatFile, call the organiser functions and read it back. Calls that end the
 * program on an error (IniCat, AddCat, WriteCat) run through runInChild, so the exit code and
 * message boxes can be checked.
 */
#include "app/Shared.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/CatFixture.h"
#include "support/Child.h"
#include "support/FsTree.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTest>

using namespace skv;
using skv::test::catRecord;
using skv::test::readCatFile;
using skv::test::writeCatFile;

namespace {

// Records named C1, C2 ... with the given ones deleted; record 1 is FS active.
QByteArray catFile(int count, const QList<int>& deleted) {
    // Builds count records back to back, named "C" plus the record number, so record 2 at offset
    // 34 reads "C2".
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += catRecord("C" + QByteArray::number(i), i == 1, deleted.contains(i));
    return bytes;
}

} // namespace

class OrganiserCatFileTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesRecordOneAndLabel();
    void firstStartWithoutAircraftFolderEnds();
    void recordLayout_data();
    void recordLayout();
    void addCatReusesLowestDeletedRecord_data();
    void addCatReusesLowestDeletedRecord();
    void writeCatRewritesOneRecord();
    void damagedFileIsRefused_data();
    void damagedFileIsRefused();
    void categoryFolderRule();
    void folderHelpers();
    void folderHelpersPassFailuresOn();
};

void OrganiserCatFileTest::firstStartWritesRecordOneAndLabel() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    IniCat();
    // 11 name characters plus 19 blanks fill the 30-byte name, and four bytes follow: 34 in all, a
    // single record.
    QCOMPARE(readCatFile(), QByteArray("FS Aircraft") + QByteArray(19, ' ') + QByteArray("\xFF\xFF\x00\x00", 4));
    QVERIFY(tree.exists("AIRCRAFT/FS Aircraft.SKV"));
    // The label file is created empty.
    QCOMPARE(tree.read("AIRCRAFT/FS Aircraft.SKV"), QByteArray());
    QCOMPARE(env.logTags(), QStringList({"IniCat_START", "IniCat_DONE"}));
    // One record gives a table of two, because the table is indexed by record number from 1.
    QCOMPARE(state().CatTable.size(), 2);
    QCOMPARE(rtrim(state().CatTable[1].Name), QString("FS Aircraft"));
    QVERIFY(state().CatTable[1].Active && !state().CatTable[1].Deleted);
}

void OrganiserCatFileTest::firstStartWithoutAircraftFolderEnds() {
    test::TestEnv env;
    test::FsTree tree;
    state().FsPath = tree.fsPath();
    // No makeStandard here, so there is no aircraft folder; IniCat then shows one box and ends the
    // process with code 1, so it runs in a child.
    const test::ChildResult child = test::runInChild([] { IniCat(); });
    QVERIFY(!child.returned);
    QCOMPARE(child.exitCode, 1);
    QCOMPARE(child.standardBoxes.size(), 1);
    QVERIFY2(child.standardBoxes[0].startsWith("IniCatErr : Path not found"), qPrintable(child.standardBoxes[0]));
    // The category file was written before the label failed; the next start does not run IniCat again.
    QCOMPARE(readCatFile().size(), 34);
}

// Rows cover truncation to 30 characters, one byte per character in Windows-1252, and blanks
// trimmed from the end of the listed text only; the active row's listed text gains "|> " and " [FS
// ACTIVE]".
void OrganiserCatFileTest::recordLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("listed");
    QTest::newRow("35 characters keep 30")
        << "Historic aircraft of the early days" << false << false
        << catRecord("Historic aircraft of the early", false, false) << "Historic aircraft of the early";
    QTest::newRow("Windows-1252, one byte each")
        << QString::fromUtf8("Café € jets") << true << false << catRecord("Caf\xE9 \x80 jets", true, false)
        << QString::fromUtf8("|> Café € jets [FS ACTIVE]");
    QTest::newRow("leading blanks stay, trailing go")
        << "  Gliders   " << false << true << catRecord("  Gliders", false, true) << "  Gliders";
}

void OrganiserCatFileTest::recordLayout() {
    QFETCH(QString, name);
    QFETCH(bool, active);
    QFETCH(bool, deleted);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, listed);
    const QByteArray encoded = encodeCatRec({name, active, deleted});
    QCOMPARE(encoded, bytes);
    const CatRec decoded = decodeCatRec(encoded);
    // Decoding keeps the padding: the name is 30 characters whatever was encoded.
    QCOMPARE(decoded.Name.size(), 30);
    QCOMPARE(decoded.Active, active);
    QCOMPARE(decoded.Deleted, deleted);
    QCOMPARE(catLineText(decoded), listed);
}

// Each row lists the numbers AddCat must return in turn. With five records and 2 and 5 deleted,
// the first add reuses 2, the next 5, and the third, with no deleted record left, appends 6.
void OrganiserCatFileTest::addCatReusesLowestDeletedRecord_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("deleted");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("record 2 of 3 deleted") << 3 << QList<int>{2} << QList<int>{2, 4};
    QTest::newRow("records 2 and 5 deleted") << 5 << QList<int>{5, 2} << QList<int>{2, 5, 6};
    QTest::newRow("none deleted") << 1 << QList<int>{} << QList<int>{2, 3};
}

void OrganiserCatFileTest::addCatReusesLowestDeletedRecord() {
    QFETCH(int, count);
    QFETCH(QList<int>, deleted);
    QFETCH(QList<int>, numbers);
    test::TestEnv env;
    writeCatFile(catFile(count, deleted));
    for (int number : numbers) {
        const QString name = QStringLiteral("New %1").arg(number);
        QCOMPARE(AddCat(name), number);
        const QByteArray bytes = readCatFile();
        // The new record is written in place at offset (number - 1) * 34, neither active nor
        // deleted.
        QCOMPARE(bytes.mid((number - 1) * 34, 34), catRecord(name.toLatin1(), false, false));
    }
    // The file grows only on append: 5 records with adds 2, 5, 6 end at 6 * 34 = 204 bytes; 3
    // records with adds 2, 4 end at 136.
    QCOMPARE(readCatFile().size(), qMax(count, numbers.last()) * 34);
    // Record 1 keeps its active flag through every add.
    QCOMPARE(readCatFile().left(34), catRecord("C1", true, false));
}

void OrganiserCatFileTest::writeCatRewritesOneRecord() {
    test::TestEnv env;
    writeCatFile(catFile(3, {}));
    // Only record 2 is rewritten; records 1 and 3 keep their bytes.
    WriteCat(2, {fixedText("Renamed", 30), true, false});
    QCOMPARE(readCatFile(),
             catRecord("C1", true, false) + catRecord("Renamed", true, false) + catRecord("C3", false, false));

    // Set before the child runs, so the child's WriteCat meets the failing write.
    fso().failNth(Fso::Op::Write, 1);
    // A failed write ends the process with one box that joins the function's tag and the failure
    // text.
    const test::ChildResult child = test::runInChild([] { WriteCat(3, {fixedText("X", 30), false, true}); });
    QCOMPARE(child.standardBoxes, QStringList{"WriteCatErr : Permission denied"});
    QCOMPARE(child.exitCode, 1);
}

// Each size is zero or not a whole number of 34-byte records.
void OrganiserCatFileTest::damagedFileIsRefused_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("17 bytes") << 17;
    QTest::newRow("one and a half records") << 51;
    QTest::newRow("a record and one byte") << 35;
}

void OrganiserCatFileTest::damagedFileIsRefused() {
    QFETCH(int, size);
    test::TestEnv env;
    writeCatFile(catFile(2, {}).left(size));
    // Reading a file of such a length throws; AddCat then ends the child with a GetCatListErr box
    // and leaves the file's size unchanged.
    QVERIFY_THROWS_EXCEPTION(SkvError, readCategoryFile());
    const test::ChildResult child = test::runInChild([] { AddCat("Jets"); });
    QCOMPARE(child.exitCode, 1);
    QCOMPARE(child.standardBoxes.size(), 1);
    QVERIFY(child.standardBoxes[0].startsWith("GetCatListErr : "));
    QCOMPARE(readCatFile().size(), size);
}

void OrganiserCatFileTest::categoryFolderRule() {
    test::TestEnv env;
    state().FsPath = "/fs/";
    // Numbers are padded to at least two digits: 7 gives SKV07, 100 stays SKV100.
    QCOMPARE(storageFolder(1), QString("/fs/SKV01"));
    QCOMPARE(storageFolder(7), QString("/fs/SKV07"));
    QCOMPARE(storageFolder(100), QString("/fs/SKV100"));
    // Slot 0 holds a blank record; record 1 is not active, record 2 is.
    state().CatTable = {CatRec(), {"A", false, false}, {"B", true, false}};
    // An inactive category maps to its numbered folder and the active one to AIRCRAFT; record 3
    // lies past the table and throws.
    QCOMPARE(catFolder(1), QString("/fs/SKV01"));
    QCOMPARE(catFolder(2), QString("/fs/AIRCRAFT"));
    QVERIFY_THROWS_EXCEPTION(SkvError, catFolder(3));
}

void OrganiserCatFileTest::folderHelpers() {
    test::TestEnv env;
    test::FsTree tree;
    state().FsPath = tree.fsPath();
    CreateCatFolder(3);
    QVERIFY(tree.exists("SKV03"));
    tree.createFile("SKV03/Jets.SKV");
    tree.createFile("SKV03/notes.txt", "x");
    // Files do not count: a folder with only files is empty, and one with a subfolder is not.
    QVERIFY(IsFolderEmpty(tree.path("SKV03")));
    tree.createDir("SKV03/empty");
    QVERIFY(!IsFolderEmpty(tree.path("SKV03")));

    tree.createFile("Aircraft/b737/aircraft.cfg", "[fltsim.0]");
    tree.createDir("SKVTRASH");
    // A target ending in a slash receives the folder inside it under its own name; the next call,
    // without a slash, renames the folder to the target.
    RelocateFolder(tree.path("AIRCRAFT/b737"), tree.path("SKVTRASH/"));
    QVERIFY(tree.exists("SKVTRASH/b737/aircraft.cfg"));
    RelocateFolder(tree.path("AIRCRAFT"), tree.path("tmp1"));
    QVERIFY(tree.exists("tmp1") && !tree.exists("Aircraft"));

    RemoveFolder(tree.path("SKV03"));
    QVERIFY(!tree.exists("SKV03"));
}

void OrganiserCatFileTest::folderHelpersPassFailuresOn() {
    test::TestEnv env;
    test::FsTree tree;
    state().FsPath = tree.fsPath();
    tree.createDir("SKV04");
    // Each helper throws SkvError instead of carrying on: creating a folder that exists, testing
    // or removing one that does not, or relocating onto an existing folder, which leaves the
    // source in place.
    QVERIFY_THROWS_EXCEPTION(SkvError, CreateCatFolder(4));
    QVERIFY_THROWS_EXCEPTION(SkvError, IsFolderEmpty(tree.path("SKV05")));
    QVERIFY_THROWS_EXCEPTION(SkvError, RemoveFolder(tree.path("SKV05")));
    tree.createDir("tmp1");
    QVERIFY_THROWS_EXCEPTION(SkvError, RelocateFolder(tree.path("SKV04"), tree.path("tmp1")));
    QVERIFY(tree.exists("SKV04"));
}

QTEST_GUILESS_MAIN(OrganiserCatFileTest)
#include "test_organiser_catfile.moc"
