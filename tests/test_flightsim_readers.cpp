/*
 * Checks the aircraft and flight readers against files built in a scratch tree. GetPlaneName turns
 * an aircraft folder's config into paired title and sim lists, and GetFlyTitle pulls the title out
 * of a flight file. Each test makes a TestEnv and an FsTree first, writes the files it needs, then
 * calls the reader on the tree's path. Failures that end the program run through runInChild, which
 * reports the exit code and the texts of the standard boxes shown. fso().failNth makes the nth
 * file operation of a kind fail.
 */
#include "app/Shared.h"
#include "flightsim/Readers.h"
#include "platform/Fso.h"
#include "support/Child.h"
#include "support/FsTree.h"
#include "support/TestEnv.h"

#include <QTest>

#include <sys/stat.h>

using namespace skv;

// Each data-driven slot pairs with a _data slot that QTest runs first to fill the rows its QFETCH
// calls read.
class ReadersTest : public QObject {
    Q_OBJECT
private slots:
    void planeNames_data();
    void planeNames();
    void unreadableAircraftCfgEndsTheProgram();
    void pipeNamedAircraftCfgEndsTheProgram();
    void flyTitle_data();
    void flyTitle();
    void flyTitleFailuresEndTheProgram_data();
    void flyTitleFailuresEndTheProgram();
};

