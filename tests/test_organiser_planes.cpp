/*
 * Qt Test cases, run without widgets, for reading a category folder's aircraft. readCatPlanes
 * walks the folder's sub-folders, reads the titles from each aircraft.cfg and returns one PlaneRec
 * per title with its folder path, a linked flag for folders of several titles, and a default flag.
 * planeLine turns a row into list text. Several cases drive aircraftReading, where keepReadings,
 * readCatPlanesAhead, stopThreads, forget and setOneByOne decide when an earlier reading of the
 * same folder may be reused. Faults are injected through fso().failNth, and code that may end the
 * program runs through runInChild.
 */
#include "app/Shared.h"
#include "organiser/AircraftReading.h"
#include "organiser/Planes.h"
#include "platform/Fso.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/Child.h"
#include "support/FsTree.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QTest>

using namespace skv;

namespace {

// Maps rows to their planeLine text in row order, without the sorting the form's list applies.
QStringList lines(const QVector<PlaneRec>& rows) {
    QStringList out;
    for (const PlaneRec& row : rows)
        out.append(planeLine(row));
    return out;
}

} // namespace

// Each private slot is one test case; a slot ending in _data feeds rows to the slot of the same
// name.
class OrganiserPlanesTest : public QObject {
    Q_OBJECT
private slots:
    void readsEveryTitleOfTheFolder();
    void skipsConverterAndFoldersWithoutCfg();
    void linkedFromTwoTitles_data();
    void linkedFromTwoTitles();
    void defaultMarkFollowsTheIdentifiedFolder_data();
    void defaultMarkFollowsTheIdentifiedFolder();
    void rereadSeesWhatChanged_data();
    void rereadSeesWhatChanged();
    void readingAheadHoldsOnlyForTheSameFolders_data();
    void readingAheadHoldsOnlyForTheSameFolders();
    void oneByOneReadMeetsTheFault();
    void manyTitlesAndLongPathsFitWhole();
    void lineText_data();
    void lineText();
    void missingFolderFails();
};

void OrganiserPlanesTest::readsEveryTitleOfTheFolder() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    state().DefPlanePath = tree.fsPath() + "AIRCRAFT/c182";
    const QVector<PlaneRec> rows = readCatPlanes(tree.fsPath() + "AIRCRAFT/");
    // Sub-folders in listing order (b737, c182, dc3), titles in file order.
    QCOMPARE(lines(rows), QStringList({"Boeing 737-400", "|> Cessna Skylane 182S [DEFAULT]", "Douglas DC-3 Silver (L)",
                                       "Douglas DC-3 Classic (L)", "Douglas DC-3 Cargo (L)"}));
    // All three dc3 titles share one path and are Linked; b737 has one title and is not.
    QCOMPARE(rows[2].Path, tree.fsPath() + "AIRCRAFT/dc3");
    QCOMPARE(rows[3].Path, rows[2].Path);
    QCOMPARE(rows[4].Path, rows[2].Path);
    QVERIFY(rows[2].Linked && rows[4].Linked && !rows[0].Linked);
    // Titles are kept at a fixed width of 50, so Sim is compared after rtrim.
    QCOMPARE(rows[1].Title.size(), 50);
    QCOMPARE(rtrim(rows[1].Sim), QString("c182"));
    QVERIFY(rows[1].IsDefault && !rows[0].IsDefault && !rows[2].IsDefault);
}

void OrganiserPlanesTest::skipsConverterAndFoldersWithoutCfg() {
    test::TestEnv env;
    test::FsTree tree;
    state().FsPath = tree.fsPath();
    // FSFSCONV is passed over while FsfsConv is read, so only that exact name is skipped.
    tree.addAircraft("SKV02/FSFSCONV", {{"Converter", "x"}});
    tree.addAircraft("SKV02/FsfsConv", {{"Look-alike", "y"}});
    // A folder with no aircraft.cfg, a cfg whose title is empty and a plain file at the top level
    // all give no row.
    tree.createFile("SKV02/textures/readme.txt", "no aircraft here");
    tree.createFile("SKV02/emptytitles/aircraft.cfg", "[fltsim.0]\r\ntitle=\r\nsim=z\r\n");
    tree.createFile("SKV02/Jets.SKV");
    QCOMPARE(lines(readCatPlanes(tree.path("SKV02/"))), QStringList{"Look-alike"});
}

