/*
 * Tests GetDefPlane, which reads the SITUATION key of fs2000.cfg and takes the aircraft named in
 * that flight. It then walks the folders under AIRCRAFT for an aircraft.cfg whose title matches,
 * and records the outcome in state(), the DefPl setting, the log and the splash. Rows cover a
 * flight named in the settings file, and a missing key or value that leads to SearchDefFly and to
 * questions answered through ScriptedUi. Other rows cover failures that end the program and folder
 * names that are not UTF-8. holdsDefaultTitle, the title matcher, is tested directly, including
 * its step count on a file of several megabytes.
 */
#include "app/Shared.h"
#include "flightsim/DefPlane.h"
#include "platform/DiskName.h"
#include "platform/Fso.h"
#include "platform/ProgramInfo.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "support/Child.h"
#include "support/FsTree.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>

using namespace skv;

namespace {

using Folders = QMap<QString, QByteArray>; // aircraft folder under AIRCRAFT -> its aircraft.cfg (null: none)

// SITUATION here names the flight without its .FLT ending.
const QByteArray kCfg = "[MAIN]\r\nX=1\r\n\r\n[PREFS]\r\nSITUATION=FLIGHTS\\OTHER\\FS2000\r\n\r\n";
// The flight names Piper Cub under [Sim.0] with the key written in lower case.
const QByteArray kFlight = "[Main]\r\nTitle=Morning Hop\r\n\r\n[Sim.0]\r\naircraft=Piper Cub\r\n";

// One [FLTSIM.n] section with the given title, closed by an empty line. Sections are concatenated
// to build an aircraft.cfg that lists several aircraft.
QByteArray section(int n, const QByteArray& title) {
    return "[FLTSIM." + QByteArray::number(n) + "]\r\ntitle=" + title + "\r\nsim=s\r\n\r\n";
}

// After a look-up, the WARNING opens by saying the default aircraft was not found. Without a
// look-up, only the caution remains, with an empty line before "inside".
QString warning(bool lookUp) {
    if (lookUp)
        return CRLF + program::title() + " couldn't find the default aircraft !" + CRLF + CRLF +
               "Be careful to leave the default aircraft" + CRLF + "inside the FS active category.";
    return CRLF + "Be careful to leave the default aircraft" + CRLF + CRLF + "inside the FS active category.";
}

// "%FS%" stands for the FS2000 folder.
QStringList expand(const QStringList& lines, const QString& fsPath) {
    QStringList out;
    for (const QString& line : lines)
        out.append(QString(line).replace("%FS%", QDir::toNativeSeparators(fsPath)));
    return out;
}

} // namespace

class DefPlaneTest : public QObject {
    Q_OBJECT
private slots:
    void namedFlight_data();
    void namedFlight();
    void flightNotNamed_data();
    void flightNotNamed();
    void failuresReportSixLinesAndEnd_data();
    void failuresReportSixLinesAndEnd();
    void spacedTitlesReadAsWritten_data();
    void spacedTitlesReadAsWritten();
    void bigSpacedFileReadInOnePass();
    void laterFailedRunKeepsEarlierAircraft();
    void defaultAircraftInAFolderNamedByOtherBytes();
};