void ReadersTest::planeNames_data() {
    // fileName is the name the config gets in the aircraft folder, or empty for no file at all;
    // titles and sims are the expected lists, one pair per aircraft at the same index.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("sims");

    // The rows mix the case of the file name, so the reader must find the config whatever its
    // case.
    const QString name = "Aircraft.cfg";
    // The section with an empty title is dropped together with its sim, so the lists stay paired:
    // Alpha with a1 and Beta with b1.
    QTest::newRow("three sections, one with an empty title")
        << "aircraft.cfg"
        << QByteArray("[fltsim.0]\r\ntitle=Alpha\r\nsim=a1\r\n\r\n[fltsim.1]\r\ntitle=\r\nsim=x\r\n\r\n"
                      "[fltsim.2]\r\nTitle=Beta\r\nSim=b1\r\n")
        << QStringList{"Alpha", "Beta"} << QStringList{"a1", "b1"};
    QTest::newRow("keys in any case, values keep theirs")
        << "AIRCRAFT.CFG" << QByteArray("[FltSim.0]\r\ntItLe=mIxEd Case\r\nsIm=SimName\r\n")
        << QStringList{"mIxEd Case"} << QStringList{"SimName"};
    QTest::newRow("blanks around a value are kept")
        << name << QByteArray("[FLTSIM.0]\r\ntitle= Spaced Out \r\nsim= s \r\n") << QStringList{" Spaced Out "}
        << QStringList{" s "};
    QTest::newRow("line feeds only") << name << QByteArray("[FLTSIM.0]\ntitle=A\nsim=a\n\n[FLTSIM.1]\ntitle=B\nsim=b\n")
                                     << QStringList{"A", "B"} << QStringList{"a", "b"};
    QTest::newRow("CRLF and LF mixed") << name
                                       << QByteArray("[FLTSIM.0]\ntitle=A\r\nsim=a\n[FLTSIM.1]\r\ntitle=B\nsim=b\r\n")
                                       << QStringList{"A", "B"} << QStringList{"a", "b"};
    QTest::newRow("no line end after the last value")
        << name << QByteArray("[FLTSIM.0]\r\ntitle=Last\r\nsim=x1") << QStringList{"Last"} << QStringList{"x1"};
    // A titled section without a sim still yields a pair, with an empty sim, so both lists keep
    // the same length.
    QTest::newRow("titled section without sim")
        << name << QByteArray("[FLTSIM.0]\r\ntitle=NoSim\r\n\r\n[FLTSIM.1]\r\ntitle=B\r\nsim=b\r\n")
        << QStringList{"NoSim", "B"} << QStringList{"", "b"};
    QTest::newRow("section without title describes no aircraft")
        << name << QByteArray("[FLTSIM.0]\r\nsim=x\r\n\r\n[FLTSIM.1]\r\ntitle=B\r\nsim=b\r\n") << QStringList{"B"}
        << QStringList{"b"};
    QTest::newRow("empty title without sim")
        << name << QByteArray("[FLTSIM.0]\r\ntitle=\r\n") << QStringList{} << QStringList{};
    // Only fltsim headers start a new aircraft: the title under [GENERAL] is read as part of the
    // last fltsim section.
    QTest::newRow("other sections after the last one belong to it")
        << name << QByteArray("[FLTSIM.0]\r\nsim=a\r\n\r\n[GENERAL]\r\ntitle=From General\r\n")
        << QStringList{"From General"} << QStringList{"a"};
    // Bytes above 0x7F are read as Windows-1252, so the expected title holds the matching Unicode
    // characters.
    QTest::newRow("Windows-1252 text") << name << QByteArray("[FLTSIM.0]\r\ntitle=Caf\xE9 \x80\r\nsim=s\r\n")
                                       << QStringList{QString::fromUtf8("Café €")} << QStringList{"s"};
    QTest::newRow("text before the first header is ignored")
        << name << QByteArray("title=Stray\r\nsim=z\r\n") << QStringList{} << QStringList{};
    QTest::newRow("no aircraft.cfg") << QString() << QByteArray() << QStringList{} << QStringList{};
    QTest::newRow("blanks before and after '='")
        << name << QByteArray("[fltsim.0]\r\ntitle = Jodel DR-1050\r\nsim = jodel \r\n") << QStringList{"Jodel DR-1050"}
        << QStringList{"jodel "};
    QTest::newRow("tabs before '='") << name << QByteArray("[FLTSIM.0]\r\n  TITLE\t\t=\tTabbed\r\nSim\t=x\r\n")
                                     << QStringList{"Tabbed"} << QStringList{"x"};
    // The exact key title= wins over title = with blanks, even when it comes later in the section.
    QTest::newRow("the key as written comes first")
        << name << QByteArray("[FLTSIM.0]\r\ntitle = Spaced\r\nsim = s\r\ntitle=Written\r\nsim=w\r\n")
        << QStringList{"Written"} << QStringList{"w"};
    QTest::newRow("a longer key with blanks is no title")
        << name << QByteArray("[FLTSIM.0]\r\nsubtitle = X\r\nsim=x\r\n") << QStringList{} << QStringList{};
    // A value runs from the first '=' to the line end; an '=' or '[' inside it neither splits it
    // nor starts a header.
    QTest::newRow("'=' and '[' in values before the keys")
        << name << QByteArray("[FLTSIM.0]\r\nsim=a=b[c\r\ntitle=T=1 [x]\r\n") << QStringList{"T=1 [x]"}
        << QStringList{"a=b[c"};
    QTest::newRow("a header cut short at the end")
        << name << QByteArray("[FLTSIM.0]\r\ntitle=A\r\nsim=a\r\n[FLTSI") << QStringList{"A"} << QStringList{"a"};
    // FLTSIM.0 has no title, so it adds nothing; the spaced title in FLTSIM.1 must not be taken
    // for it.
    QTest::newRow("spaced title of one section, not the next one's")
        << name << QByteArray("[FLTSIM.0]\r\nsim=a\r\n[FLTSIM.1]\r\ntitle = B\r\nsim=b\r\n") << QStringList{"B"}
        << QStringList{"b"};
}

void ReadersTest::planeNames() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, cfg);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, sims);
    test::TestEnv env;
    test::FsTree tree;
    tree.createDir("AIRCRAFT/plane");
    // An empty fileName leaves the plane folder empty, which tests the reader with no config
    // present.
    if (!fileName.isEmpty())
        tree.createFile("AIRCRAFT/plane/" + fileName, cfg);

    // The lists are replaced, whatever they held.
    QStringList gotTitles{"stale", "x"};
    QStringList gotSims{"stale"};
    GetPlaneName(tree.path("AIRCRAFT/plane"), gotTitles, gotSims);
    // The expected lists carry one extra empty entry after the last pair, also when no aircraft
    // was found.
    QCOMPARE(gotTitles, titles + QStringList{QString()});
    QCOMPARE(gotSims, sims + QStringList{QString()});
}

