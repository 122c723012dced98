// The swap journal: its form, what a start makes of every journal it may find, and the syncs before it goes.
#include "app/Shared.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/CatSwap.h"
#include "platform/DiskName.h"
#include "platform/SkvError.h"
#include "support/CatFixture.h"
#include "support/FsTree.h"
#include "support/SwapTree.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

#include <sys/stat.h>

using namespace skv;

namespace {

using Swapping = test::SwapTree;
using test::entryThere;

QByteArray fileBytes(const QString& path) {
    return test::regularFileBytes(path);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    test::writeRaw(toDiskName(path), bytes);
}

// The move after which cutOff throws; -1 matches no move, so with it the swap runs to its end.
int cutAfter = -1;
QByteArray written; // the journal as the swap wrote it

// A crash or a power cut after the given move (0: once the journal is written).
void cutOff(int made) {
    // The hook is called with 0 once the journal is on disk, so every cut, and a finished swap,
    // leaves the journal's bytes in written for the later steps to put back or alter.
    if (made == 0)
        written = fileBytes(swapJournalPath());
    // Throwing out of the swap leaves the folders as they stood after that move, with the journal
    // still in place, as a crash would.
    if (made == cutAfter)
        throw std::runtime_error("cut off");
}

// Makes Warbirds FS active, cut off after the given move; -1 lets the swap finish and puts its journal back,
// as a removal that failed leaves it.
void swapCutAfter(int cut) {
    // Making number 2 active must meet no obstacle first; otherwise no move would be made and no
    // cut reached.
    QVERIFY(fsActiveObstacle(2).clear());
    cutAfter = cut;
    setSwapMoveHook(cutOff);
    try {
        // Reached only when no cut fired; a finished swap gives an empty reason.
        const SwapFailure failure = swapFsActive(2);
        QVERIFY(failure.reason.isEmpty());
    } catch (const std::runtime_error&) {
        // A throw is expected only when a cut was asked for; with -1 it fails the test.
        QVERIFY(cut >= 0);
    }
    // Cleared at once, so the start that follows and any later swap in the same test run without
    // cuts.
    setSwapMoveHook(nullptr);
    // A finished swap has removed its journal; writing back the captured bytes leaves the stale
    // journal a failed removal would.
    if (cut < 0)
        writeFile(swapJournalPath(), written);
    // This holds for every cut as well, so the swap does not rewrite its journal while it moves.
    QCOMPARE(fileBytes(swapJournalPath()), written);
}

// Changes the journal as a hand-made or damaged one would differ from the one the swap wrote.
QByteArray changedJournal(const QString& change, const Swapping& organiser) {
    // The change is made on the decoded journal and encoded again, so the result keeps the
    // journal's form and differs only in what it says.
    SwapJournal journal;
    // If written cannot be decoded, an empty journal is written, which the data rows treat as
    // damaged.
    if (!decodeSwapJournal(written, journal))
        return QByteArray();
    // word[0] is "journal", word[1] picks the change and the rest are its values; the split is on
    // single spaces, so no value given this way may hold a space.
    const QStringList word = change.split(' ');
    if (word[1] == "folder") {
        // Points the journal at the outside folder beside the tree, so its moves belong to another
        // FS2000 folder.
        journal.fsFolder = organiser.tree.path("../outside/");
    } else if (word[1] == "records") {
        // "journal records 1 1000" would set the old number to 1 and the new one to 1000.
        journal.oldNumber = word[2].toInt();
        journal.newNumber = word[3].toInt();
    } else if (word[1] == "move") {
        // Moves are counted from 1: "journal move 3 AIRCRAFT SKV05" makes the third move rename
        // AIRCRAFT to SKV05.
        journal.moves[word[2].toInt() - 1] = {word[3], word[4]};
    } else if (word[1] == "new") {
        // Sets the new record number and puts that record's storage folder name for SKV02 in every
        // move. With "journal new 3" after SKV03 was removed, the journal names a folder that is
        // not there.
        journal.newNumber = word[2].toInt();
        const QString storage = lastName(storageFolder(journal.newNumber));
        for (SwapJournal::Move& move : journal.moves) {
            move.source.replace("SKV02", storage);
            move.destination.replace("SKV02", storage);
        }
    }
    return encodeSwapJournal(journal);
}

// What happens between the cut and the next start, steps split by ';'.
void change(const QString& steps, Swapping& organiser) {
    // SkipEmptyParts makes the empty steps string that most rows give change nothing.
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        // Everything after the first word, e.g. "SKV01" in "empty SKV01".
        const QString what = step.section(' ', 1);
        // The two exact journal steps are tested before the "journal " prefix; in the other order
        // changedJournal would get them.
        if (step == "journal is a folder") {
            QVERIFY(QFile::remove(swapJournalPath()) && QDir().mkdir(swapJournalPath()));
        } else if (step == "journal is a FIFO") {
            QVERIFY(QFile::remove(swapJournalPath()));
            // A FIFO with owner read and write rights takes the journal's place.
            QCOMPARE(::mkfifo(toDiskName(swapJournalPath()).constData(), 0600), 0);
        } else if (step.startsWith("journal ")) {
            writeFile(swapJournalPath(), changedJournal(step, organiser));
        } else if (step == "flip") {
            // SKV02 becomes SKV0Z throughout the written journal, a change of bytes that keeps its
            // length.
            writeFile(swapJournalPath(), QByteArray(written).replace("SKV02", "SKV0Z"));
        } else if (step == "crlf") {
            // The same text with every line end widened to CRLF.
            writeFile(swapJournalPath(), QByteArray(written).replace("\n", "\r\n"));
        } else if (step.startsWith("bytes ")) {
            // Everything after "bytes " becomes the journal, taken as Latin-1 so each char gives
            // one byte; "bytes " alone gives an empty file.
            writeFile(swapJournalPath(), step.mid(6).toLatin1());
        } else if (step == "text 32-bit record") {
            // 2147483647 is the largest signed 32-bit number; the row expects the journal to be
            // taken as damaged.
            writeFile(swapJournalPath(), QByteArray(written).replace("records 1 2", "records 1 2147483647"));
        } else if (step == "SKV.DAT gone") {
            QVERIFY(QFile::remove(catFilePath()));
        } else if (step.startsWith("empty ")) {
            // Moves every entry of the named folder into SKV03, leaving the folder empty but
            // present.
            for (const QString& name : organiser.entries(what))
                QVERIFY(QDir().rename(organiser.tree.path(what + "/" + name), organiser.tree.path("SKV03/" + name)));
        } else if (step.startsWith("rename ")) {
            // The source is the second word and the destination is all the rest, so only the
            // destination may hold spaces.
            QVERIFY(
                QDir().rename(organiser.tree.path(step.section(' ', 1, 1)), organiser.tree.path(step.section(' ', 2))));

        } else {
            // Any other step, such as "dir X", "file X" or "remove X", is left to the tree's own
            // preparation.
            organiser.prepare(step); // dir, file, remove
        }
    }
}

} // namespace