void DefPlaneTest::namedFlight_data() {
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QString>("flightFile");
    QTest::addColumn<QByteArray>("flight");
    QTest::addColumn<Folders>("folders");
    QTest::addColumn<QString>("expected"); // the identified folder's name, empty when not identified
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("defFlt"); // DefFltPath after the run, relative to the FS2000 folder

    // DefFltPath must end with this path, relative to the FS2000 folder, in every row but the
    // last.
    const QString flt = "FLIGHTS/OTHER/FS2000.FLT";
    // found is the log of a run that finds the aircraft name in the flight. lost stops after the
    // DEFSITUATION line, with no name line.
    const QStringList found{"GetDefPlane_START", "GetDefPlane_DEFSITUATION=%FS%FLIGHTS/OTHER/FS2000",
                            "GetDefPlane_DefPlaneName=Piper Cub"};
    const QStringList lost{"GetDefPlane_START", "GetDefPlane_DEFSITUATION=%FS%FLIGHTS/OTHER/FS2000"};

    // Cub's second section holds the title, and the flight file is found under its lower-case
    // name.
    QTest::newRow("title in a folder's second section, key in lower case")
        << kCfg << "Flights/Other/fs2000.flt" << kFlight
        << Folders{{"Alpha", section(0, "Boeing")}, {"Cub", section(0, "Cub Float") + section(1, "Piper Cub")}} << "Cub"
        << found + QStringList{"GetDefPlane_DefPlanePath=%FS%AIRCRAFT/Cub"} << flt;
    // Titles compare exactly, so a difference in letter case leaves the aircraft unknown.
    QTest::newRow("title differs in letter case")
        << kCfg << flt << kFlight << Folders{{"Cub", section(0, "PIPER CUB")}} << "" << lost << flt;
    // A trailing blank in the title also prevents a match.
    QTest::newRow("title differs by a trailing blank")
        << kCfg << flt << kFlight << Folders{{"Cub", section(0, "Piper Cub ")}} << "" << lost << flt;
    // Two folders hold the title; Mike is expected, as the first in the order the walk reads the
    // disk.
    QTest::newRow("two matching folders: first in the disk's order")
        << kCfg << flt << kFlight
        << Folders{{"zulu", section(0, "Piper Cub")}, {"Mike", section(0, "Piper Cub")}, {"bravo", section(0, "x")}}
        << "Mike" << found + QStringList{"GetDefPlane_DefPlanePath=%FS%AIRCRAFT/Mike"} << flt;
    // FsFsConv matches but is skipped, and Alpha has no aircraft.cfg, so Zulu is taken.
    QTest::newRow("FSFSCONV and folders without aircraft.cfg are passed over")
        << kCfg << flt << kFlight
        << Folders{{"Alpha", QByteArray()}, {"FsFsConv", section(0, "Piper Cub")}, {"Zulu", section(0, "Piper Cub")}}
        << "Zulu" << found + QStringList{"GetDefPlane_DefPlanePath=%FS%AIRCRAFT/Zulu"} << flt;
    // Alpha's header is followed by no title, so the walk leaves that folder; Beta's second
    // section matches.
    QTest::newRow("a header with no title after it leaves that folder")
        << kCfg << flt << kFlight
        << Folders{{"Alpha", "[FLTSIM.0]\r\nsim=x\r\n"},
                   {"Beta", "[FLTSIM.0]\r\nsim=x\r\n\r\n" + section(1, "Piper Cub")}}
        << "Beta" << found + QStringList{"GetDefPlane_DefPlanePath=%FS%AIRCRAFT/Beta"} << flt;
    // Files that use bare line feeds and have no final line end still match, with lower-case keys
    // and headers.
    QTest::newRow("line feeds only, no final line end")
        << QByteArray("[PREFS]\nSITUATION=FLIGHTS\\OTHER\\FS2000\n") << flt
        << QByteArray("[Main]\nTitle=x\n[Sim.0]\nAIRCRAFT=Piper Cub") << Folders{{"Cub", "[fltsim.0]\ntitle=Piper Cub"}}
        << "Cub" << found + QStringList{"GetDefPlane_DefPlanePath=%FS%AIRCRAFT/Cub"} << flt;
    // Blanks or tabs around '=' are dropped before the title is compared.
    QTest::newRow("blanks and tabs around '='")
        << kCfg << flt << kFlight
        << Folders{{"Alpha", "[FLTSIM.0]\r\ntitle = Boeing\r\n"}, {"Cub", "[fltsim.0]\r\ntitle\t\t= Piper Cub\r\n"}}
        << "Cub" << found + QStringList{"GetDefPlane_DefPlanePath=%FS%AIRCRAFT/Cub"} << flt;
    // The spaced first title is the one that matches; the second section's title is never needed.
    QTest::newRow("a spaced title in the first section, the written one in the second")
        << kCfg << flt << kFlight
        << Folders{{"Cub", "[FLTSIM.0]\r\ntitle = Piper Cub\r\n\r\n[FLTSIM.1]\r\ntitle=Cub Float\r\n"}} << "Cub"
        << found + QStringList{"GetDefPlane_DefPlanePath=%FS%AIRCRAFT/Cub"} << flt;
    // An empty spaced title counts as a title, so the walk continues to the next section.
    QTest::newRow("an empty spaced title is a title")
        << kCfg << flt << kFlight
        << Folders{{"Cub", "[fltsim.0]\r\ntitle = \r\n\r\n[fltsim.1]\r\ntitle = Piper Cub\r\n"}} << "Cub"
        << found + QStringList{"GetDefPlane_DefPlanePath=%FS%AIRCRAFT/Cub"} << flt;
    // The named flight does not exist: .FLT is appended, logged with -UNKNOWN, and kept as
    // DefFltPath.
    QTest::newRow("flight file missing")
        << kCfg << "FLIGHTS/OTHER/OTHER.FLT" << kFlight << Folders{{"Cub", section(0, "Piper Cub")}} << ""
        << lost + QStringList{"GetDefPlane_DEFSITUATION=%FS%FLIGHTS/OTHER/FS2000.FLT-UNKNOWN"} << flt;
    // A blank value is taken as it stands, so the flight becomes "  .FLT" under the FS2000 folder,
    // which does not exist.
    QTest::newRow("blanks as the flight") << QByteArray("[PREFS]\r\nSITUATION=  \r\n") << flt << kFlight
                                          << Folders{{"Cub", section(0, "Piper Cub")}} << ""
                                          << QStringList{"GetDefPlane_START", "GetDefPlane_DEFSITUATION=%FS%  ",
                                                         "GetDefPlane_DEFSITUATION=%FS%  .FLT-UNKNOWN"}
                                          << "  .FLT";
}

