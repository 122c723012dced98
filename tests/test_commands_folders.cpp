// The folder work of the commands, without any window: checks, acts and their failures.
#include "app/Shared.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/CatSwap.h"
#include "organiser/FolderCommands.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/CatFixture.h"
#include "test_commands_fixture.h"

#include <QTest>

using namespace skv;

namespace {

// The standard tree with Warbirds (2, SKV02 holding a spitfire) and Jets (3, SKV03 empty).
struct Categories : test::Organiser {
    Categories() {
        addCategory("Warbirds");
        tree.addAircraft("SKV02/spitfire", {{"Supermarine Spitfire", "spit"}});
        addCategory("Jets");
        state().CatTable = ReadCatFile();
    }

    PlaneRec row(const QString& relative, bool isDefault = false) const {
        PlaneRec plane;
        plane.Path = tree.path(relative);
        plane.IsDefault = isDefault;
        return plane;
    }
};

} // namespace

class FolderCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void moveIntoUnlessThere_data();
    void moveIntoUnlessThere();
    void deleteObstacle_data();
    void deleteObstacle();
    void deleteOfMissingFolderMarksRecordOnly();
    void transferStopsAtDefaultAircraft();
    void trashRoundTrip();
    void readTrashGivesRowPerTitle();
    void actsLetFailuresPass_data();
    void actsLetFailuresPass();
    void folderNamesEndingInBlankAreKept();
};

void FolderCommandsTest::moveIntoUnlessThere_data() {
    QTest::addColumn<QString>("already"); // what stands in SKV03 first ("" nothing)
    QTest::addColumn<bool>("moved");
    QTest::newRow("free") << "" << true;
    QTest::newRow("a folder of that name") << "b737" << false;
    QTest::newRow("a folder of that name in other letter case") << "B737" << false;
    QTest::newRow("another folder only") << "a320" << true;
}

void FolderCommandsTest::moveIntoUnlessThere() {
    QFETCH(QString, already);
    QFETCH(bool, moved);
    Categories organiser;
    if (!already.isEmpty())
        organiser.tree.createDir("SKV03/" + already);
    QCOMPARE(skv::moveIntoUnlessThere(organiser.tree.path("AIRCRAFT/b737"), organiser.tree.path("SKV03")), moved);
    QCOMPARE(organiser.tree.exists("AIRCRAFT/b737"), !moved);
    QCOMPARE(organiser.tree.exists("SKV03/b737"), moved || already == "b737");
}

void FolderCommandsTest::deleteObstacle_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<Obstacle>("obstacle");
    QTest::newRow("FS active") << 1 << "" << Obstacle::FsActive;
    QTest::newRow("holds an aircraft") << 2 << "" << Obstacle::NotEmpty;
    QTest::newRow("holds an empty sub-folder") << 3 << "dir SKV03/empty" << Obstacle::NotEmpty;
    QTest::newRow("files only") << 3 << "file SKV03/readme.txt" << Obstacle::Clear;
    QTest::newRow("storage folder missing") << 3 << "remove SKV03" << Obstacle::Clear;
}

void FolderCommandsTest::deleteObstacle() {
    QFETCH(int, number);
    QFETCH(QString, prepare);
    QFETCH(Obstacle, obstacle);
    Categories organiser;
    organiser.prepare(prepare);
    QCOMPARE(skv::deleteObstacle(number), obstacle);
}

void FolderCommandsTest::deleteOfMissingFolderMarksRecordOnly() {
    Categories organiser;
    QDir(organiser.tree.path("SKV03")).removeRecursively();
    const QStringList before = organiser.snapshot();
    deleteCategory(3);
    QCOMPARE(organiser.snapshot(), before);
    QCOMPARE(test::readCatFile().mid(2 * 34, 34), test::catRecord("Jets", false, true));
}

// Rows before the default aircraft's go, the ones after it stay; a name already there is passed over.
void FolderCommandsTest::transferStopsAtDefaultAircraft() {
    Categories organiser;
    organiser.tree.createDir("SKV03/dc3");
    const QVector<PlaneRec> rows{organiser.row("AIRCRAFT/b737"), organiser.row("AIRCRAFT/dc3"),
                                 organiser.row("AIRCRAFT/c182", true), organiser.row("SKV02/spitfire")};
    QCOMPARE(transferPlanes(rows, 3), 2);
    QVERIFY(organiser.tree.exists("SKV03/b737") && !organiser.tree.exists("AIRCRAFT/b737"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/dc3"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/c182") && organiser.tree.exists("SKV02/spitfire"));

    // Into the FS active category, AIRCRAFT receives them.
    QCOMPARE(transferPlanes({organiser.row("SKV02/spitfire")}, 1), -1);
    QVERIFY(organiser.tree.exists("AIRCRAFT/spitfire"));
}

void FolderCommandsTest::trashRoundTrip() {
    Categories organiser;
    organiser.tree.createDir("SKVTRASH/dc3");
    sendToTrash({organiser.tree.path("AIRCRAFT/b737"), organiser.tree.path("AIRCRAFT/dc3")});
    QVERIFY(organiser.tree.exists("SKVTRASH/b737") && !organiser.tree.exists("AIRCRAFT/b737"));
    QVERIFY(organiser.tree.exists("AIRCRAFT/dc3")); // its name was taken in the trash

    QDir(organiser.tree.path("SKVTRASH")).removeRecursively();
    sendToTrash({organiser.tree.path("SKV02/spitfire")}); // the trash is made again
    restoreFromTrash({organiser.tree.path("SKVTRASH/spitfire")}, 3);
    QVERIFY(organiser.tree.exists("SKV03/spitfire") && !organiser.tree.exists("SKVTRASH/spitfire"));
    QVERIFY(organiser.tree.exists("SKVTRASH"));
}

