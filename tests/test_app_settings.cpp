/*
 * Tests of reading and writing the program's settings at start-up. GetIniSKV either trusts a
 * stored FS2000 folder or asks for one in the folder dialog, which can open a file dialog, and it
 * stores the answer through SetIniSKV. Tests whose path ends the process run GetIniSKV in a child
 * through runGuarded. ModalScript steps answer its windows inside the child, and Notes files carry
 * observations back to the parent. The parent then checks the exit code, the standard boxes, the
 * log tags and what settings::get finds stored. Other tests call GetIniSKV in-process and read the
 * shared state.
 */
#include "app/Fs2kPathDlg.h"
#include "app/Settings.h"
#include "app/Shared.h"
#include "platform/SettingsStore.h"
#include "support/Child.h"
#include "support/FsTree.h"
#include "support/Lists.h"
#include "support/Modal.h"
#include "support/TestEnv.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace skv;
using test::ModalScript;
using test::Notes;

namespace {

Fs2kPathDlg* folderDialog(QWidget* window) {
    return qobject_cast<Fs2kPathDlg*>(window);
}

// The file names a file dialog lists, once its folder has been read.
QStringList listedFiles(QFileDialog* dialog, const QString& waitFor) {
    // listView is the item view of Qt's own non-native file dialog; without it the loop does not
    // run and an empty list is returned.
    auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QStringList names;
    // At most 100 tries 20 ms apart, about 2 s in all, stopping once waitFor is listed. The last
    // listing is returned even if it still lacks that name.
    for (int attempt = 0; view && attempt < 100 && !names.contains(waitFor); ++attempt) {
        QTest::qWait(20);
        names.clear();
        // The root index is the folder the dialog shows, so only its entries are listed.
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names.append(view->model()->index(row, 0, root).data().toString());
    }
    return names;
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void mainColorFromFColor_data();
    void mainColorFromFColor();
    void cancelEndsAtOnceAndStoresNothing_data();
    void cancelEndsAtOnceAndStoresNothing();
    void pathCmdFillsTheTextOrReportsTheCancel();
    void failedFolderTestEndsWithSetIniSKVErr();
    void unwritableSettingsEndWithSetIniSKVErr_data();
    void unwritableSettingsEndWithSetIniSKVErr();
};

void SettingsTest::mainColorFromFColor_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<quint32>("color");
    QTest::addColumn<bool>("ends");
    // FColor text becomes MainColor. "254.6" rounds to 255, which is red (0x0000FF), and "65280
    // (green)" counts its leading 65280. 2147483648 is one past the largest 32-bit signed number,
    // so that row ends with an overflow box.
    QTest::newRow("255 is red") << "255" << quint32(0x0000FF) << false;
    QTest::newRow("nothing stored is cyan") << QString() << quint32(0xFFFF00) << false;
    QTest::newRow("0 is cyan") << "0" << quint32(0xFFFF00) << false;
    QTest::newRow("text is cyan") << "green" << quint32(0xFFFF00) << false;
    QTest::newRow("leading number counts") << "65280 (green)" << quint32(0x00FF00) << false;
    QTest::newRow("to the nearest whole number") << "254.6" << quint32(0x0000FF) << false;
    QTest::newRow("largest 32-bit number") << "2147483647" << quint32(0x7FFFFFFF) << false;
    QTest::newRow("beyond 32 bits ends") << "2147483648" << quint32(0) << true;
    QTest::newRow("far beyond ends") << "1e12" << quint32(0) << true;
    QTest::newRow("below 32 bits ends") << "-2147483649" << quint32(0) << true;
}

void SettingsTest::mainColorFromFColor() {
    QFETCH(QString, stored);
    QFETCH(quint32, color);
    QFETCH(bool, ends);
    test::TestEnv env;
    // A stored folder is trusted: no question, not even when it does not exist.
    settings::set("FsPath", "/no/such/FS2000/");
    // A null row leaves FColor unset, unlike an empty or textual value.
    if (!stored.isNull())
        settings::set("FColor", stored);
    if (ends) {
        // The ending rows run in a child, because reading an overflowing FColor exits the process
        // with code 1.
        const test::ChildResult result = test::runGuarded([] { GetIniSKV(); });
        QVERIFY(!result.returned);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.standardBoxes, QStringList{"GetIniSKVErr : Overflow"});
        return;
    }
    GetIniSKV();
    QCOMPARE(state().MainColor, color);
    QCOMPARE(state().FsPath, QString("/no/such/FS2000/"));
    // A stored folder leads to exactly three log tags and no SetIniSKV step.
    QCOMPARE(env.logTags(), (QStringList{"GetIniSKV_START", "GetIniSKV_FsPath=/no/such/FS2000/", "GetIniSKV_DONE"}));
}