void DefPlaneTest::namedFlight() {
    QFETCH(QByteArray, cfg);
    QFETCH(QString, flightFile);
    QFETCH(QByteArray, flight);
    QFETCH(Folders, folders);
    QFETCH(QString, expected);
    QFETCH(QStringList, log);
    QFETCH(QString, defFlt);
    test::TestEnv env;
    test::FsTree tree;
    tree.createFile("fs2000.cfg", cfg);
    tree.createFile(flightFile, flight);
    tree.createDir("Aircraft");
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        tree.createDir("Aircraft/" + it.key());
        if (!it.value().isNull())
            tree.createFile("Aircraft/" + it.key() + "/aircraft.cfg", it.value());
    }
    test::ScriptedUi scripted;
    scripted.description = "Starting";
    setUi(&scripted);
    state().FsPath = tree.fsPath();
    // DefPl starts as "earlier", so the test sees whether the run writes it: it is unchanged on
    // success and becomes None on failure.
    settings::set("DefPl", "earlier");

    GetDefPlane();

    QCOMPARE(env.logTags(), expand(log, tree.fsPath()));
    // DefFltPath carries the .FLT ending even when SITUATION lacks it.
    QCOMPARE(state().DefFltPath, tree.fsPath() + defFlt);
    if (!expected.isEmpty()) {
        QCOMPARE(state().DefPlanePath, tree.fsPath() + "AIRCRAFT/" + expected);
        // DefPlaneName holds the name in the form that fixedText gives for width 50.
        QCOMPARE(state().DefPlaneName, fixedText("Piper Cub", 50));
        QVERIFY(!state().DefPlaneUnknown);
        QCOMPARE(settings::get("DefPl"), QString("earlier"));
        QVERIFY(scripted.messages.isEmpty());
        // On success, the aircraft line and "End of loading..." are appended after the earlier
        // "Starting" text.
        QCOMPARE(scripted.description,
                 CRLF + "Starting" + CRLF + "Default aircraft: Piper Cub" + CRLF + CRLF + "End of loading...");
        QCOMPARE(scripted.disclaimer, CRLF + "Please wait...");
    } else {
        QCOMPARE(state().DefPlanePath, QString());
        QVERIFY(state().DefPlaneUnknown);
        QCOMPARE(settings::get("DefPl"), QString("None"));
        QCOMPARE(scripted.messages.size(), 1);
        // The only message is the WARNING that follows a look-up, with icon 3.
        QCOMPARE(scripted.messages[0],
                 (test::ScriptedUi::Message{program::title() + " - WARNING", warning(true), 3, 0}));
        QCOMPARE(scripted.description, CRLF + "Loading...");
        QCOMPARE(scripted.disclaimer, QString("Please wait..."));
        QCOMPARE(scripted.disclaimerAlignment, 2);
    }
    QVERIFY(scripted.descriptionBold && scripted.disclaimerBold);
}