void FolderCommandsTest::readTrashGivesRowPerTitle() {
    Categories organiser;
    QCOMPARE(readTrash().folders, 0);
    organiser.tree.addAircraft("SKVTRASH/spad", {{"Spad XIII", "spad"}});
    organiser.tree.addAircraft("SKVTRASH/zlin", {{"Zlin 1", "z"}, {"Zlin 2", "z"}});
    organiser.tree.createDir("SKVTRASH/bare");
    const TrashListing listing = readTrash();
    QCOMPARE(listing.folders, 3);
    QCOMPARE(listing.rows, 3);
    QCOMPARE(listing.table.size(), 5 * 3 + 1);
    QStringList seen;
    for (int i = 0; i < listing.rows; ++i)
        seen.append(rtrim(listing.table[i].Title) + (listing.table[i].Linked ? " (L)" : "") + " @" +
                    lastName(listing.table[i].Path));
    QCOMPARE(seen, QStringList({"Spad XIII @spad", "Zlin 1 (L) @zlin", "Zlin 2 (L) @zlin"}));
    QVERIFY(listing.table[3].Path.isEmpty());
}

void FolderCommandsTest::actsLetFailuresPass_data() {
    QTest::addColumn<QString>("act");
    QTest::addColumn<Fso::Op>("failing");
    QTest::addColumn<int>("nth");
    QTest::addColumn<QString>("stays"); // a folder the failure leaves where it was
    QTest::newRow("create") << "create" << Fso::Op::CreateFolder << 1 << "";
    QTest::newRow("delete") << "delete" << Fso::Op::DeleteFolder << 1 << "SKV03";
    QTest::newRow("transfer") << "transfer" << Fso::Op::MoveFolder << 1 << "AIRCRAFT/b737";
    QTest::newRow("send to trash, making the trash") << "send" << Fso::Op::CreateFolder << 1 << "AIRCRAFT/b737";
    QTest::newRow("send to trash, the move") << "send" << Fso::Op::MoveFolder << 1 << "AIRCRAFT/b737";
    QTest::newRow("restore") << "restore" << Fso::Op::MoveFolder << 1 << "SKV02/spitfire";
    // The record is the first write, the label file the second.
    QTest::newRow("rename, the label file") << "rename" << Fso::Op::Write << 2 << "SKV03";
}

void FolderCommandsTest::actsLetFailuresPass() {
    QFETCH(QString, act);
    QFETCH(Fso::Op, failing);
    QFETCH(int, nth);
    QFETCH(QString, stays);
    Categories organiser;
    fso().failNth(failing, nth);
    const auto run = [&] {
        if (act == "create")
            createCategory("Props");
        else if (act == "delete")
            deleteCategory(3);
        else if (act == "transfer")
            transferPlanes({organiser.row("AIRCRAFT/b737")}, 3);
        else if (act == "send")
            sendToTrash({organiser.tree.path("AIRCRAFT/b737")});
        else if (act == "restore")
            restoreFromTrash({organiser.tree.path("SKV02/spitfire")}, 3);
        else if (act == "rename")
            renameCategory(3, "Fighters");
    };
    QVERIFY_THROWS_EXCEPTION(SkvError, run());
    if (!stays.isEmpty())
        QVERIFY(organiser.tree.exists(stays));
}

// A folder name may end in a blank: such folders move as they are, never under the trimmed name.
void FolderCommandsTest::folderNamesEndingInBlankAreKept() {
    Categories organiser;
    organiser.tree.addAircraft("AIRCRAFT/zlin ", {{"Zlin Z-50", "z"}});
    organiser.tree.addAircraft("AIRCRAFT/zlin", {{"Zlin Z-50 plain", "z"}});
    transferPlanes({organiser.row("AIRCRAFT/zlin ")}, 3);
    QVERIFY(organiser.tree.exists("SKV03/zlin ") && organiser.tree.exists("AIRCRAFT/zlin"));
    sendToTrash({organiser.tree.path("SKV03/zlin ")});
    QVERIFY(organiser.tree.exists("SKVTRASH/zlin ") && !organiser.tree.exists("SKVTRASH/zlin"));
    restoreFromTrash({organiser.tree.path("SKVTRASH/zlin ")}, 2);
    QVERIFY(organiser.tree.exists("SKV02/zlin "));

    // The default aircraft's folder is carried along by the swap under its own name.
    QDir().rename(organiser.tree.path("AIRCRAFT/c182"), organiser.tree.path("AIRCRAFT/c182 "));
    state().DefPlanePath = organiser.tree.path("AIRCRAFT/c182 ");
    QCOMPARE(FsActiveObstacle(3), QString());
    QCOMPARE(SwapFsActive(3).reason, QString());
    QVERIFY(organiser.tree.exists("AIRCRAFT/c182 ") && organiser.tree.exists("SKV01/zlin"));
}

QTEST_MAIN(FolderCommandsTest)
#include "test_commands_folders.moc"