// cutAfter and written are shared by every slot; the slots that cut a swap set both again through
// swapCutAfter before they use them.
class SwapJournalTest : public QObject {
    Q_OBJECT
private slots:
    void journalCarriesNamesByteForByte();
    void startMakesSenseOfEveryJournal_data();
    void startMakesSenseOfEveryJournal();
    void everyCutOfTheJournalIsSetAside();
    void syncsComeBeforeTheJournalGoes();
    void failedJournalRemovalIsTold();
};

void SwapJournalTest::journalCarriesNamesByteForByte() {
    SwapJournal journal;
    // 0xa0 alone is no valid UTF-8, so the folder path survives only if the journal keeps raw disk
    // bytes.
    journal.fsFolder = fromDiskName("/mnt/c/Program Files/FS2000\xa0/");
    journal.oldNumber = 1;
    journal.newNumber = 27;
    // The name holds a colon, a newline, a carriage return, a control byte and 0xff, any of which
    // a line-based form could split on or lose.
    const QString odd = fromDiskName("Zl\xedn 5:3 \n\r\x01 \xff end");
    journal.moves = {{"AIRCRAFT/" + odd, "SKV27/" + odd},
                     {"AIRCRAFT/FSFSCONV", "SKV27/FSFSCONV"},
                     {"AIRCRAFT", "tmp1"},
                     {"SKV27", "AIRCRAFT"},
                     {"tmp1", "SKV01"}};
    const QByteArray bytes = encodeSwapJournal(journal);
    // The name goes into the journal as its raw bytes, not escaped.
    QVERIFY(bytes.contains(QByteArray("Zl\xedn 5:3 \n\r\x01 \xff end")));
    SwapJournal read;
    QVERIFY(decodeSwapJournal(bytes, read));
    // Compared as disk bytes, so a difference that the QString conversion would hide still fails.
    QCOMPARE(toDiskName(read.fsFolder), toDiskName(journal.fsFolder));
    QCOMPARE(read.oldNumber, 1);
    QCOMPARE(read.newNumber, 27);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(toDiskName(read.moves[i].source), toDiskName(journal.moves[i].source));
        QCOMPARE(toDiskName(read.moves[i].destination), toDiskName(journal.moves[i].destination));
    }
    // Anything after the end mark, or a sixth move, is no journal of this form.
    QVERIFY(!decodeSwapJournal(bytes + "\n", read));
    // An extra move line put before the end mark gives six moves.
    QVERIFY(!decodeSwapJournal(bytes.left(bytes.indexOf("end ")) + "move 1:a 1:b\n" + bytes.mid(bytes.indexOf("end ")),
                               read));
}