// " (L)" appears only when the folder holds two or more titles.
void OrganiserPlanesTest::linkedFromTwoTitles_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one title") << QStringList{"Zlin Z-50"} << QStringList{"Zlin Z-50"};
    QTest::newRow("two titles") << QStringList{"Zlin Z-50", "Zlin Z-526"}
                                << QStringList{"Zlin Z-50 (L)", "Zlin Z-526 (L)"};
}

void OrganiserPlanesTest::linkedFromTwoTitles() {
    QFETCH(QStringList, titles);
    QFETCH(QStringList, lines);
    test::TestEnv env;
    test::FsTree tree;
    state().FsPath = tree.fsPath();
    QList<QPair<QString, QString>> aircraft;
    for (const QString& title : titles)
        aircraft.append({title, "zlin"});
    tree.addAircraft("SKV02/zlin", aircraft);
    // The QFETCH variable `lines` hides the helper, so the helper is reached as ::lines.
    QCOMPARE(::lines(readCatPlanes(tree.path("SKV02/"))), lines);
}

// The mark goes by the folder start-up identified; while none was ever identified, no line has it.
// A later run that fails keeps the folder an earlier one identified.
void OrganiserPlanesTest::defaultMarkFollowsTheIdentifiedFolder_data() {
    // lookAlike puts a second folder with c182's title beside it, named "C182", so the two paths
    // differ only in letter case.
    QTest::addColumn<QString>("defPlanePath");
    QTest::addColumn<bool>("unknown");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("lookAlike"); // a folder added beside c182 with its title, its name in other letter case
    QTest::newRow("identified") << "AIRCRAFT/c182" << false << 1 << "";
    QTest::newRow("never identified") << QString() << true << 0 << "";
    // DefPlaneUnknown is set but DefPlanePath still holds c182, and the mark stays.
    QTest::newRow("identified, a later run failed") << "AIRCRAFT/c182" << true << 1 << "";
    QTest::newRow("a folder of three titles") << "AIRCRAFT/dc3" << false << 3 << "";
    QTest::newRow("c182 identified, C182 beside it") << "AIRCRAFT/c182" << false << 1 << "C182";
    // With "C182" identified, only the look-alike folder is marked, not the lower-case c182.
    QTest::newRow("C182 identified, c182 beside it") << "AIRCRAFT/C182" << false << 1 << "C182";
}

void OrganiserPlanesTest::defaultMarkFollowsTheIdentifiedFolder() {
    QFETCH(QString, defPlanePath);
    QFETCH(bool, unknown);
    QFETCH(int, marked);
    QFETCH(QString, lookAlike);
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    if (!lookAlike.isEmpty())
        tree.addAircraft("AIRCRAFT/" + lookAlike, {{"Cessna Skylane 182S", "c182"}});
    state().FsPath = tree.fsPath();
    // An empty path leaves DefPlanePath empty, so no row's path can match it.
    state().DefPlanePath = defPlanePath.isEmpty() ? QString() : tree.fsPath() + defPlanePath;
    state().DefPlaneUnknown = unknown;
    int count = 0;
    for (const PlaneRec& row : readCatPlanes(tree.fsPath() + "AIRCRAFT/")) {
        // A row is default exactly when its path equals DefPlanePath, so a three-title folder
        // marks all three rows.
        QCOMPARE(row.IsDefault, row.Path == state().DefPlanePath);
        count += row.IsDefault ? 1 : 0;
        if (row.IsDefault)
            QVERIFY(row.Path.endsWith(defPlanePath));
    }
    QCOMPARE(count, marked);
}

// Two fills in a row may share one reading of the folder, but never past a change they could show.
void OrganiserPlanesTest::rereadSeesWhatChanged_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("startUpDone");
    QTest::addColumn<QStringList>("lines");
    const QStringList before{"Beech Baron", "Cessna Skylane"};
    // Only a title edited inside an existing folder may reuse the first reading, and only while
    // readings are kept.
    QTest::newRow("nothing changed") << QString() << false << before;
    QTest::newRow("a title edited while start-up keeps its reading") << "title" << false << before;
    QTest::newRow("a folder added") << "add" << false << QStringList{"Beech Baron", "Cessna Skylane", "Piper Cub"};
    QTest::newRow("a folder taken away") << "remove" << false << QStringList{"Cessna Skylane"};
    QTest::newRow("the default aircraft identified")
        << "default" << false << QStringList{"Beech Baron", "|> Cessna Skylane [DEFAULT]"};
    QTest::newRow("a title edited, start-up done")
        << "title" << true << QStringList{"Beech Baron", "Cessna Skylane II"};
}

