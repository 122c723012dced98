/*
 * Tests the pictures viewer that a double-click on an aircraft line opens. It covers which file
 * names count as pictures, one image per readable picture or a 167-wide placeholder, stepping with
 * the two arrow buttons, and rebuilding on the next double-click. It also covers staying open when
 * a folder goes, odd folder names and non-regular files, stretching on resize, and closing. Most
 * tests build a tree through test::Started, write pictures whose width marks them, start the
 * program and double-click a title. cleanup unloads the viewer and discards the main form after
 * each test, in that order.
 */
#include "app/Look.h"
#include "app/Shared.h"
#include "app/Start.h"
#include "organiser/MainForm.h"
#include "organiser/PctForm.h"
#include "platform/DiskName.h"
#include "platform/SettingsStore.h"
#include "support/FsTree.h"
#include "support/Lists.h"
#include "support/Started.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <sys/stat.h>

using namespace skv;

namespace {

// A picture file whose size tells it apart: width w, height 10, in the given format.
void writePicture(const test::FsTree& tree, const QString& relative, int width, const char* format = "PNG") {
    QImage image(width, 10, QImage::Format_RGB32);
    // The width is also the red component, so a grab can tell which picture is shown; the widths
    // used here stay under 256, as a colour component must.
    image.fill(QColor(width, 80, 160));
    // mkpath creates any missing folders, such as the sub folder of sub/g.bmp.
    QDir().mkpath(QFileInfo(tree.path(relative)).path());
    QVERIFY(image.save(tree.path(relative), format));
}

// Makes the line of the title current on that side, as a click does, and double-clicks it.
void doubleClick(const QString& title, int side = kLeft) {
    SortedList* list = mainForm().PlanesLst[side];
    const int found = test::lineContaining(list, title);
    QVERIFY(found >= 0);
    list->selectLine(found);
    // Calls the handler directly, without mouse events; realDoubleClickOpensViewer covers the real
    // double-click.
    mainForm().PlanesLst_DblClick(side);
}

QList<int> widths(const PctForm& viewer) {
    QList<int> out;
    for (QLabel* image : viewer.Img)
        out.append(image->pixmap().width());
    return out;
}

QList<bool> inView(const PctForm& viewer) {
    QList<bool> out;
    // isHidden reports the image's own hidden flag, which holds even while the window is not on
    // screen, unlike isVisible.
    for (QLabel* image : viewer.Img)
        out.append(!image->isHidden());
    return out;
}

} // namespace

class PicturesViewerTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void pictureNames_data();
    void pictureNames();
    void fillsOneImagePerPicture_data();
    void fillsOneImagePerPicture();
    void stepsForwardAndBack();
    void laterActivationLeavesTheViewer();
    void nextDoubleClickBuildsItAnew();
    void doubleClickWithoutAircraftDoesNothing();
    void folderNameEndingInBlank();
    void readsOnlyRegularFilesOfAnyFolderName_data();
    void readsOnlyRegularFilesOfAnyFolderName();
    void resizeStretchesEveryPicture_data();
    void resizeStretchesEveryPicture();
    void closeButtonUnloads();
    void realDoubleClickOpensViewer();
};

void PicturesViewerTest::cleanup() {
    UnloadPctForm();
    discardMainForm();
}

void PicturesViewerTest::pictureNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picture");
    QTest::newRow("BMP") << "panel.BMP" << true;
    QTest::newRow("gif in small letters") << "front.gif" << true;
    QTest::newRow("Jpg in mixed case") << "side.Jpg" << true;
    // A name counts when .bmp, .gif or .jpg appears in it in any case, even with more text after
    // it; .jpeg, .png and JPG without a dot before it do not.
    QTest::newRow("a copy after the extension") << "front.jpg.bak" << true;
    QTest::newRow("jpeg") << "front.jpeg" << false;
    QTest::newRow("png") << "front.png" << false;
    QTest::newRow("no dot") << "JPGINFO.TXT" << false;
}

void PicturesViewerTest::pictureNames() {
    QFETCH(QString, name);
    QFETCH(bool, picture);
    QCOMPARE(isPictureName(name), picture);
}