void SwapJournalTest::startMakesSenseOfEveryJournal_data() {
    QTest::addColumn<QByteArray>("plane"); // the default aircraft's folder
    QTest::addColumn<int>("cut");          // moves made when the swap was cut off; -1: it finished
    QTest::addColumn<QString>("steps");    // what changed before the start
    QTest::addColumn<QString>("outcome");  // rolled back, completed, removed (nothing to tell), set aside
    // Text the start's message must contain; empty means it must tell nothing.
    QTest::addColumn<QString>("told");
    const QString back = "rolled back";
    const QString done = "completed";
    const QString aside = "set aside";
    const QString damaged = "and did not play it out: it is cut off or damaged.";
    const QString notSwap = "the moves it names are not those of a swap inside the FS2000 folder";
    const QString changed = "the folders do not stand as its moves leave them";
    const QByteArray c182 = "c182";
    // A default aircraft folder name with a byte that is no valid UTF-8 and a newline, which the
    // journal must carry and the start must move back or on.
    const QByteArray anyByte = "c182 Zl\xedn\nline two";

    // One row per cut that the support code lists; cut 0 is the journal written with no move made.
    // Each row expects completion or rollback as that cut says, and the text the cut tells.
    for (const test::SwapCut& cut : test::swapCuts())
        (cut.made == 0 ? QTest::newRow("no move made") : QTest::addRow("cut off after move %d", cut.made))
            << c182 << cut.made << "" << (cut.completed ? done : back) << cut.toldOf("Warbirds", "FS Aircraft");
    QTest::newRow("default aircraft named in any byte, after move 2") << anyByte << 2 << "" << back << "put back";
    QTest::newRow("default aircraft named in any byte, after move 5") << anyByte << 5 << "" << done << "completed";

    // A finished swap's journal over folders that stand as it left them is removed with nothing
    // told.
    QTest::newRow("stale journal, nothing changed since") << c182 << -1 << ""
                                                          << "removed"
                                                          << "";
    // SKV01's aircraft go to SKV03 and SKV01 is removed, so the folders no longer stand as the
    // journal leaves them.
    QTest::newRow("stale journal, the old category's aircraft moved away and its folder removed")
        << c182 << -1 << "empty SKV01;remove SKV01" << aside << changed;
    QTest::newRow("stale journal, the old category's folder renamed tmp1 by hand")
        << c182 << -1 << "rename SKV01 tmp1" << aside
        << "SKV.DAT says the swap went through, but the folders do not stand as it leaves them";
    // The expected text shows that the explanation is followed by ".\r\n\r\nNothing was moved."
    QTest::newRow("AIRCRAFT made again after move 3")
        << c182 << 3 << "dir AIRCRAFT" << aside << changed + ".\r\n\r\nNothing was moved.";
    QTest::newRow("a file where tmp1 goes, after move 2") << c182 << 2 << "file tmp1" << aside << "tmp1: a file";
    QTest::newRow("the default aircraft back in AIRCRAFT by hand, after move 1")
        << c182 << 1 << "dir AIRCRAFT/c182" << aside << changed;
    // No move was made yet; the journal names SKV03 after SKV03 was removed, so the start tells
    // that it found nothing there.
    QTest::newRow("folders the journal names absent")
        << c182 << 0 << "remove SKV03;journal new 3" << aside << "    SKV03: nothing";

    QTest::newRow("path outside: the FS2000 folder renamed")
        << c182 << 0 << "journal move 3 . ../moved" << aside << notSwap;
    QTest::newRow("path outside: AIRCRAFT moved out")
        << c182 << 2 << "journal move 3 AIRCRAFT ../outside/AIRCRAFT" << aside << notSwap;
    QTest::newRow("path outside: an outside folder moved in")
        << c182 << 3 << "journal move 4 ../outside SKV02" << aside << notSwap;
    QTest::newRow("path outside: a full path")
        << c182 << 1 << "journal move 1 /tmp/c182 SKV02/c182" << aside << notSwap;
    QTest::newRow("AIRCRAFT renamed to something else")
        << c182 << 0 << "journal move 3 AIRCRAFT SKV05" << aside << notSwap;
    QTest::newRow("another FS2000 folder")
        << c182 << 2 << "journal folder" << aside << "it belongs to the FS2000 folder";
    // 1000 lies past the three records SKV.DAT holds in this tree.
    QTest::newRow("record number beyond SKV.DAT")
        << c182 << 0 << "journal new 1000" << aside << "it names the records 1 and 1000, but SKV.DAT holds 3";
    QTest::newRow("record number of 32 bits") << c182 << 0 << "text 32-bit record" << aside << damaged;
    // Even with every move made, a start that cannot read SKV.DAT sets the journal aside instead
    // of completing.
    QTest::newRow("SKV.DAT gone") << c182 << 5 << "SKV.DAT gone" << aside << "SKV.DAT cannot be read";

    QTest::newRow("a changed byte") << c182 << 2 << "flip" << aside << damaged;
    QTest::newRow("CRLF line ends") << c182 << 0 << "crlf" << aside << damaged;
    QTest::newRow("empty") << c182 << 0 << "bytes " << aside << damaged;
    QTest::newRow("random bytes") << c182 << 1 << "bytes \x93\x01\xfe\n\n7 garbage" << aside << damaged;
    QTest::newRow("the old text form") << c182 << 0 << "bytes SKVSWAP 1\n1\n2\nrenamed\n/x/AIRCRAFT\n/x/tmp1\n"
                                       << aside << damaged;
    // Neither a folder nor a FIFO can be read as a journal, and the start must still return.
    QTest::newRow("a folder in its place") << c182 << 0 << "journal is a folder" << aside << "it cannot be read";
    QTest::newRow("a FIFO in its place") << c182 << 0 << "journal is a FIFO" << aside << "it cannot be read";
}

