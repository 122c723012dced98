/*
 * Tests the platform layer without a GUI. It covers Fso file operations that match names in any
 * case (resolve, exists, move, listing, delete by pattern, replace) and the fault hook that fails
 * one chosen call. It also covers Windows-1252 conversion, settings keys that ignore case in
 * SKV.ini, small text helpers and the log-line date stamp. Each file test builds its own FsTree,
 * and the settings test uses a TestEnv for its settings folder.
 */
#include "platform/Ansi.h"
#include "platform/Fso.h"
#include "platform/SettingsStore.h"
#include "platform/SkvError.h"
#include "platform/Text.h"
#include "support/FsTree.h"
#include "support/TestEnv.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace skv;

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void resolvesNamesInAnyCase_data();
    void resolvesNamesInAnyCase();
    void movesFolderToFullPathOrIntoFolder();
    void refusesMovesThatWouldOverwrite();
    void faultHookFailsTheNthOperationOnly();
    void replaceFileKeepsOneCompleteFile();
    void deleteMatchingIgnoresCase();
    void windows1252RoundTrip();
    void settingsKeysIgnoreCase();
    void textHelpers();
    void generalDateHoldsDateAndTime();
};

void PlatformTest::resolvesNamesInAnyCase_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");
    // resolve gives each existing part the disk's spelling and keeps the rest as asked:
    // AIRCRAFT/NewOne/x becomes Aircraft/NewOne/x.
    QTest::newRow("Aircraft for AIRCRAFT") << "AIRCRAFT/b737"
                                           << "Aircraft/b737";
    QTest::newRow("fs2000.exe for FS2000.exe") << "FS2000.exe"
                                               << "fs2000.exe";
    QTest::newRow("exact name wins") << "Aircraft"
                                     << "Aircraft";
    QTest::newRow("missing name kept as written") << "AIRCRAFT/NewOne/x"
                                                  << "Aircraft/NewOne/x";
}

void PlatformTest::resolvesNamesInAnyCase() {
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    test::FsTree tree;
    tree.createDir("Aircraft/b737");
    tree.createFile("fs2000.exe", "MZ");
    Fso fso;
    QCOMPARE(fso.resolve(tree.path(asked)), tree.path(expected));
    QVERIFY(fso.FolderExists(tree.path("AIRCRAFT")));
    QVERIFY(fso.FileExists(tree.path("FS2000.exe")));
    // FileExists is false for a folder, even one that resolves.
    QVERIFY(!fso.FileExists(tree.path("AIRCRAFT")));
}

void PlatformTest::movesFolderToFullPathOrIntoFolder() {
    test::FsTree tree;
    tree.createFile("Aircraft/b737/aircraft.cfg", "x");
    tree.createDir("SKVTRASH");
    Fso fso;
    // A target ending in a slash means into that folder, so b737 lands at SKVTRASH/b737.
    fso.MoveFolder(tree.path("AIRCRAFT/b737"), tree.path("SKVTRASH/"));
    QVERIFY(tree.exists("SKVTRASH/b737/aircraft.cfg"));
    // Without a slash the target is the full new path: AIRCRAFT is renamed to tmp1.
    fso.MoveFolder(tree.path("AIRCRAFT"), tree.path("tmp1"));
    QVERIFY(tree.exists("tmp1") && !tree.exists("Aircraft"));
    // Listing keeps the caller's spelling of the folder and the disk's spelling of the names.
    const QList<FsEntry> subs = fso.SubFolders(tree.path("skvtrash"));
    QCOMPARE(subs.size(), 1);
    QCOMPARE(subs[0].Name, QString("b737"));
    QCOMPARE(subs[0].Path, tree.path("skvtrash/b737"));
}