void SettingsTest::cancelEndsAtOnceAndStoresNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("Escape key") << "escape";
    QTest::newRow("Enter in the text box, then Escape") << "enter escape";
    QTest::newRow("platform close") << "close";
}

void SettingsTest::cancelEndsAtOnceAndStoresNothing() {
    QFETCH(QString, how);
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    // The notes file lives in the program folder, where the child writes and the parent reads
    // after the child ends.
    const Notes notes(env.programFolder() + "/notes");
    const test::ChildResult result = test::runGuarded([&] {
        ModalScript script({[&](QWidget* window) {
            Fs2kPathDlg* dialog = folderDialog(window);
            if (!dialog)
                return;
            dialog->PathTxt->setText(tree.fsPath());
            if (how == "cancel")
                QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
            if (how.startsWith("enter")) {
                QTest::keyClick(dialog->PathTxt, Qt::Key_Return);
                // Enter typed in the text box must leave the dialog open, as the expected notes
                // show.
                notes.add(dialog->isVisible() ? "open after Enter" : "closed by Enter");
            }
            if (how.endsWith("escape"))
                QTest::keyClick(dialog->PathTxt, Qt::Key_Escape);
            if (how == "close")
                dialog->close();
            // This note never appears in the expected lists: each way of cancelling must end the
            // child before the step goes on.
            notes.add("still running");
        }});
        GetIniSKV();
    });
    // Cancelling exits with code 0, shows no box and never returns from GetIniSKV.
    QVERIFY(!result.returned);
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.standardBoxes.isEmpty());
    QCOMPARE(notes.read(), how.startsWith("enter") ? QStringList{"open after Enter"} : QStringList{});
    QCOMPARE(settings::get("FSPath"), QString());
    // The log stops at the dialog's load, so SetIniSKV never reaches its end.
    QCOMPARE(env.logTags(), (QStringList{"GetIniSKV_START", "SetIniSKV_START", "Fs2KPathDlg_LOADED"}));
}

void SettingsTest::pathCmdFillsTheTextOrReportsTheCancel() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard(); // holds FS2000.exe: the filter must find it in any case
    tree.createFile("setup.exe", "MZ");
    const QString folder = QDir::toNativeSeparators(tree.fsPath());
    const Notes notes(env.programFolder() + "/notes");
    const test::ChildResult result = test::runGuarded([&] {
        auto openFileDialog = [&](QWidget* window) {
            Fs2kPathDlg* dialog = folderDialog(window);
            if (!dialog)
                return;
            notes.add("text " + dialog->PathTxt->text());
            // The click is deferred so the step returns before the file dialog's nested modal loop
            // starts.
            QTimer::singleShot(0, dialog->PathCmd, [dialog] { QTest::mouseClick(dialog->PathCmd, Qt::LeftButton); });
        };
        // Steps in order: type the AIRCRAFT path and press Select Path; accept FS2000.exe in the
        // file dialog; press Select Path again; reject the second file dialog; note the text and
        // press OK.
        ModalScript script({[&](QWidget* window) {
                                folderDialog(window)->PathTxt->setText(tree.path("AIRCRAFT"));
                                openFileDialog(window);
                            },
                            [&](QWidget* window) {
                                auto* files = qobject_cast<QFileDialog*>(window);
                                if (!files)
                                    return;
                                notes.add("title " + files->windowTitle());
                                notes.add("filter " + files->nameFilters().join('|'));
                                files->setDirectory(tree.fsPath());
                                // setup.exe is in the same folder, so its absence from the list
                                // shows that the name filter applies.
                                const QStringList listed = listedFiles(files, "FS2000.exe");
                                // arg(bool) writes 1 or 0, as in "lists FS2000.exe 1, setup.exe
                                // 0".
                                notes.add(QString("lists FS2000.exe %1, setup.exe %2")
                                              .arg(listed.contains("FS2000.exe"))
                                              .arg(listed.contains("setup.exe")));
                                // As typed: selectFile() leaves a focused name box alone.
                                files->findChild<QLineEdit*>("fileNameEdit")->setText("FS2000.exe");
                                // The file dialog is accepted through QDialog directly instead of
                                // through its buttons.
                                static_cast<QDialog*>(files)->accept();
                            },
                            openFileDialog,
                            [&](QWidget* window) {
                                if (auto* files = qobject_cast<QFileDialog*>(window))
                                    files->reject();
                            },
                            [&](QWidget* window) {
                                Fs2kPathDlg* dialog = folderDialog(window);
                                if (!dialog)
                                    return;
                                notes.add("text " + dialog->PathTxt->text());
                                QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
                            }});
        GetIniSKV();
        // Any window the five steps did not expect shows up here by class name.
        notes.add(script.unexpected.isEmpty() ? "nothing else asked" : script.unexpected.join(' '));
    });
    QVERIFY(result.returned);
    // Rejecting the second file dialog reports "Cancel was selected." and leaves the folder text
    // as the first accept set it. That is why the folder is noted twice.
    QCOMPARE(result.standardBoxes, QStringList{"Cancel was selected."});
    QCOMPARE(notes.read(), (QStringList{"text " + QDir::toNativeSeparators(tree.path("AIRCRAFT")),
                                        "title Select the drive path for FS2000", "filter FS2000 Program (fs2000.exe)",
                                        "lists FS2000.exe 1, setup.exe 0", "text " + folder, "text " + folder,
                                        "nothing else asked"}));
    // inOrder allows other log tags between the expected ones.
    QVERIFY(
        test::inOrder(env.logTags(), {"Fs2KPathDlg_LOADED", "Fs2KPathDlg_PathCmdPressed",
                                      "Fs2KPathDlg_PathCmd_PathTxt=" + folder, "Fs2KPathDlg_PathCmdPressed",
                                      "Fs2KPathDlg_PathCmdErrHdlCancel was selected.", "Fs2KPathDlg_OKButtonPressed",
                                      "SetIniSKV_FsPath=" + folder, "SetIniSKV_DONE", "GetIniSKV_DONE"}));
    QCOMPARE(settings::get("FSPath"), tree.fsPath());
}

