#include "app/Shared.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "organiser/TrashFrm.h"
#include "platform/Text.h"
#include "support/Lists.h"
#include "support/Modal.h"
#include "support/Organiser.h"
#include "support/Screens.h"
#include "support/Trash.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace skv;

// Renders the trash dialog to PNG files in SKV_SCREENSHOT_DIR (default: "screenshots" here).
class TrashScreensTest : public QObject {
    Q_OBJECT
private slots:
    void trashDialog_data();
    void trashDialog();
};

void TrashScreensTest::trashDialog_data() {
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("shown");
    // shown is the colour expected in the prompt's pixels for the stored MainColor, as winColor
    // renders it.
    QTest::newRow("deleting") << true << quint32(0xFFFF00) << "trash-deleting.png"
                              << "Aircraft Trash - Deleting Aircraft" << QColor(0, 255, 255);
    QTest::newRow("restoring, all ticked, green") << false << quint32(0x00FF00) << "trash-restoring.png"
                                                  << "Aircraft Trash - Restoring Aircraft" << QColor(0, 255, 0);
}

void TrashScreensTest::trashDialog() {
    QFETCH(bool, deleting);
    QFETCH(quint32, color);
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QColor, shown);
    test::Organiser organiser;
    state().MainColor = color;
    state().TrashDeleting = deleting;
    TrashFrm& dialog = trashFrm();
    const QStringList titles{"Boeing 737-400",
                             "Douglas DC-3 Cargo (L)",
                             "Douglas DC-3 Silver (L)",
                             "North American P-51D Mustang Red Tail",
                             "Supermarine Spitfire Mk IX",
                             "Zlin Z-50 (L)",
                             "Zlin Z-526 (L)",
                             "de Havilland Tiger Moth"};
    // Line data run from 0 to 7, one per title.
    for (int i = 0; i < titles.size(); ++i)
        dialog.TrashLst->addLine(titles[i], i);
    if (!deleting)
        dialog.Command1_Click();
    else
        dialog.setTicked(1, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QString folder = test::screenshotFolder();
    const QImage shot = dialog.grab().toImage();
    // 456 by 257 pixels matches twips(6840) by twips(3855) when a pixel is 15 twips.
    QCOMPARE(shot.size(), QSize(456, 257));
    test::verifyTextsFit(&dialog);
    QCOMPARE(dialog.TrashTitle->text(), title);
    for (int line = 0; line < titles.size(); ++line)
        QCOMPARE(dialog.isTicked(line), !deleting || line == 1);
    // The prompt is written in the main colour.
    QVERIFY(test::holdsColour(test::shotOf(shot, dialog.TrashPrompt), shown));
    // Saving comes last, so an image is written only when every check above has passed.
    QVERIFY(shot.save(folder + QLatin1Char('/') + file));
}

QTEST_MAIN(TrashScreensTest)
#include "test_trash_screens.moc"
