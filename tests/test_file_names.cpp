#include "app/Log.h"
#include "app/MsgDialog.h"
#include "app/Shared.h"
#include "app/Splash.h"
#include "app/WindowUi.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "organiser/Restore.h"
#include "organiser/TrashFrm.h"
#include "platform/DiskName.h"
#include "platform/Ending.h"
#include "platform/Text.h"
#include "support/Lists.h"
#include "support/Modal.h"
#include "support/Organiser.h"
#include "support/Screens.h"
#include "support/TestEnv.h"
#include "support/Trash.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

using namespace skv;
using test::diskPath;
using test::lines;
using test::Organiser;
using test::pressTrash;
using test::selectPlanes;

namespace {

const QString kTitle = QStringLiteral("Odd Name Plane");

// An aircraft folder named by raw bytes, with its aircraft.cfg.
void addOddAircraft(const Organiser& organiser, const QString& folder, const QByteArray& name) {
    const QByteArray path = diskPath(organiser.tree.path(folder), name);
    QVERIFY(::mkdir(path.constData(), 0755) == 0);
    test::writeRaw(path + "/aircraft.cfg", "[FLTSIM.0]\r\ntitle=" + kTitle.toLatin1() + "\r\nsim=odd\r\n");
}

// The folder with its aircraft.cfg, under exactly these bytes.
bool holds(const Organiser& organiser, const QString& folder, const QByteArray& name) {
    struct stat st {};
    return ::stat((diskPath(organiser.tree.path(folder), name) + "/aircraft.cfg").constData(), &st) == 0;
}

} // namespace

class FileNamesTest : public QObject {
    Q_OBJECT
private slots:
    void namesSurviveEveryMove_data();
    void namesSurviveEveryMove();
    void categoryHoldingOnlySuchAFolderIsNotEmpty();
    void nameDifferingOnlyInCaseIsNotMovedOver();
    void leftInPlaceShowsTheNameReadably();
    void nameEndingInABlankIsListedAndRestored();
    void shownTextsReadSuchNamesAsWindows1252();
};

void FileNamesTest::namesSurviveEveryMove_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("Windows-1252 bytes") << QByteArray("\xc9"
                                                      "clair 300");
    QTest::newRow("UTF-8 and a stray byte") << QByteArray("\xc3\x89"
                                                          "t\xe9");
    QTest::newRow("byte 0xFF") << QByteArray("Zl\xff"
                                             "n");
    // Its second UTF-16 half, DC80, is one the carrying of stray bytes could take for a byte of its own.
    QTest::newRow("U+1F480, second half DC80") << QByteArray("Skull \xf0\x9f\x92\x80");
}

// Listed, transferred both ways, trashed and restored, restored by the options dialog: the bytes stay.
void FileNamesTest::namesSurviveEveryMove() {
    QFETCH(QByteArray, name);
    Organiser organiser;
    addOddAircraft(organiser, "SKV02", name);
    selectCatLine(kRight, 1);
    QVERIFY(lines(mainForm().PlanesLst[kRight]).contains(kTitle));

    selectPlanes(kRight, {kTitle});
    state().CatSide = kLeft;
    mainForm().TrfBtn_Click(kRight);
    QVERIFY(holds(organiser, "AIRCRAFT", name));
    QVERIFY(lines(mainForm().PlanesLst[kLeft]).contains(kTitle));

    selectPlanes(kLeft, {kTitle});
    pressTrash(1, {kTitle});
    QVERIFY(holds(organiser, "SKVTRASH", name));

    selectCatLine(kRight, 1);
    pressTrash(0, {kTitle});
    QVERIFY(holds(organiser, "SKV02", name));
    QVERIFY(lines(mainForm().PlanesLst[kRight]).contains(kTitle));

    selectPlanes(kRight, {kTitle});
    state().CatSide = kLeft;
    mainForm().TrfBtn_Click(kRight);
    selectPlanes(kLeft, {kTitle});
    state().CatSide = kRight;
    mainForm().TrfBtn_Click(kLeft);
    QVERIFY(holds(organiser, "SKV02", name));

    const RestoreOutcome outcome = restoreFsAircraft(true);
    QVERIFY(outcome.LeftInPlace.isEmpty());
    QVERIFY(holds(organiser, "AIRCRAFT", name));
    QVERIFY(!organiser.tree.exists("SKV02"));
    QVERIFY(organiser.ui.messages.isEmpty());
}

// Delete must see the folder: a category holding it is not empty, and nothing is removed.
void FileNamesTest::categoryHoldingOnlySuchAFolderIsNotEmpty() {
    Organiser organiser;
    QVERIFY(QDir(organiser.tree.path("SKV02/spitfire")).removeRecursively());
    const QByteArray name("\xc9"
                          "clair 300");
    addOddAircraft(organiser, "SKV02", name);
    selectCatLine(kRight, 1);
    state().CatSide = kRight;
    mainForm().CatCmd_Click(2);
    QCOMPARE(organiser.ui.messages.size(), 1);
    QVERIFY2(organiser.ui.messages[0].prompt.contains("is not empty"), qPrintable(organiser.ui.messages[0].prompt));
    QVERIFY(holds(organiser, "SKV02", name));
    QVERIFY(organiser.tree.exists("SKV02/Warbirds.SKV"));
}