void DefPlaneTest::flightNotNamed_data() {
    QTest::addColumn<QByteArray>("cfg");
    QTest::addColumn<QString>("defPl"); // null: never written
    QTest::addColumn<bool>("flightOnDisk");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions"); // title suffixes of the messages, in order
    QTest::addColumn<bool>("searched");
    QTest::addColumn<bool>("kept");

    // In lower, the key is in lower case, and the run treats it as naming no flight, so it
    // searches. In empty, the key is present with no value.
    const QByteArray lower = "[PREFS]\r\nsituation=FLIGHTS\\OTHER\\FS2000\r\n\r\n";
    const QByteArray empty = "[PREFS]\r\nSITUATION=\r\n\r\n";
    // With no earlier failure, the search runs without asking; answering 6 to the Information
    // question keeps the flight.
    QTest::newRow("lower-case key: search at once, kept")
        << lower << QString() << true << QList<int>{6} << QStringList{"- Information"} << true << true;
    // DefPl "None" marks an earlier failure, so "Be Careful" is asked first; answering 6 to both
    // searches and keeps the flight.
    QTest::newRow("empty value, failed before: asked twice, kept")
        << empty << "None" << true << QList<int>{6, 6} << QStringList{" - Be Careful", "- Information"} << true << true;
    // Answering 7 to "Be Careful" skips the search, and the WARNING then lacks the look-up text.
    QTest::newRow("failed before, no new look-up")
        << empty << "None" << true << QList<int>{7} << QStringList{" - Be Careful", " - WARNING"} << false << false;
    // [PREFS] holds no SITUATION line; the flight is found, but answering 7 drops it.
    QTest::newRow("found flight dropped") << QByteArray("[PREFS]\r\n\r\n") << "" << true << QList<int>{7}
                                          << QStringList{"- Information", " - WARNING"} << true << false;
    // The flight file is removed, so the search finds nothing and no question comes before the
    // WARNING.
    QTest::newRow("nothing found") << lower << QString() << false << QList<int>{} << QStringList{" - WARNING"} << true
                                   << false;
}

void DefPlaneTest::flightNotNamed() {
    QFETCH(QByteArray, cfg);
    QFETCH(QString, defPl);
    QFETCH(bool, flightOnDisk);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, searched);
    QFETCH(bool, kept);
    test::TestEnv env;
    test::FsTree tree;
    // The standard tree holds FLIGHTS/OTHER/FS2000.FLT and AIRCRAFT/c182, which the kept rows
    // check.
    tree.makeStandard();
    tree.createFile("fs2000.cfg", cfg);
    if (!flightOnDisk)
        QVERIFY(QFile::remove(tree.path("FLIGHTS/OTHER/FS2000.FLT")));
    test::ScriptedUi scripted;
    scripted.answers = answers;
    setUi(&scripted);
    state().FsPath = tree.fsPath();
    if (!defPl.isNull())
        settings::set("DefPl", defPl);

    GetDefPlane();

    QStringList titles;
    for (const auto& message : scripted.messages)
        titles.append(message.title);
    for (QString& question : questions)
        question.prepend(program::title());
    QCOMPARE(titles, questions);
    const QString flight = tree.fsPath() + "FLIGHTS/OTHER/FS2000";
    for (const auto& message : scripted.messages) {
        if (message.title.endsWith(" - Be Careful"))
            QCOMPARE(message.prompt, CRLF + program::title() + " couldn't find" + CRLF +
                                         "the default aircraft the last time it starts." + CRLF + CRLF +
                                         "Do you want to look up again for the default plane ?");
        if (message.title.endsWith("- Information"))
            QCOMPARE(message.prompt, program::title() + " has found the FS2000 default flight:" + CRLF + CRLF +
                                         "Default Flight" + CRLF + CRLF +
                                         "Do you want to save this flight as the default one ?");
        if (message.title.endsWith(" - WARNING"))
            QCOMPARE(message.prompt, warning(searched));
        // The WARNING uses icon 3, and each question uses icon 2.
        QCOMPARE(message.icon, message.title.endsWith(" - WARNING") ? 3 : 2);
    }

    const QStringList log = env.logTags();
    QCOMPARE(log.contains("SearchDefFly_START"), searched);
    if (searched)
        QVERIFY(log.contains("GetDefPlane_SERACHDEFFLY=" + (flightOnDisk ? QDir::toNativeSeparators(flight) : "NONE")));
    // DEFSITUATION logs the kept flight without .FLT, or NONE when it was dropped.
    QVERIFY(log.contains("GetDefPlane_DEFSITUATION=" + (kept ? QDir::toNativeSeparators(flight) : "NONE")));
    QVERIFY(scripted.disclaimerBold && scripted.descriptionBold);

    if (kept) {
        const QByteArray now = "SITUATION=FLIGHTS\\OTHER\\FS2000\r\n";
        // When the flight is kept, the settings file is rewritten: the backup keeps the name
        // fs2000.cfb and the new file is FS2000.CFG.
        QCOMPARE(QDir(tree.fsPath()).entryList({"fs2000.cf?"}, QDir::Files, QDir::IgnoreCase),
                 (QStringList{"fs2000.cfb", "FS2000.CFG"}));
        // The existing SITUATION line, whatever its case or value, is replaced, and one more is
        // inserted before the empty line, so the two lines read the same.
        QCOMPARE(tree.read("FS2000.CFG"), "[PREFS]\r\n" + now + now + "\r\n");
        QCOMPARE(tree.read("fs2000.cfb"), cfg);
        // A kept flight leaves DefPl empty.
        QCOMPARE(settings::get("DefPl"), QString());
        QVERIFY(scripted.description.startsWith(CRLF + "Default fly in " + QDir::toNativeSeparators(flight) + CRLF +
                                                CRLF + "Looking up for the default aircraft..." + CRLF +
                                                "Default aircraft: Cessna Skylane 182S"));
        // DefFltPath gains .FLT, and the aircraft found through the flight is AIRCRAFT/c182.
        QCOMPARE(state().DefFltPath, flight + ".FLT");
        QCOMPARE(state().DefPlanePath, tree.fsPath() + "AIRCRAFT/c182");
        QVERIFY(!state().DefPlaneUnknown);
        QCOMPARE(log.last(), "GetDefPlane_DefPlanePath=" + QDir::toNativeSeparators(tree.fsPath() + "AIRCRAFT/c182"));
    } else {
        // When the flight is dropped, fs2000.cfg stays untouched, no backup is made, and DefPl
        // reads None.
        QCOMPARE(tree.read("fs2000.cfg"), cfg);
        QVERIFY(!tree.exists("fs2000.cfb"));
        QCOMPARE(settings::get("DefPl"), QString("None"));
        QVERIFY(state().DefPlaneUnknown);
        QCOMPARE(state().DefFltPath, QString());
    }
}