void OrganiserPlanesTest::rereadSeesWhatChanged() {
    QFETCH(QString, change);
    QFETCH(bool, startUpDone);
    QFETCH(QStringList, lines);
    test::TestEnv env;
    // Readings are kept from before the first read, so the second read may reuse it.
    aircraftReading().keepReadings(true);
    test::FsTree tree;
    state().FsPath = tree.fsPath();
    state().DefPlanePath.clear();
    tree.addAircraft("SKV02/baron", {{"Beech Baron", "baron"}});
    tree.addAircraft("SKV02/c182", {{"Cessna Skylane", "c182"}});
    const QString folder = tree.path("SKV02/");
    QCOMPARE(::lines(readCatPlanes(folder)), (QStringList{"Beech Baron", "Cessna Skylane"}));
    if (change == "add")
        tree.addAircraft("SKV02/cub", {{"Piper Cub", "cub"}});
    else if (change == "remove")
        QVERIFY(QDir(tree.path("SKV02/baron")).removeRecursively());
    else if (change == "default")
        state().DefPlanePath = tree.path("SKV02/c182");
    else if (change == "title")
        tree.addAircraft("SKV02/c182", {{"Cessna Skylane II", "c182"}});
    // keepReadings(false) marks start-up as done and drops the kept reading, so the edited title
    // is read again.
    if (startUpDone)
        aircraftReading().keepReadings(false);
    QCOMPARE(::lines(readCatPlanes(folder)), lines);
}

// Start-up reads the FS active folder ahead; the fill takes that reading only while the folder has the
// same sub-folders and nothing has forgotten it.
void OrganiserPlanesTest::readingAheadHoldsOnlyForTheSameFolders_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("folders");
    const QStringList before{"Beech Baron", "Cessna Skylane"};
    const QStringList folders{"baron", "c182"};
    QTest::newRow("a title edited meanwhile: the reading ahead is taken") << "title" << before << folders;
    QTest::newRow("a folder added") << "add" << QStringList{"Beech Baron", "Cessna Skylane", "Piper Cub"}
                                    << QStringList{"baron", "c182", "cub"};
    QTest::newRow("a folder taken away") << "remove" << QStringList{"Cessna Skylane"} << QStringList{"c182"};
    QTest::newRow("a folder renamed") << "rename" << before << QStringList{"Baron", "c182"};
    QTest::newRow("a title edited, start-up done")
        << "title done" << QStringList{"Beech Baron", "Cessna Skylane II"} << folders;
    QTest::newRow("a title edited, the folder forgotten")
        << "title forget" << QStringList{"Beech Baron", "Cessna Skylane II"} << folders;
    QTest::newRow("another folder filled") << "other" << QStringList{"Piper Cub"} << QStringList{"cub"};
}

// Readings are kept before reading ahead, so the fill may take the reading made ahead.
void OrganiserPlanesTest::readingAheadHoldsOnlyForTheSameFolders() {
    QFETCH(QString, change);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, folders);
    test::TestEnv env;
    test::FsTree tree;
    state().FsPath = tree.fsPath();
    state().DefPlanePath.clear();
    // One hundred filler folders, x0 to x99 with titles "Zz 000" to "Zz 099", give the reading
    // ahead many files; the checks skip them by their "Zz" prefix.
    for (int i = 0; i < 100; ++i)
        tree.addAircraft(QStringLiteral("SKV02/x%1").arg(i),
                         {{QStringLiteral("Zz %1").arg(i, 3, 10, QChar('0')), "x"}});
    tree.addAircraft("SKV02/baron", {{"Beech Baron", "baron"}});
    tree.addAircraft("SKV02/c182", {{"Cessna Skylane", "c182"}});
    tree.addAircraft("SKV03/cub", {{"Piper Cub", "cub"}});
    aircraftReading().keepReadings(true);
    readCatPlanesAhead(tree.path("SKV02/"));
    // The reading ahead has read every file before anything changes.
    aircraftReading().stopThreads();
    if (change.startsWith("title"))
        tree.addAircraft("SKV02/c182", {{"Cessna Skylane II", "c182"}});
    else if (change == "add")
        tree.addAircraft("SKV02/cub", {{"Piper Cub", "cub"}});
    else if (change == "remove")
        QVERIFY(QDir(tree.path("SKV02/baron")).removeRecursively());
    else if (change == "rename")
        QVERIFY(QDir(tree.path("SKV02")).rename("baron", "Baron"));
    if (change.endsWith("done"))
        aircraftReading().keepReadings(false);
    if (change.endsWith("forget"))
        aircraftReading().forget(tree.path("SKV02/c182"));
    // "other" fills SKV03, which was never read ahead.
    const QString folder = tree.path(change == "other" ? "SKV03/" : "SKV02/");
    QStringList shown;
    QStringList paths;
    for (const PlaneRec& row : readCatPlanes(folder)) {
        if (row.Title.startsWith("Zz"))
            continue;
        shown.append(planeLine(row));
        paths.append(row.Path);
    }
    QCOMPARE(shown, lines);
    QStringList expectedPaths;
    for (const QString& name : folders)
        expectedPaths.append(folder + name);
    // Paths are compared too, since a renamed folder shows the same titles under a new path.
    QCOMPARE(paths, expectedPaths);
}