void SettingsTest::failedFolderTestEndsWithSetIniSKVErr() {
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    const test::ChildResult result = test::runGuarded([&] {
        ModalScript script({[&](QWidget* window) {
            if (Fs2kPathDlg* dialog = folderDialog(window)) {
                dialog->PathTxt->setText(tree.fsPath());
                QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
            }
        }});
        // The first Exists check fails, so storing the accepted folder ends with a Permission
        // denied box.
        fso().failNth(Fso::Op::Exists, 1);
        GetIniSKV();
    });
    QVERIFY(!result.returned);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.standardBoxes, QStringList{"SetIniSKVErr : Permission denied"});
    // The folder is logged last, and nothing reaches the store.
    QCOMPARE(env.logTags().last(), "SetIniSKV_FsPath=" + QDir::toNativeSeparators(tree.fsPath()));
    QCOMPARE(settings::get("FSPath"), QString());
}

void SettingsTest::unwritableSettingsEndWithSetIniSKVErr_data() {
    QTest::addColumn<QString>("blocker"); // what stands where the store needs a folder or its file
    QTest::addColumn<QString>("box");     // the report, "%1" for the temporary folder
    QTest::newRow("its folder cannot be made") << "file blocked"
                                               << "SetIniSKVErr : Path not found: %1/blocked/SKV";
    // Read first, the store says why at once instead of asking for a folder it cannot keep.
    QTest::newRow("its file is a folder") << "dir blocked/SKV/SKV.ini"
                                          << "GetIniSKVErr : Is a directory: %1/blocked/SKV/SKV.ini";
}

// The answer is good, but it cannot be stored: start-up must not log it as done and go on.
void SettingsTest::unwritableSettingsEndWithSetIniSKVErr() {
    QFETCH(QString, blocker);
    QFETCH(QString, box);
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    QTemporaryDir place;
    // The second word of blocker names the path to make. For "file blocked", a file named blocked
    // stands where the store needs a folder.
    const QString what = place.path() + "/" + blocker.section(' ', 1);
    if (blocker.startsWith("file"))
        QFile(what).open(QIODevice::WriteOnly);
    else
        QDir().mkpath(what);
    // The store's folder lies under blocked, so the blocker decides whether it can be made or
    // written.
    settings::setFolderForTests(place.path() + "/blocked/SKV");
    const test::ChildResult result = test::runGuarded([&] {
        ModalScript script({[&](QWidget* window) {
            if (Fs2kPathDlg* dialog = folderDialog(window)) {
                dialog->PathTxt->setText(tree.fsPath());
                QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
            }
        }});
        GetIniSKV();
    });
    QCOMPARE(result.exitCode, 1);
    // %1 is filled with the temporary folder in native separators, matching the text of the box.
    QCOMPARE(result.standardBoxes, QStringList{box.arg(QDir::toNativeSeparators(place.path()))});
    // Whichever way the store fails, SetIniSKV must not log that it finished.
    QVERIFY(!env.logTags().contains("SetIniSKV_DONE"));
}

QTEST_MAIN(SettingsTest)
#include "test_app_settings.moc"
