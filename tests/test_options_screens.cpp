/*
 * Renders the options dialog once per panel, and the picture viewer empty and filled, checks each
 * grab's size and colours, and saves it as a PNG through save. Each test builds a TestEnv before
 * any form. State such as the main colour is set before the form is built. Each form is shown and
 * waited on until exposed before it is grabbed.
 */
#include "app/Shared.h"
#include "organiser/OptFrm.h"
#include "organiser/PctForm.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace skv;
using skv::test::holdsColour;
using skv::test::screenshotFolder;
using skv::test::shotOf;
using skv::test::verifyTextsFit;

namespace {

// Creates the screenshot folder if needed, then writes the image there under name; QImage::save
// takes the format from the name's extension.
void save(const QImage& shot, const QString& name) {
    QVERIFY(QDir().mkpath(screenshotFolder()));
    QVERIFY(shot.save(screenshotFolder() + QLatin1Char('/') + name));
}

} // namespace

// Renders the options dialog on each panel and the picture viewer to PNG files in SKV_SCREENSHOT_DIR.
class OptionsScreensTest : public QObject {
    Q_OBJECT
private slots:
    void optionsPanels_data();
    void optionsPanels();
    void pictureViewer();
};

// The option index both clicks OptOpt and picks the caption in optionsPanels, so the rows must
// stay in the order 0, 1, 2.
void OptionsScreensTest::optionsPanels_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("file");
    QTest::newRow("colour") << 0 << quint32(0xFFFF00) << "options-colour.png";
    QTest::newRow("restore") << 1 << quint32(0x00FFFF) << "options-restore.png";
    QTest::newRow("trash") << 2 << quint32(0x00FF00) << "options-trash.png";
}

void OptionsScreensTest::optionsPanels() {
    QFETCH(int, option);
    QFETCH(quint32, color);
    QFETCH(QString, file);
    test::TestEnv env;
    // Set before the dialog is built and loaded, so the caption can show this colour.
    state().MainColor = color;
    OptFrm dialog;
    dialog.Form_Load();
    // The click comes after Form_Load, so it acts on a loaded dialog.
    dialog.OptOpt[option]->click();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    verifyTextsFit(&dialog);
    const QImage shot = dialog.grab().toImage();
    // Checked before save, so a dialog whose size has changed fails before any file is written.
    QCOMPARE(shot.size(), QSize(476, 172));
    save(shot, file);
    // The named panel is the one in view, its caption in the main colour.
    for (int panel = 0; panel < 3; ++panel)
        QCOMPARE(dialog.Picture1[panel]->isVisible(), panel == option);
    // Captions in option order (colour, restore, trash), matching the data rows.
    const std::array<QLabel*, 3> captions{dialog.FColorlbl, dialog.AFlbl[0], dialog.Trashlbl};
    // Only the part of the grab that shotOf takes for the caption is searched, for the row's
    // colour after winColor converts it.
    QVERIFY(holdsColour(shotOf(shot, captions[option]), winColor(color)));
}

void OptionsScreensTest::pictureViewer() {
    test::TestEnv env;
    PctForm viewer;
    // As a fill leaves it for a folder without pictures: the placeholder, no arrows.
    viewer.Img[0]->setPixmap(viewer.Image2->pixmap());
    viewer.ImgCmd[0]->hide();
    viewer.ImgCmd[1]->hide();
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QImage empty = viewer.grab().toImage();
    QCOMPARE(empty.size(), QSize(168, 112));
    save(empty, "picture-viewer-empty.png");
    // The picture's colour must be absent from the empty viewer, so finding it later shows that
    // the picture itself was drawn.
    const QColor blue(0x4a, 0x7d, 0xb8);
    QVERIFY(!holdsColour(empty, blue));
    // The placeholder's red "NO PICTURE".
    QVERIFY(holdsColour(shotOf(empty, viewer.Img[0]), QColor(0xd0, 0x10, 0x10)));

    // A one-colour picture, so any pixel of it matches blue exactly.
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(0x4a, 0x7d, 0xb8));
    viewer.Img[0]->setPixmap(QPixmap::fromImage(picture));
    viewer.addImg();
    viewer.ImgCmd[0]->show();
    viewer.ImgCmd[1]->show();
    // Resized after show; the grab must come out at exactly this size.
    viewer.resize(300, 200);
    const QImage two = viewer.grab().toImage();
    QCOMPARE(two.size(), QSize(300, 200));
    save(two, "picture-viewer-two.png");
    QVERIFY(holdsColour(shotOf(two, viewer.Img[0]), blue));
    // The arrows stand over the picture.
    for (QPushButton* arrow : viewer.ImgCmd)
        QVERIFY(shotOf(two, arrow).pixelColor(arrow->rect().center()) != blue);
}

QTEST_MAIN(OptionsScreensTest)
#include "test_options_screens.moc"