void PicturesViewerTest::fillsOneImagePerPicture_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("expected"); // widths of the images, in the folder's order; 167 the placeholder
    QTest::addColumn<bool>("arrows");
    // With no readable picture the viewer shows one placeholder, 167 wide, and hides the arrows;
    // they show only with more than one image.
    QTest::newRow("no picture") << QStringList{"readme.txt"} << QList<int>{167} << false;
    QTest::newRow("one picture") << QStringList{"a.BMP"} << QList<int>{20} << false;
    // Files are written with widths 20, 30, 40 ... in the order given; broken.jpg holds no picture.
    QTest::newRow("pictures among others")
        << QStringList{"a.BMP", "b.gif", "broken.JPG", "c.Jpg", "d.jpg.bak", "e.png", "f.jpeg", "sub/g.bmp"}
        << QList<int>{20, 30, 50, 60} << true;
    QTest::newRow("only broken pictures") << QStringList{"broken.JPG", "broken2.gif"} << QList<int>{167} << false;
}

void PicturesViewerTest::fillsOneImagePerPicture() {
    QFETCH(QStringList, files);
    QFETCH(QList<int>, expected);
    QFETCH(bool, arrows);
    test::Started started;
    int width = 20;
    for (const QString& file : files) {
        const QString relative = "AIRCRAFT/c182/" + file;
        if (file.startsWith("broken"))
            started.tree.createFile(relative, "not a picture at all");
        else if (file.endsWith(".txt"))
            started.tree.createFile(relative, "text");
        else
            writePicture(started.tree, relative, width, file.startsWith("a.") ? "BMP" : "PNG");
        // The width grows for broken and text files too, so each file's width follows its place in
        // the list.
        width += 10;
    }
    started.start();
    doubleClick("Cessna Skylane 182S");

    PctForm* viewer = loadedPctForm();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(widths(*viewer), expected);
    QCOMPARE(viewer->ImgCmd[0]->isVisible(), arrows);
    QCOMPARE(viewer->ImgCmd[1]->isVisible(), arrows);
    // The viewer opens on the first picture, with only the first image shown.
    QCOMPARE(viewer->PctIdx, 0);
    QList<bool> first(expected.size(), false);
    first[0] = true;
    QCOMPARE(inView(*viewer), first);
    // The viewer opens at 100 twips from the top-left, whatever the main window's place.
    QCOMPARE(viewer->pos(), QPoint(twips(100), twips(100)));
    // A frame the user can size and move, without window buttons: on X11 a customised window keeps its
    // frame only with the title hint.
    const Qt::WindowFlags flags = viewer->windowFlags();
    QVERIFY(!(flags & Qt::FramelessWindowHint));
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    // The caption is blank: an empty title would make the window system show the program's name.
    QVERIFY(!viewer->windowHandle()->title().isEmpty());
    QCOMPARE(viewer->windowHandle()->title().trimmed(), QString());
    QVERIFY(viewer->Image2->isHidden());
    QCOMPARE(viewer->ExitBtn->toolTip(), QString("Close the picture"));
}

