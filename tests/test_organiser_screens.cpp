/*
 * Tests the organiser's main window as it is drawn. The first test adds a Warbirds category with
 * three aircraft folders, fills both columns and selects Warbirds on the right. It then checks the
 * window size, that texts fit, the column labels and the list colour, and saves the grab as a PNG.
 * The second test paints the main background alone and compares it, pixel by pixel, with both a
 * screen capture and a grab of the window, over the area that no nested control covers. Each test
 * shows the main form and discards it at its end.
 */
#include "app/Artwork.h"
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
#include <QPainter>
#include <QScreen>
#include <QTest>

using namespace skv;

// Renders the main window to PNG files in SKV_SCREENSHOT_DIR (default: "screenshots" here).
class OrganiserScreensTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowWithTwoCategories();
    void backgroundIsInTheWindowsImageWhereNoControlCovers();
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
    // Aircraft added under SKV02 after the category folder is created are counted under Warbirds
    // on the right.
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
    // The count is of titles, not folders: p51 holds two titles, so three folders give 4 aircraft.
    QCOMPARE(form.PrmLbl[kRight]->text(), QString("Warbirds\r\n4 aircraft"));
    for (int side : {kLeft, kRight})
        QVERIFY(test::holdsColour(test::shotOf(shot, form.PlanesLst[side]), QColor(0, 255, 255)));
    QVERIFY(shot.save(folder + QStringLiteral("/main-window.png")));
    discardMainForm();
}

// The background goes straight into the window's image, at its place and only where no control stands:
// what the screen shows there is what the picture holds, and a grab of the window shows the same.
void OrganiserScreensTest::backgroundIsInTheWindowsImageWhereNoControlCovers() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    state().DefPlanePath = tree.fsPath() + "AIRCRAFT/c182";
    IniCat();
    test::Organiser::fill();
    MainForm& form = mainForm();
    showMainForm();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // repaint draws the window at once, so the screen capture below sees the finished background.
    form.repaint();

    // The background is painted at the picture's origin, so its pixel (x, y) is compared with the
    // window's pixel at the same place.
    QImage picture(656, 516, QImage::Format_RGB32);
    {
        QPainter p(&picture);
        artwork::paintMainBackground(p);
    }
    const QImage screen = form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage grabbed = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The capture must match the form's size exactly, or window and picture coordinates would not
    // line up.
    QCOMPARE(screen.size(), form.size());
    QRegion open(form.rect());
    // Only controls whose parent is another widget are cut out; the form's direct children stay in
    // the region, so the background is still expected there.
    for (const QWidget* control : form.findChildren<QWidget*>())
        if (control->isVisible() && control->parentWidget() != &form)
            open -= QRect(control->mapTo(&form, QPoint(0, 0)), control->size());
    // An antialiased edge cut by the window's edge may round one level otherwise.
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
               std::abs(qBlue(a) - qBlue(b)) <= 1;
    };
    int compared = 0;
    for (const QRect& rect : open) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QString where = QStringLiteral("at %1, %2").arg(x).arg(y);
                QVERIFY2(near(screen.pixel(x, y), picture.pixel(x, y)), qPrintable(where));
                QVERIFY2(near(grabbed.pixel(x, y), picture.pixel(x, y)), qPrintable(where));
                ++compared;
            }
        }
    }
    // Requiring more than 100000 compared pixels keeps the test from passing on a region that has
    // shrunk to almost nothing.
    QVERIFY2(compared > 100000, qPrintable(QString::number(compared)));
    discardMainForm();
}

QTEST_MAIN(OrganiserScreensTest)
#include "test_organiser_screens.moc"