// Whatever journal a start finds, it moves only what the journal explains, inside the FS2000 folder; a
// journal it cannot play is set aside, the user told what was found where.
void SwapJournalTest::startMakesSenseOfEveryJournal() {
    QFETCH(QByteArray, plane);
    QFETCH(int, cut);
    QFETCH(QString, steps);
    QFETCH(QString, outcome);
    QFETCH(QString, told);
    Swapping organiser(plane);
    // Taken before the swap, for the rows that roll back.
    const QStringList initially = organiser.everything();
    const QByteArray recordsInitially = test::readCatFile();
    swapCutAfter(cut);
    change(steps, organiser);
    // Taken after the changes, for the rows where the start must move nothing.
    const QStringList atStart = organiser.everything();
    const QByteArray recordsAtStart = test::readCatFile();
    // Kept to check that the set-aside copy holds exactly these bytes.
    const QByteArray journal = fileBytes(swapJournalPath());

    bool setAside = false;
    const QString text = repairInterruptedSwap(&setAside);
    QCOMPARE(setAside, outcome == "set aside");
    // The full text is printed when the check fails.
    QVERIFY2(told.isEmpty() ? text.isEmpty() : text.contains(told), qPrintable(text));
    // In every outcome the journal itself is gone afterwards.
    QVERIFY(!entryThere(swapJournalPath()));
    // Nothing beside the FS2000 folder is ever touched.
    QCOMPARE(organiser.everything().filter(QRegularExpression("^outside/")),
             atStart.filter(QRegularExpression("^outside/")));
    // The FS2000 folder is still a folder, even in the rows whose journal moves "." away.
    QVERIFY(QFileInfo(organiser.tree.fsPath()).isDir());

    if (outcome == "set aside") {
        // The first set-aside name is the journal's path plus ".1", and the message gives it with
        // native separators.
        const QString aside = swapJournalPath() + ".1";
        QVERIFY(entryThere(aside));
        QCOMPARE(fileBytes(aside), journal);
        QVERIFY(text.contains("Nothing was moved. The journal was set aside as " + QDir::toNativeSeparators(aside)));
        QCOMPARE(organiser.everything(), atStart);
        QCOMPARE(test::readCatFile(), recordsAtStart);
    } else if (outcome == "removed") {
        QCOMPARE(organiser.everything(), atStart);
        QCOMPARE(test::readCatFile(), recordsAtStart);
    } else if (outcome == "rolled back") {
        QCOMPARE(organiser.everything(), initially);
        QCOMPARE(test::readCatFile(), recordsInitially);
    } else {
        // FSFSCONV and the default aircraft stay in AIRCRAFT and Warbirds' marker file and
        // spitfire join them, while FS Aircraft's marker file, b737 and dc3 go to SKV01.
        QCOMPARE(organiser.entries("AIRCRAFT"),
                 QStringList({"FSFSCONV", "Warbirds.SKV", fromDiskName(plane), "spitfire"}));
        QCOMPARE(organiser.entries("SKV01"), QStringList({"FS Aircraft.SKV", "b737", "dc3"}));
        QVERIFY(!organiser.tree.exists("SKV02") && !organiser.tree.exists("tmp1"));
        QCOMPARE(test::readCatFile(), test::catRecord("FS Aircraft", false, false) +
                                          test::catRecord("Warbirds", true, false) +
                                          test::catRecord("Jets", false, false));
    }
    // Told once: the next start finds nothing.
    QCOMPARE(repairInterruptedSwap(), QString());
}

