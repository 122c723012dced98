#include "app/Shared.h"
#include "app/Start.h"
#include "organiser/AircraftReading.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "organiser/SortedList.h"
#include "platform/SettingsStore.h"
#include "support/CatFixture.h"
#include "support/Child.h"
#include "support/FsTree.h"
#include "support/Modal.h"
#include "support/TestEnv.h"

#include <QAtomicInt>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <unistd.h>

using namespace skv;

class ReadingTest : public QObject {
    Q_OBJECT
private slots:
    void readsEveryFileOnAnyNumberOfThreads_data();
    void readsEveryFileOnAnyNumberOfThreads();
    void nothingTouchesTheResultsAfterTheReturn();
    void startsOnOneThreadOfEachPool();
};

void ReadingTest::readsEveryFileOnAnyNumberOfThreads_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("files");
    QTest::newRow("one thread, a few files") << 1 << 5;
    QTest::newRow("one thread, many files") << 1 << 400;
    QTest::newRow("two threads") << 2 << 400;
    QTest::newRow("eight threads") << 8 << 1000;
}

// Each file is given once with its own position, whatever the threads; what does not stand as written is
// left to the one-by-one read.
void ReadingTest::readsEveryFileOnAnyNumberOfThreads() {
    QFETCH(int, threads);
    QFETCH(int, files);
    test::TestEnv env;
    test::FsTree tree;
    QStringList paths;
    for (int i = 0; i < files; ++i) {
        const QString folder = QStringLiteral("AIRCRAFT/p%1").arg(i);
        if (i % 7 == 3)
            tree.createDir(folder);
        else
            tree.createFile(folder + (i % 2 ? "/Aircraft.cfg" : "/aircraft.cfg"), QByteArray::number(i));
        paths.append(tree.path(folder + "/aircraft.cfg"));
    }
    aircraftReading().setThreadCount(threads);
    QList<QAtomicInt> given(files);
    QList<QByteArray> bytes(files);
    const QList<bool> read = aircraftReading().readEachAsWritten(paths, [&](qsizetype i, const QByteArray& cfg) {
        given[i].ref();
        bytes[i] = cfg;
    });
    for (int i = 0; i < files; ++i) {
        const bool there = i % 7 != 3;
        QCOMPARE(read[i], there);
        QCOMPARE(given[i].loadRelaxed(), there ? 1 : 0);
        QCOMPARE(bytes[i], there ? QByteArray::number(i) : QByteArray());
    }
}

// A reading returns only once no thread reads for it any more: a slow use of the bytes is never called
// after the return.
void ReadingTest::nothingTouchesTheResultsAfterTheReturn() {
    test::TestEnv env;
    test::FsTree tree;
    QStringList paths;
    for (int i = 0; i < 256; ++i) {
        tree.createFile(QStringLiteral("AIRCRAFT/p%1/aircraft.cfg").arg(i), "x");
        paths.append(tree.path(QStringLiteral("AIRCRAFT/p%1/aircraft.cfg").arg(i)));
    }
    aircraftReading().setThreadCount(4);
    QAtomicInt returned;
    QAtomicInt late;
    QAtomicInt calls;
    aircraftReading().readEachAsWritten(paths, [&](qsizetype, const QByteArray&) {
        ::usleep(2000);
        calls.ref();
        if (returned.loadAcquire())
            late.ref();
    });
    returned.storeRelease(1);
    const int atReturn = calls.loadAcquire();
    QThread::msleep(50);
    QCOMPARE(atReturn, int(paths.size()));
    QCOMPARE(calls.loadAcquire(), atReturn);
    QCOMPARE(late.loadAcquire(), 0);
}

// One CPU: Qt's pool has one thread, and the reading is given one too. The program still starts on a
// folder of 40 aircraft (more than one thread's share) and fills both columns, within a time limit.
void ReadingTest::startsOnOneThreadOfEachPool() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    for (int i = 0; i < 40; ++i)
        tree.addAircraft(QStringLiteral("AIRCRAFT/x%1").arg(i), {{QStringLiteral("Zz %1").arg(i), "x"}});
    settings::set("FsPath", tree.fsPath());
    test::writeCategoryFile();
    const test::Notes notes(env.programFolder() + "/notes");
    const test::ChildResult result = test::runGuarded([&] {
        ::alarm(20);
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        aircraftReading().setThreadCount(1);
        test::ModalScript script({});
        Main();
        for (int side : {kLeft, kRight})
            notes.add(QString::number(mainForm().PlanesLst[side]->count()));
    });
    QVERIFY2(result.returned, "the start did not end within its time");
    QCOMPARE(notes.read(), (QStringList{"45", "45"}));
}

QTEST_MAIN(ReadingTest)
#include "test_organiser_reading.moc"