void ReadersTest::unreadableAircraftCfgEndsTheProgram() {
    test::TestEnv env;
    test::FsTree tree;
    tree.addAircraft("AIRCRAFT/plane", {{"A", "a"}});
    // Runs in a child process because the read failure ends the program with exit code 1.
    const auto result = test::runInChild([&] {
        // The first read is made to fail, so the valid config written above is never read.
        fso().failNth(Fso::Op::Read, 1);
        QStringList titles, sims;
        GetPlaneName(tree.path("AIRCRAFT/plane"), titles, sims);
    });
    QCOMPARE(result.exitCode, 1);
    // Exactly one box is shown before the exit, and it carries a reason after the fixed prefix.
    QCOMPARE(result.standardBoxes.size(), 1);
    QVERIFY(result.standardBoxes[0].startsWith("GetPlaneNameErr : "));
    QVERIFY(result.standardBoxes[0].size() > QString("GetPlaneNameErr : ").size());
}

// A pipe never gives an end of file: reading it would hang the lists.
void ReadersTest::pipeNamedAircraftCfgEndsTheProgram() {
    test::TestEnv env;
    test::FsTree tree;
    tree.createDir("AIRCRAFT/plane");
    // A named pipe sits where the config would be, so the reader must refuse it before it starts
    // reading.
    QVERIFY(::mkfifo(QFile::encodeName(tree.path("AIRCRAFT/plane/aircraft.cfg")).constData(), 0644) == 0);
    const auto result = test::runInChild([&] {
        QStringList titles, sims;
        GetPlaneName(tree.path("AIRCRAFT/plane"), titles, sims);
    });
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.standardBoxes.size(), 1);
    QVERIFY2(result.standardBoxes[0].startsWith("GetPlaneNameErr : Not a regular file"),
             qPrintable(result.standardBoxes[0]));
}

void ReadersTest::flyTitle_data() {
    QTest::addColumn<QByteArray>("flight");
    QTest::addColumn<QString>("title");
    // GetFlyTitle takes the first line holding Title=, even as the tail of a longer key, so
    // SubTitle wins over the later Title.
    QTest::newRow("longer key ending in Title= comes first")
        << QByteArray("[Main]\r\nSubTitle=Evening\r\nTitle=Morning\r\n") << "Evening";
    // The key is matched in its exact case: TITLE= is skipped.
    QTest::newRow("capital key is passed over") << QByteArray("TITLE=Caps\r\nTitle=Right\r\n") << "Right";
    QTest::newRow("blanks kept") << QByteArray("Title= Dawn Patrol \r\n") << " Dawn Patrol ";
    QTest::newRow("line feed ends the value") << QByteArray("Title=Unix\nDescription=x\n") << "Unix";
    QTest::newRow("no final line end") << QByteArray("[Main]\r\nTitle=Last") << "Last";
    QTest::newRow("empty title") << QByteArray("Title=\r\n") << "";
}

void ReadersTest::flyTitle() {
    QFETCH(QByteArray, flight);
    QFETCH(QString, title);
    test::TestEnv env;
    test::FsTree tree;
    tree.createFile("Flights/Other/fs2000.flt", flight);
    // The file is written with mixed-case names but looked up in upper case, so the path lookup
    // must ignore case.
    QCOMPARE(GetFlyTitle(tree.path("FLIGHTS/OTHER/FS2000.FLT")), title);
}

void ReadersTest::flyTitleFailuresEndTheProgram_data() {
    QTest::addColumn<QByteArray>("flight");
    QTest::addColumn<bool>("present");
    // A lower-case title= is not found at all, which ends the program just as a missing file does.
    QTest::newRow("only a lower-case title") << QByteArray("[Main]\r\ntitle=Morning\r\n") << true;
    QTest::newRow("missing flight file") << QByteArray() << false;
}

void ReadersTest::flyTitleFailuresEndTheProgram() {
    QFETCH(QByteArray, flight);
    QFETCH(bool, present);
    test::TestEnv env;
    test::FsTree tree;
    if (present)
        tree.createFile("FS2000.FLT", flight);
    const auto result = test::runInChild([&] { GetFlyTitle(tree.path("FS2000.FLT")); });
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.standardBoxes.size(), 1);
    // This prefix has no blank before the colon, unlike GetPlaneNameErr.
    QVERIFY2(result.standardBoxes[0].startsWith("GetFlyTitleErr: "), qPrintable(result.standardBoxes[0]));
    QVERIFY(result.standardBoxes[0].size() > QString("GetFlyTitleErr: ").size());
}

// A main without a GUI is enough, since these readers create no widgets.
QTEST_GUILESS_MAIN(ReadersTest)
#include "test_flightsim_readers.moc"