void PlatformTest::refusesMovesThatWouldOverwrite() {
    test::FsTree tree;
    tree.createDir("A/x");
    tree.createDir("B/X");
    Fso fso;
    try {
        // B already holds X, which matches x in another case, so moving x into B is refused with
        // FileAlreadyExists.
        fso.MoveFolder(tree.path("A/x"), tree.path("B/"));
        QFAIL("a folder of the same name in another case is there");
    } catch (const SkvError& e) {
        QCOMPARE(e.number(), err::FileAlreadyExists);
    }
    // A missing source, a missing target folder and a folder a that matches A all throw as well.
    QVERIFY_THROWS_EXCEPTION(SkvError, fso.MoveFolder(tree.path("A/missing"), tree.path("B/")));
    QVERIFY_THROWS_EXCEPTION(SkvError, fso.MoveFolder(tree.path("A/x"), tree.path("C/")));
    QVERIFY_THROWS_EXCEPTION(SkvError, fso.CreateFolder(tree.path("a")));
    // After every refused call the source folder is still in place.
    QVERIFY(tree.exists("A/x"));
}

void PlatformTest::faultHookFailsTheNthOperationOnly() {
    test::FsTree tree;
    Fso fso;
    // Only the second CreateFolder call fails; the failed call makes no folder and the third call
    // succeeds again.
    fso.failNth(Fso::Op::CreateFolder, 2, err::PermissionDenied);
    fso.CreateFolder(tree.path("one"));
    try {
        fso.CreateFolder(tree.path("two"));
        QFAIL("second create must fail");
    } catch (const SkvError& e) {
        QCOMPARE(e.number(), err::PermissionDenied);
    }
    fso.CreateFolder(tree.path("three"));
    QVERIFY(tree.exists("one") && !tree.exists("two") && tree.exists("three"));
}

void PlatformTest::replaceFileKeepsOneCompleteFile() {
    test::FsTree tree;
    tree.createFile("fs2000.cfg", "old");
    Fso fso;
    // The first rename fails, so ReplaceFile throws, keeps the old contents and leaves no other
    // file beside it.
    fso.failNth(Fso::Op::Rename, 1);
    QVERIFY_THROWS_EXCEPTION(SkvError, fso.ReplaceFile(tree.path("FS2000.CFG"), "new"));
    QCOMPARE(tree.read("fs2000.cfg"), QByteArray("old"));
    QCOMPARE(QDir(tree.fsPath()).entryList(QDir::Files), QStringList{"fs2000.cfg"});
    fso.ReplaceFile(tree.path("FS2000.CFG"), "new");
    // After a successful replace the file bears the caller's spelling, FS2000.CFG, and the old
    // name is gone.
    QCOMPARE(QDir(tree.fsPath()).entryList(QDir::Files), QStringList{"FS2000.CFG"});
    QCOMPARE(tree.read("FS2000.CFG"), QByteArray("new"));
}

void PlatformTest::deleteMatchingIgnoresCase() {
    test::FsTree tree;
    tree.createFile("c/One.SKV");
    tree.createFile("c/two.skv");
    tree.createFile("c/keep.txt");
    Fso fso;
    // The pattern matches in any case and the count of deleted files is returned; a second run
    // finds none and returns 0.
    QCOMPARE(fso.DeleteMatching(tree.path("c"), "*.SKV"), 2);
    QCOMPARE(QDir(tree.path("c")).entryList(QDir::Files), QStringList{"keep.txt"});
    QCOMPARE(fso.DeleteMatching(tree.path("c"), "*.SKV"), 0);
}

void PlatformTest::windows1252RoundTrip() {
    const QByteArray bytes("\x80\x85\x99\xE9\x41", 5);
    const QString text = ansi::decode(bytes);
    QCOMPARE(text, QString::fromUtf8("€…™éA"));
    QCOMPARE(ansi::encode(text), bytes);
    // A character that Windows-1252 cannot hold is encoded as a question mark.
    QCOMPARE(ansi::encode(QString::fromUtf8("日")), QByteArray("?"));
    // Long plain text around the few bytes Windows-1252 gives other characters than Latin-1.
    const QByteArray plain(21, 'a');
    const QByteArray mixed = plain + "\x81\x9F" + plain + "\xE9\x80" + plain;
    QCOMPARE(ansi::decode(mixed),
             QString(plain) + QChar(0x81) + QChar(0x178) + QString(plain) + QString::fromUtf8("é€") + QString(plain));
    // A byte at the very end of the text is decoded too.
    QCOMPARE(ansi::decode(plain + "\xFF"), QString(plain) + QChar(0xFF));
}