void PicturesViewerTest::stepsForwardAndBack() {
    test::Started started;
    writePicture(started.tree, "AIRCRAFT/dc3/one.bmp", 20);
    writePicture(started.tree, "AIRCRAFT/dc3/two.gif", 30);
    writePicture(started.tree, "AIRCRAFT/dc3/three.jpg", 40);
    started.start();
    // Any line of a folder with several aircraft shows that folder's pictures.
    doubleClick("Douglas DC-3 Classic");
    PctForm& viewer = *loadedPctForm();
    QPushButton* next = viewer.ImgCmd[0];
    QPushButton* previous = viewer.ImgCmd[1];
    QCOMPARE(next->text(), QString(">"));
    QCOMPARE(previous->toolTip(), QString("Previous Picture"));
    // On the first picture only next is enabled; on the last, only previous.
    QVERIFY(next->isEnabled());
    QVERIFY(!previous->isEnabled());

    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(viewer.PctIdx, 1);
    QCOMPARE(inView(viewer), QList<bool>({false, true, false}));
    QVERIFY(next->isEnabled() && previous->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(inView(viewer), QList<bool>({false, false, true}));
    QVERIFY(!next->isEnabled());
    QVERIFY(previous->isEnabled());
    QTest::mouseClick(previous, Qt::LeftButton);
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(viewer.PctIdx, 0);
    QCOMPARE(inView(viewer), QList<bool>({true, false, false}));
    QVERIFY(next->isEnabled());
    QVERIFY(!previous->isEnabled());
}

void PicturesViewerTest::laterActivationLeavesTheViewer() {
    test::Started started;
    writePicture(started.tree, "AIRCRAFT/c182/one.bmp", 20);
    writePicture(started.tree, "AIRCRAFT/c182/two.bmp", 30);
    started.start();
    doubleClick("Cessna");
    PctForm& viewer = *loadedPctForm();
    viewer.ImgCmd[0]->click();
    // The user works in the main window, then comes back to the viewer.
    mainForm().show();
    mainForm().activateWindow();
    viewer.hide();
    viewer.show();
    viewer.activateWindow();
    // The activation handler is also called directly, so it surely runs; it must keep the second
    // picture and not go back to the first.
    viewer.Form_Activate();
    QCOMPARE(viewer.PctIdx, 1);
    QCOMPARE(inView(viewer), QList<bool>({false, true}));
    QVERIFY(!viewer.ImgCmd[0]->isEnabled());
    QVERIFY(viewer.ImgCmd[1]->isEnabled());
}

void PicturesViewerTest::nextDoubleClickBuildsItAnew() {
    test::Started started;
    writePicture(started.tree, "AIRCRAFT/c182/one.bmp", 20);
    writePicture(started.tree, "AIRCRAFT/c182/two.bmp", 30);
    writePicture(started.tree, "AIRCRAFT/b737/737.jpg", 70);
    started.start();
    doubleClick("Cessna");
    // QPointer turns null when the viewer is deleted, so the check below proves the first viewer
    // was destroyed, not reused.
    QPointer<PctForm> first = loadedPctForm();
    first->ImgCmd[0]->click();
    first->resize(400, 300);
    first->move(200, 250);
    // The other column's list, another aircraft.
    doubleClick("Boeing", kRight);
    QVERIFY(first.isNull());
    PctForm& second = *loadedPctForm();
    QCOMPARE(widths(second), QList<int>{70});
    // The new viewer takes its design place and size again, not the first one's move and resize,
    // and with one picture hides the arrows.
    QCOMPARE(second.pos(), QPoint(twips(100), twips(100)));
    QCOMPARE(second.size(), QSize(twips(2520), twips(1680)));
    QVERIFY(second.ImgCmd[0]->isHidden());
}

void PicturesViewerTest::doubleClickWithoutAircraftDoesNothing() {
    test::Started started;
    writePicture(started.tree, "AIRCRAFT/b737/737.jpg", 70);
    started.start();
    // An empty list: no current line.
    mainForm().PlanesLst[kLeft]->clearLines();
    mainForm().PlanesLst_DblClick(kLeft);
    QVERIFY(!loadedPctForm());

    // An open viewer stays when the folder of the line clicked next has gone.
    doubleClick("Boeing", kRight);
    QPointer<PctForm> open = loadedPctForm();
    QVERIFY(QDir(started.tree.path("AIRCRAFT/c182")).removeRecursively());
    // The folder of the Cessna line has gone, so this double-click leaves the Boeing viewer as it
    // was.
    doubleClick("Cessna", kRight);
    QVERIFY(!open.isNull());
    QCOMPARE(widths(*open), QList<int>{70});
    // The pictures were loaded: the viewer keeps them when their folder goes.
    QVERIFY(QDir(started.tree.path("AIRCRAFT/b737")).removeRecursively());
    QCOMPARE(open->Img[0]->pixmap().width(), 70);
}

// The pictures of the folder whose name ends in a blank, not those of its namesake without one.
void PicturesViewerTest::folderNameEndingInBlank() {
    test::Started started;
    started.tree.addAircraft("AIRCRAFT/Jodel ", {{"Jodel DR-1050", "jodel"}});
    writePicture(started.tree, "AIRCRAFT/Jodel /jodel.bmp", 90);
    started.tree.addAircraft("AIRCRAFT/Jodel", {{"Jodel D-11", "d11"}});
    writePicture(started.tree, "AIRCRAFT/Jodel/d11.bmp", 100);
    started.start();
    doubleClick("Jodel DR-1050");
    QVERIFY(loadedPctForm());
    // Width 90 marks the picture of the folder with the trailing blank; 100 would mean its name
    // lost the blank.
    QCOMPARE(widths(*loadedPctForm()), QList<int>{90});
}

void PicturesViewerTest::readsOnlyRegularFilesOfAnyFolderName_data() {
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QString>("odd"); // what stands beside the picture: "fifo" or "none"
    // The folder name is raw bytes that are not valid UTF-8, made with mkdir directly so no text
    // conversion changes them.
    QTest::newRow("folder named in Windows-1252 bytes") << QByteArray("\xc9"
                                                                      "clair 300")
                                                        << "none";
    QTest::newRow("a pipe named like a picture") << QByteArray("eclair") << "fifo";
}

void PicturesViewerTest::readsOnlyRegularFilesOfAnyFolderName() {
    QFETCH(QByteArray, folder);
    QFETCH(QString, odd);
    test::Started started;
    // The tree path is turned into disk bytes and the raw folder bytes appended, keeping them
    // unchanged.
    const QByteArray path = QFile::encodeName(started.tree.path("AIRCRAFT")) + '/' + folder;
    QVERIFY(::mkdir(path.constData(), 0755) == 0);
    test::writeRaw(path + "/aircraft.cfg", "[FLTSIM.0]\r\ntitle=Eclair 300\r\nsim=eclair\r\n");
    QImage image(70, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(image.save(&buffer, "PNG"));
    // a.bmp holds PNG bytes; the viewer reads it by content.
    test::writeRaw(path + "/a.bmp", png);
    if (odd == "fifo")
        QVERIFY(::mkfifo((path + "/b.gif").constData(), 0644) == 0);
    started.start();
    doubleClick("Eclair 300");
    QVERIFY(loadedPctForm());
    QCOMPARE(widths(*loadedPctForm()), QList<int>{70});
    // Removes the raw-named folder through the program's file layer, its disk name turned back
    // into text by fromDiskName.
    fso().DeleteFolder(fromDiskName(path));
}

void PicturesViewerTest::resizeStretchesEveryPicture_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(twips(2520), twips(1680));
    // An odd size checks that the last row and column are filled without rounding gaps.
    QTest::newRow("larger, odd") << QSize(641, 479);
    QTest::newRow("smaller") << QSize(120, 90);
}

// Each picture fills the window to its last pixel at the right and the bottom, in any size.
void PicturesViewerTest::resizeStretchesEveryPicture() {
    QFETCH(QSize, size);
    test::Started started;
    writePicture(started.tree, "AIRCRAFT/c182/one.bmp", 20);
    writePicture(started.tree, "AIRCRAFT/c182/two.bmp", 30);
    started.start();
    doubleClick("Cessna");
    PctForm& viewer = *loadedPctForm();
    viewer.resize(size);
    const QRect client = viewer.rect();
    for (QLabel* image : viewer.Img) {
        QVERIFY(image->hasScaledContents());
        // Every image, hidden or not, ends exactly at the client's bottom-right, and starts at or
        // beyond its top-left.
        QCOMPARE(image->geometry().bottomRight(), client.bottomRight());
        QVERIFY(image->x() <= 0 && image->y() <= 0);
    }
    // The x button stays in the top-right corner, a small gap from the edge; the arrows stay put.
    QCOMPARE(client.right() - viewer.ExitBtn->geometry().right(), twips(30));
    QCOMPARE(viewer.ImgCmd[0]->pos(), QPoint(twips(255), 0));

    // Checks the first picture, then clicks next to check the second; each is one flat colour
    // whose red is its width, 20 then 30.
    for (const int shown : {0, 1}) {
        const QImage pixels = viewer.grab().toImage();
        QCOMPARE(pixels.size(), size);
        const QColor picture(20 + 10 * shown, 80, 160);
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(pixels.pixelColor(x, size.height() - 1), picture);
        // The right column is checked only below the x button, which covers the top-right corner.
        for (int y = viewer.ExitBtn->geometry().bottom() + 1; y < size.height(); ++y)
            QCOMPARE(pixels.pixelColor(size.width() - 1, y), picture);
        viewer.ImgCmd[0]->click();
    }
}

void PicturesViewerTest::closeButtonUnloads() {
    test::Started started;
    started.start();
    doubleClick("Cessna");
    QPointer<PctForm> viewer = loadedPctForm();
    // The tree has no pictures for the Cessna, so the viewer shows the placeholder.
    QCOMPARE(widths(*viewer), QList<int>{167});
    QTest::mouseClick(viewer->ExitBtn, Qt::LeftButton);
    // QTRY_VERIFY keeps processing events until the viewer is gone, so the unload may finish after
    // the click returns.
    QTRY_VERIFY(viewer.isNull());
    QVERIFY(!loadedPctForm());
    // Unloading when nothing is loaded is harmless.
    UnloadPctForm();
}

void PicturesViewerTest::realDoubleClickOpensViewer() {
    test::Started started;
    writePicture(started.tree, "AIRCRAFT/b737/737.jpg", 70);
    started.start();
    MainForm& form = mainForm();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    SortedList* list = form.PlanesLst[kRight];
    const int boeing = test::lineContaining(list, "Boeing");
    QVERIFY(boeing >= 0);
    const QPoint at = test::lineRect(list, boeing).center();
    // A single click first makes the line current, then the double-click on the same point opens
    // the viewer through the list's own events.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(loadedPctForm());
    QCOMPARE(widths(*loadedPctForm()), QList<int>{70});
}

QTEST_MAIN(PicturesViewerTest)
#include "test_pictures_viewer.moc"