void DefPlaneTest::failuresReportSixLinesAndEnd_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("work"); // the working text at the failure, "%FS%" for the FS2000 folder
    QTest::addColumn<QString>("name");
    // The flight lacks an AIRCRAFT key, so the failure comes while the working text is still the
    // flight's path.
    QTest::newRow("flight without AIRCRAFT=") << "no aircraft key"
                                              << "%FS%FLIGHTS/OTHER/FS2000"
                                              << "";
    // Without fs2000.cfg, the run fails before any working text is set.
    QTest::newRow("no fs2000.cfg") << "no cfg"
                                   << ""
                                   << "";
    // The remaining rows fail after the aircraft name has been read, so the working text is that
    // name.
    QTest::newRow("no AIRCRAFT folder") << "no aircraft folder"
                                        << "Cessna Skylane 182S"
                                        << "Cessna Skylane 182S";
    QTest::newRow("aircraft.cfg unreadable") << "read"
                                             << "Cessna Skylane 182S"
                                             << "Cessna Skylane 182S";
    // aircraft.cfg is a FIFO here rather than a regular file.
    QTest::newRow("aircraft.cfg is a pipe") << "pipe"
                                            << "Cessna Skylane 182S"
                                            << "Cessna Skylane 182S";
}

void DefPlaneTest::failuresReportSixLinesAndEnd() {
    QFETCH(QString, fault);
    QFETCH(QString, work);
    QFETCH(QString, name);
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    if (fault == "no aircraft key")
        tree.createFile("FLIGHTS/OTHER/FS2000.FLT", "[Main]\r\nTitle=Default Flight\r\n");
    else if (fault == "no cfg")
        QVERIFY(QFile::remove(tree.path("fs2000.cfg")));
    else if (fault == "no aircraft folder")
        QVERIFY(QDir(tree.path("AIRCRAFT")).removeRecursively());
    else if (fault == "pipe")
        QVERIFY(QFile::remove(tree.path("AIRCRAFT/b737/aircraft.cfg")) &&
                ::mkfifo(QFile::encodeName(tree.path("AIRCRAFT/b737/aircraft.cfg")).constData(), 0644) == 0);
    test::ScriptedUi scripted;
    setUi(&scripted);
    state().FsPath = tree.fsPath();
    // An earlier DefPlanePath is set, so the report shows that the failed run leaves it as it was.
    state().DefPlanePath = tree.fsPath() + "AIRCRAFT/earlier";

    // GetDefPlane ends the process on these failures, so it runs in a child whose exit code and
    // standard boxes are returned.
    const auto result = test::runInChild([&] {
        if (fault == "read")
            fso().failNth(Fso::Op::Read, 3); // fs2000.cfg, the flight, then the first aircraft.cfg
        GetDefPlane();
    });

    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.standardBoxes.size(), 1);
    QVERIFY(result.standardBoxes[0].startsWith("GetDefPlaneErr : "));
    const QString error = result.standardBoxes[0].mid(QString("GetDefPlaneErr : ").size());
    QVERIFY(!error.isEmpty());
    const QStringList log = env.logTags();
    QVERIFY(log.size() >= 6);
    const QString w = expand({work}, tree.fsPath())[0];
    // The last six log lines give, in order: the error; the working text under three tags; the
    // name; and the earlier path.
    QCOMPARE(log.mid(log.size() - 6),
             (QStringList{"GetDefPlane_ERR:" + error, "GetDefPlane_SERACHDEFFLY=" + w, "GetDefPlane_DEFSITUATION=" + w,
                          "GetDefPlane_DEFPLANE=" + w, "GetDefPlane_DefPlaneName=" + name,
                          "GetDefPlane_DefPlanePath=" + QDir::toNativeSeparators(tree.fsPath() + "AIRCRAFT/earlier")}));
    // The failed run does not write None to DefPl.
    QCOMPARE(settings::get("DefPl"), QString());
}

