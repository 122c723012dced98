#include "app/Shared.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "support/FsTree.h"
#include "support/Organiser.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QLabel>
#include <QTest>

using namespace skv;

// Renders the main window to PNG files in SKV_SCREENSHOT_DIR (default: "screenshots" here).
class OrganiserScreensTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowWithTwoCategories();
};

void OrganiserScreensTest::mainWindowWithTwoCategories() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    tree.addAircraft("AIRCRAFT/cub", {{"Piper J-3 Cub", "cub"}});
    state().FsPath = tree.fsPath();
    state().DefPlanePath = tree.fsPath() + "AIRCRAFT/c182";
    IniCat();
    const int warbirds = AddCat("Warbirds");
    CreateCatFolder(warbirds);
    tree.addAircraft("SKV02/spitfire", {{"Supermarine Spitfire Mk IX", "spit"}});
    tree.addAircraft("SKV02/p51", {{"North American P-51D Mustang", "p51"}, {"P-51D Mustang Red Tail", "p51"}});
    tree.addAircraft("SKV02/corsair", {{"Vought F4U Corsair", "f4u"}});
    AddCat("Helicopters");
    CreateCatFolder(3);

    test::Organiser::fill();
    selectCatLine(kRight, 2);
    MainForm& form = mainForm();
    QCOMPARE(form.CatLst[kRight]->lineText(2), QString("Warbirds"));
    showMainForm();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QString folder = test::screenshotFolder();
    const QImage shot = form.grab().toImage();
    QCOMPARE(shot.size(), QSize(604, 515));
    test::verifyTextsFit(&form);
    // Each side shows its category's aircraft, written in the main colour.
    QCOMPARE(form.PrmLbl[kLeft]->text(), QString("FS Aircraft (FS active)\r\n6 aircraft"));
    QCOMPARE(form.PrmLbl[kRight]->text(), QString("Warbirds\r\n4 aircraft"));
    for (int side : {kLeft, kRight})
        QVERIFY(test::holdsColour(test::shotOf(shot, form.PlanesLst[side]), QColor(0, 255, 255)));
    QVERIFY(shot.save(folder + QStringLiteral("/main-window.png")));
    discardMainForm();
}

QTEST_MAIN(OrganiserScreensTest)
#include "test_organiser_screens.moc"