// A journal cut anywhere, as a crash while it was written leaves it, moves nothing.
void SwapJournalTest::everyCutOfTheJournalIsSetAside() {
    Swapping organiser("c182");
    // Cut before any move, so the folders are untouched and written holds the whole journal.
    swapCutAfter(0);
    const QByteArray whole = written;
    const QStringList atStart = organiser.everything();
    const QByteArray records = test::readCatFile();
    // Every proper prefix, from empty to one byte short; the whole journal is no cut and is left
    // out.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        writeFile(swapJournalPath(), whole.left(size));
        const QString text = repairInterruptedSwap();
        // The size is printed so that a failing prefix can be found.
        QVERIFY2(text.contains("it is cut off or damaged"), qPrintable(QString::number(size)));
        QCOMPARE(organiser.everything(), atStart);
        QCOMPARE(test::readCatFile(), records);
        QCOMPARE(fileBytes(swapJournalPath() + ".1"), whole.left(size));
        // Removed, so that each round starts with no set-aside copy from the round before.
        QVERIFY(QFile::remove(swapJournalPath() + ".1"));
    }
}

// What the swap changed is on the disk before the journal that explains it goes, at the swap's end and at a
// start that completes one.
void SwapJournalTest::syncsComeBeforeTheJournalGoes() {
    // The sync count taken just before the first file deletion, the journal's removal.
    qint64 atRemoval = -1;
    {
        // Scoped, so this tree is gone before the second one is built.
        Swapping organiser("c182");
        QVERIFY(fsActiveObstacle(2).clear());
        qint64 atNewRecord = -1;
        // Counts from zero, so the numbers below count only this swap's syncs.
        fso().resetCounts();
        // The sync count is taken just before the third write.
        fso().beforeNth(Fso::Op::Write, 3, [&] { atNewRecord = fso().counts().syncs; });
        fso().beforeNth(Fso::Op::DeleteFile, 1, [&] { atRemoval = fso().counts().syncs; });
        QVERIFY(swapFsActive(2).reason.isEmpty());
        QCOMPARE(atNewRecord, 2); // the journal and its folder entry
        // The FS2000 folder, the two folders whose entries changed (AIRCRAFT, SKV01) and SKV.DAT.
        QCOMPARE(atRemoval, 6);
        QVERIFY(!entryThere(swapJournalPath()));
    }
    Swapping organiser("c182");
    // With every move made, a start completes the swap, as the data rows show.
    swapCutAfter(5);
    // Reset after the cut swap, so only the start's syncs are counted.
    fso().resetCounts();
    atRemoval = -1;
    fso().beforeNth(Fso::Op::DeleteFile, 1, [&] { atRemoval = fso().counts().syncs; });
    QVERIFY(repairInterruptedSwap().contains("completed"));
    // Two fewer than at the swap's end, where the journal's own two syncs come first.
    QCOMPARE(atRemoval, 4);
}