void PlatformTest::settingsKeysIgnoreCase() {
    test::TestEnv env;
    // A key never set reads as an empty string.
    QCOMPARE(settings::get("FSPath"), QString());
    settings::set("FsPath", "/fs/");
    QCOMPARE(settings::get("FSPath"), QString("/fs/"));
    settings::set("FSPATH", "/other/");
    QCOMPARE(settings::get("fspath"), QString("/other/"));
    QFile ini(env.settingsFolder() + "/SKV.ini");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // The value stands once in SKV.ini: a key spelled in another case replaces the entry instead
    // of adding one.
    QCOMPARE(ini.readAll().count("/other/"), 1);
}

void PlatformTest::textHelpers() {
    // fixedText pads with blanks or cuts to the width; rtrim trims only the right; twoDigits pads
    // to two digits but never cuts, so 100 stays whole.
    QCOMPARE(fixedText("abc", 5), QString("abc  "));
    QCOMPARE(fixedText("abcdef", 3), QString("abc"));
    QCOMPARE(rtrim("  a b  "), QString("  a b"));
    QCOMPARE(twoDigits(7), QString("07"));
    QCOMPARE(twoDigits(100), QString("100"));
    // leadingNumber reads the longest number at the start after whitespace and ignores the rest:
    // an exponent without digits is dropped, hex is not read, and no number gives 0.
    const QList<QPair<QString, double>> numbers{
        {"255", 255},   {"12abc", 12},   {"abc", 0},       {"  -3.5e2x", -350}, {"+.5", 0.5}, {"1.", 1},
        {".", 0},       {"-", 0},        {"1e", 1},        {"1e+", 1},          {"2E-1", 0.2}, {"\t7 8", 7},
        {"--1", 0},     {"1.2.3", 1.2},  {"", 0},          {"0x1F", 0},
    };
    for (const auto& [text, number] : numbers)
        QVERIFY2(leadingNumber(text) == number, qPrintable(text));
}

// The stamp of a log line: the short date, a blank, the long time with its seconds, no time-zone name.
void PlatformTest::generalDateHoldsDateAndTime() {
    const QDateTime before = QDateTime::currentDateTime();
    const QString stamp = generalDate();
    const QDateTime after = QDateTime::currentDateTime();
    const QString date = QLocale::system().toString(after.date(), QLocale::ShortFormat);
    QVERIFY2(stamp.startsWith(date + ' '), qPrintable(stamp));
    const QRegularExpressionMatch clock =
        QRegularExpression("^(\\d{1,2}):(\\d{2}):(\\d{2})\\b").match(stamp.mid(date.size() + 1));
    QVERIFY2(clock.hasMatch(), qPrintable(stamp));
    // A 12-hour clock shows the hour modulo 12.
    const int seconds =
        clock.captured(1).toInt() % 12 * 3600 + clock.captured(2).toInt() * 60 + clock.captured(3).toInt();
    // Taking seconds modulo 12 hours makes a 12-hour and a 24-hour clock agree: 15:04:05 gives
    // 3*3600+245 = 11045 either way.
    auto sinceNoon = [](const QDateTime& at) { return at.time().msecsSinceStartOfDay() / 1000 % (12 * 3600); };
    QVERIFY2(seconds >= sinceNoon(before) && seconds <= sinceNoon(after), qPrintable(stamp));
    QVERIFY(!stamp.contains("UTC"));
    // Neither UTC nor the local zone abbreviation may appear in the stamp.
    QVERIFY(!stamp.contains(after.timeZoneAbbreviation()));
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "test_platform.moc"