// A file whose titles are written "title = x" is read as the same file written "title=x".
void DefPlaneTest::spacedTitlesReadAsWritten_data() {
    QTest::addColumn<QString>("cfg"); // "@" stands for the '=' of a title line
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("holds");
    QTest::addColumn<QString>("work"); // the last title compared

    // A title with nothing after '=' is still a title, so the walk reaches the second section.
    QTest::newRow("empty first title") << "[fltsim.0]\r\ntitle@\r\n\r\n[fltsim.1]\r\ntitle@Jodel B\r\n"
                                       << "Jodel B" << true << "Jodel B";
    // Searching for an empty name matches an empty title.
    QTest::newRow("empty title searched") << "[fltsim.0]\r\ntitle@\r\n"
                                          << "" << true << "";
    // The value runs to the line end, brackets included, so the first title is "Boeing
    // [fltsim.1]". The last title compared is Piper Cub, and neither matches.
    QTest::newRow("a header inside the title line is passed over")
        << "[FLTSIM.0]\r\ntitle@Boeing [fltsim.1]\r\nsim=x\r\n[fltsim.2]\r\ntitle@Piper Cub\n"
        << "Boeing" << false << "Piper Cub";
    // [FLTSIM.1] sits inside the first title, so the next line's title follows no header and is
    // never compared.
    QTest::newRow("walk goes on after the title line, not at the next header")
        << "[FLTSIM.0]\ntitle@A [FLTSIM.1]\ntitle@Piper Cub\n"
        << "Piper Cub" << false << "A [FLTSIM.1]";
    // Tabs before a title, and a last line with no line end, still match in the third section.
    QTest::newRow("third section, line feeds and tabs")
        << "[fltsim.0]\ntitle@One\n[fltsim.1]\n\ttitle@Two\n[fltsim.2]\ntitle@Three"
        << "Three" << true << "Three";
    // A header followed by no title line ends the walk with nothing compared, so work is emptied.
    QTest::newRow("a header without a title ends the file") << "[fltsim.0]\nsim=x\n[fltsim.1]\nsim=y\n"
                                                            << "x" << false << "";
}

void DefPlaneTest::spacedTitlesReadAsWritten() {
    QFETCH(QString, cfg);
    QFETCH(QString, name);
    QFETCH(bool, holds);
    QFETCH(QString, work);
    // Each row runs with four spellings of '='. The outcome and the last title compared must be
    // the same for all four.
    for (const QString& equals : {QString("="), QString(" = "), QString("\t=\t"), QString("  =")}) {
        // compared starts non-empty, so the test sees that the call overwrites it.
        QString compared = "earlier";
        QCOMPARE(holdsDefaultTitle(QString(cfg).replace("@", equals), name, compared), holds);
        QCOMPARE(compared, work);
    }
}

