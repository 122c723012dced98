// Renders the category-name dialog to PNG files, for people to look at what the user sees.
// The folder is named by SKV_SCREENSHOT_DIR (default: "screenshots" in the current folder).

#include "app/Shared.h"
#include "organiser/CatDialog.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace skv;
using skv::test::save;
using skv::test::verifyTextsFit;

class CommandsScreensTest : public QObject {
    Q_OBJECT
private slots:
    void catDialog_data();
    void catDialog();
};

void CommandsScreensTest::catDialog_data() {
    QTest::addColumn<bool>("creating");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("catdialog_create") << true << quint32(0) << "";
    QTest::newRow("catdialog_rename") << false << quint32(0x0080FF) << "Warbirds of the second war";
}

void CommandsScreensTest::catDialog() {
    QFETCH(bool, creating);
    QFETCH(quint32, color);
    QFETCH(QString, text);
    test::TestEnv env;
    if (color != 0)
        state().MainColor = color;
    CatDialog dialog;
    dialog.Form_Load();
    dialog.setQuestion(creating);
    dialog.CatTxt->setText(text);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    verifyTextsFit(&dialog);
    save(&dialog, QTest::currentDataTag());
}

QTEST_MAIN(CommandsScreensTest)
#include "test_commands_screens.moc"