// With the one-by-one read a test chose, nothing is read ahead: a read fault comes at the fill's own read.
void OrganiserPlanesTest::oneByOneReadMeetsTheFault() {
    test::TestEnv env;
    test::FsTree tree;
    state().FsPath = tree.fsPath();
    for (int i = 0; i < 40; ++i)
        tree.addAircraft(QStringLiteral("SKV02/x%1").arg(i), {{QStringLiteral("Zz %1").arg(i), "x"}});
    aircraftReading().setOneByOne(true);
    aircraftReading().keepReadings(true);
    readCatPlanesAhead(tree.path("SKV02/"));
    // With one-by-one reading, the first read after this call fails, and that read belongs to the
    // fill inside the child.
    fso().failNth(Fso::Op::Read, 1);
    const test::ChildResult child = test::runInChild([&] { readCatPlanes(tree.path("SKV02/")); });
    // Faults are cleared right after the child, so later reads in this process are not affected.
    fso().clearFaults();
    // The fill does not return, and its first box starts with "GetPlaneNameErr : ".
    QVERIFY(!child.returned);
    QVERIFY(!child.standardBoxes.isEmpty() && child.standardBoxes[0].startsWith("GetPlaneNameErr : "));
}

// Twelve titles in one folder and a path of more than 200 characters come back whole, while a
// 60-character title and a 55-character sim are cut to 50.
void OrganiserPlanesTest::manyTitlesAndLongPathsFitWhole() {
    test::TestEnv env;
    test::FsTree tree;
    state().FsPath = tree.fsPath();
    QList<QPair<QString, QString>> liveries;
    for (int i = 1; i <= 12; ++i)
        liveries.append({QStringLiteral("Livery %1").arg(i, 2, 10, QLatin1Char('0')), "sim"});
    const QString deep = "SKV03/" + QString(120, 'd') + "/" + QString(120, 'e');
    tree.addAircraft(deep, liveries);
    tree.addAircraft("SKV03/long", {{QString(60, 'T'), QString(55, 's')}});
    const QVector<PlaneRec> rows = readCatPlanes(tree.path("SKV03/" + QString(120, 'd') + "/"));
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows[11].Path, tree.path(deep));
    QVERIFY(rows[11].Path.size() > 200);

    const QVector<PlaneRec> cut = readCatPlanes(tree.path("SKV03/"));
    QCOMPARE(cut.size(), 1);
    QCOMPARE(cut[0].Title, QString(50, 'T'));
    QCOMPARE(cut[0].Sim, QString(50, 's'));
}

// " (L)" follows the title when linked, and a default row gets "|> " before and " [DEFAULT]"
// after, with "(L)" ahead of "[DEFAULT]".
void OrganiserPlanesTest::lineText_data() {
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << false << false << "Piper Cub";
    QTest::newRow("linked") << true << false << "Piper Cub (L)";
    QTest::newRow("default") << false << true << "|> Piper Cub [DEFAULT]";
    QTest::newRow("default, linked") << true << true << "|> Piper Cub (L) [DEFAULT]";
}

void OrganiserPlanesTest::lineText() {
    QFETCH(bool, linked);
    QFETCH(bool, isDefault);
    QFETCH(QString, line);
    // The braced PlaneRec lists Title, Sim, Path, Linked and IsDefault in that order.
    QCOMPARE(planeLine({fixedText("Piper Cub", 50), fixedText("cub", 50), "/fs/AIRCRAFT/cub", linked, isDefault}),
             line);
}

void OrganiserPlanesTest::missingFolderFails() {
    test::TestEnv env;
    test::FsTree tree;
    state().FsPath = tree.fsPath();
    // A folder that does not exist throws SkvError instead of giving an empty list.
    QVERIFY_THROWS_EXCEPTION(SkvError, readCatPlanes(tree.path("SKV09/")));
}

// No window is built, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(OrganiserPlanesTest)
#include "test_organiser_planes.moc"