// "B737" in a category while AIRCRAFT holds "b737": the transfer and the options restore leave it.
void FileNamesTest::nameDifferingOnlyInCaseIsNotMovedOver() {
    Organiser organiser;
    organiser.tree.addAircraft("SKV02/B737", {{kTitle, "odd"}});
    selectCatLine(kRight, 1);
    selectPlanes(kRight, {kTitle});
    state().CatSide = kLeft;
    mainForm().TrfBtn_Click(kRight);
    QVERIFY(organiser.tree.exists("SKV02/B737/aircraft.cfg"));
    QVERIFY(organiser.tree.read("AIRCRAFT/b737/aircraft.cfg").contains("Boeing 737-400"));

    const RestoreOutcome outcome = restoreFsAircraft(true);
    QCOMPARE(outcome.LeftInPlace.size(), 1);
    QVERIFY(outcome.LeftInPlace[0].endsWith("B737"));
    QVERIFY(organiser.tree.exists("SKV02/B737/aircraft.cfg"));
}

// The restore's message names a folder it left behind with its bytes read as Windows-1252, as the user named it.
void FileNamesTest::leftInPlaceShowsTheNameReadably() {
    Organiser organiser;
    const QByteArray name("\xc9"
                          "clair 300");
    addOddAircraft(organiser, "SKV02", name);
    addOddAircraft(organiser, "AIRCRAFT", name);
    const RestoreOutcome outcome = restoreFsAircraft(false);
    QCOMPARE(outcome.LeftInPlace.size(), 1);
    QCOMPARE(leftInPlaceLine(outcome.LeftInPlace[0]), QString::fromUtf8("\"Éclair 300\" in \"Warbirds\""));
}

// "Zlin " and "Zlin" are two folders: listed both, restored each under its own name.
void FileNamesTest::nameEndingInABlankIsListedAndRestored() {
    Organiser organiser;
    addOddAircraft(organiser, "SKV02", "Zlin ");
    organiser.tree.addAircraft("SKV02/Zlin", {{"Zlin Z-50", "zlin"}});
    selectCatLine(kRight, 1);
    QVERIFY(lines(mainForm().PlanesLst[kRight]).contains(kTitle));
    QVERIFY(lines(mainForm().PlanesLst[kRight]).contains("Zlin Z-50"));
    QVERIFY(restoreFsAircraft(true).LeftInPlace.isEmpty());
    QVERIFY(holds(organiser, "AIRCRAFT", "Zlin "));
    QVERIFY(organiser.tree.read("AIRCRAFT/Zlin/aircraft.cfg").contains("Zlin Z-50"));
}

// Wherever a text shows such a name (the message box, the splash, the log, the platform's box) its bytes read
// as the Windows-1252 letters the user gave them; a byte that code page leaves undefined stays unreadable.
void FileNamesTest::shownTextsReadSuchNamesAsWindows1252() {
    test::TestEnv env;
    const QString name = fromDiskName("Cessna \xe9t\xe9 \xc9ro\x81");
    const QString shown = QString::fromUtf8("Cessna été Éro\uFFFD");
    const QString text = "SKV02/" + name + " already exists.";

    QString prompt;
    test::ModalScript script({[&](QWidget* window) {
        auto* box = qobject_cast<MsgDialog*>(window);
        QVERIFY(box);
        prompt = box->lblPrompt->text();
        test::saveScreenshot(box, "names_message_windows1252");
        box->DlgBtn[0]->click();
    }});
    MsgDialog::ShowMsg("Skyvault", text, msgIcon::Error, msgButtons::Ok);
    QCOMPARE(prompt, "SKV02/" + shown + " already exists.");

    WindowUi windows;
    windows.setSplashDescription(name);
    windows.setSplashDisclaimer(name);
    QCOMPARE(frmSplash::Get().lblDescription->text(), shown);
    QCOMPARE(frmSplash::Get().lblDisclaimer->text(), shown);
    frmSplash::Unload();

    WriteLog("Moved " + name);
    QCOMPARE(env.logTags().constLast(), "Moved " + shown);

    QString boxText;
    setStandardBoxHandler([&](const QString& said, StandardButtons, bool) {
        boxText = said;
        return StandardAnswer::Ok;
    });
    showStandardBox(text, StandardButtons::Ok, false);
    setStandardBoxHandler(nullptr);
    QCOMPARE(boxText, "SKV02/" + shown + " already exists.");
}

QTEST_MAIN(FileNamesTest)
#include "test_file_names.moc"