// A journal that cannot be removed after a swap that went through is told, and stops the next swap; a
// start then removes it without moving anything.
void SwapJournalTest::failedJournalRemovalIsTold() {
    Swapping organiser("c182");
    QVERIFY(fsActiveObstacle(2).clear());
    // The first file deletion fails; the swap gives that error as journalError.
    fso().failNth(Fso::Op::DeleteFile, 1);
    const SwapFailure failure = swapFsActive(2);
    // The swap itself went through, so no reason is given.
    QCOMPARE(failure.reason, QString());
    QCOMPARE(failure.journalError, QString("Permission denied"));
    QVERIFY(journalLeftText(failure).startsWith("The swap's journal " + QDir::toNativeSeparators(swapJournalPath()) +
                                                " could not be removed: Permission denied\r\n\r\nRemove it by hand"));
    QVERIFY(entryThere(swapJournalPath()));
    // The records are read again from SKV.DAT, so the check sees the swapped state.
    state().CatTable = readCategoryFile();
    // Swapping back is refused while the journal is there.
    QVERIFY(fsActiveObstacle(1).text.startsWith("The journal of an earlier swap"));
    const QStringList after = organiser.everything();
    // Past the check, the swap itself still writes no journal over that one, and moves nothing.
    const QByteArray left = fileBytes(swapJournalPath());
    // Called past the check, the swap fails because its journal already exists.
    QVERIFY(swapFsActive(1).reason.startsWith("File already exists"));
    QCOMPARE(fileBytes(swapJournalPath()), left);
    QCOMPARE(organiser.everything(), after);
    // The journal matches the folders as the swap left them, so a start removes it and tells
    // nothing, as in the stale journal row.
    QCOMPARE(repairInterruptedSwap(), QString());
    QCOMPARE(organiser.everything(), after);
    QVERIFY(!entryThere(swapJournalPath()));
}

QTEST_MAIN(SwapJournalTest)
#include "test_swap_journal.moc"