// 1,500 sections of about 3,400 bytes, titles written "title = ...": the walk reads the file a few times
// at most, never once for each of its sections.
void DefPlaneTest::bigSpacedFileReadInOnePass() {
    QString cfg;
    // Each section carries a filler line of 3,300 characters, so the file's size grows with the
    // number of sections.
    const QString filler = "// " + QString(3300, 'x') + "\r\n";
    const int count = 1500;
    for (int n = 0; n < count; ++n)
        cfg += QString("[fltsim.%1]\r\ntitle = Aircraft %1\r\nsim = s\r\n%2\r\n").arg(n).arg(filler);
    // 1,500 sections of a little over 3,300 characters each exceed 5 million characters.
    QVERIFY(cfg.size() > 5'000'000);
    // Both the last title and an absent name walk to the end of the file, so work holds the last
    // title either way.
    for (const QString& name : {QString("Aircraft %1").arg(count - 1), QString("none")}) {
        QString work;
        qsizetype steps = 0;
        QCOMPARE(holdsDefaultTitle(cfg, name, work, &steps), name != "none");
        QCOMPARE(work, QString("Aircraft %1").arg(count - 1));
        // holdsDefaultTitle reports the steps it took. At most three per character shows that one
        // pass covers the file, rather than one scan per section.
        QVERIFY2(steps <= 3 * cfg.size(), qPrintable(QString("%1 steps for %2 characters").arg(steps).arg(cfg.size())));
    }
}

void DefPlaneTest::laterFailedRunKeepsEarlierAircraft() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    test::ScriptedUi scripted;
    setUi(&scripted);
    state().FsPath = tree.fsPath();
    const QString c182 = tree.fsPath() + "AIRCRAFT/c182";

    GetDefPlane();
    QCOMPARE(state().DefPlanePath, c182);
    QVERIFY(!state().DefPlaneUnknown);

    // Moving the flight away makes the second run miss it.
    QVERIFY(QFile::rename(tree.path("FLIGHTS/OTHER/FS2000.FLT"), tree.path("FLIGHTS/OTHER/away.FLT")));
    GetDefPlane();
    QVERIFY(state().DefPlaneUnknown);
    // The failed run sets DefPlaneUnknown and writes None to DefPl, but the earlier path and name
    // stay in state.
    QCOMPARE(state().DefPlanePath, c182);
    QCOMPARE(state().DefPlaneName, fixedText("Cessna Skylane 182S", 50));
    QCOMPARE(settings::get("DefPl"), QString("None"));

    // A later success does not clear the mark; "DefPl" keeps "None" as no look-up was needed.
    QVERIFY(QFile::rename(tree.path("FLIGHTS/OTHER/away.FLT"), tree.path("FLIGHTS/OTHER/FS2000.FLT")));
    GetDefPlane();
    QVERIFY(state().DefPlaneUnknown);
    QCOMPARE(settings::get("DefPl"), QString("None"));
    // Only the second run's WARNING is raised, and the third run asks nothing.
    QCOMPARE(scripted.messages.size(), 1);
}

// An old archive unpacked on Linux leaves "C\xe9ssna182": the walk finds it, DefPlanePath names its
// bytes, and the log shows it readably.
void DefPlaneTest::defaultAircraftInAFolderNamedByOtherBytes() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    const QByteArray name("C\xe9ssna182");
    // ::rename gives the folder the raw bytes, which are not UTF-8.
    QVERIFY(::rename(QFile::encodeName(tree.path("AIRCRAFT/c182")).constData(),
                     (QFile::encodeName(tree.path("AIRCRAFT/")) + name).constData()) == 0);
    test::ScriptedUi scripted;
    setUi(&scripted);
    state().FsPath = tree.fsPath();

    GetDefPlane();

    // toDiskName of DefPlanePath gives back exactly those bytes.
    QCOMPARE(toDiskName(state().DefPlanePath), QFile::encodeName(tree.path("AIRCRAFT/")) + name);
    QVERIFY(scripted.messages.isEmpty());
    // The log writes the name as readable text rather than as the raw byte.
    QCOMPARE(env.logTags().constLast(),
             "GetDefPlane_DefPlanePath=" + tree.fsPath() + QString::fromUtf8("AIRCRAFT/Céssna182"));
}

// No GUI application is needed, since only ScriptedUi is driven.
QTEST_GUILESS_MAIN(DefPlaneTest)
#include "test_flightsim_defplane.moc"
