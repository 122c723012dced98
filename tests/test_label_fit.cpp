// Every text a window puts in a label, with the longest values the program takes (30-character category
// names, 50-character titles, long paths), lies whole inside its label, and every label inside its window.

#include "app/Fs2kPathDlg.h"
#include "app/Look.h"
#include "app/MsgDialog.h"
#include "app/Shared.h"
#include "app/Splash.h"
#include "app/Ui.h"
#include "app/WindowUi.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "help/HelpBrowser.h"
#include "organiser/CatDialog.h"
#include "organiser/CatSwap.h"
#include "organiser/MainForm.h"
#include "organiser/OptFrm.h"
#include "organiser/Organiser.h"
#include "organiser/TrashFrm.h"
#include "platform/ProgramInfo.h"
#include "platform/Text.h"
#include "support/CatFixture.h"
#include "support/FsTree.h"
#include "support/Modal.h"
#include "support/Screens.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

using namespace skv;

namespace {

// Exactly 30 characters, the longest category name the program takes.
const QString kName30 = QStringLiteral("WWII Heavy Bombers & Transport");
const QString kTitle50 = QStringLiteral("MCDONNELL DOUGLAS MD-83 AMERICAN AIRLINES N9622A V2");
const QString kFolder30 = QStringLiteral("Boeing_747-400_Cathay_Pacific_");
const QString kLongFolder = QStringLiteral("/home/pilot/.wine/drive_c/Program Files/Microsoft Games/"
                                           "Flight Simulator 2000 Professional Edition/");
// A flight path under the long folder, used to stretch the splash description.
const QString kLongFlight = kLongFolder + QStringLiteral("FLIGHTS/OTHER/FS2000");

// The suffixes carry their own separator, so each title reads as the program's caption followed by
// its suffix.
QString title(const char* suffix) {
    return program::title() + QString::fromLatin1(suffix);
}

// What does not fit in the window: a text larger than its label, or a label leaving its parent.
QStringList misfits(QWidget* window) {
    QStringList found;
    if (const QString texts = test::textsThatDoNotFit(window); !texts.isEmpty())
        found.append(texts);
    // Labels with empty text are skipped. Any other label must lie wholly inside its parent's
    // rectangle.
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty() && !label->parentWidget()->rect().contains(label->geometry()))
            found.append(QStringLiteral("\"%1\" leaves its parent").arg(label->text()));
    // What the user sees, to look at.
    QString name = QString::fromLatin1(QTest::currentDataTag())
                       .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_"));
    // Saved even when everything fits, so every scene leaves a screenshot.
    test::saveScreenshot(window, QStringLiteral("fit_") + name);
    return found;
}

// Labels that stand one under the other must not overlap.
QString overlap(const QLabel* upper, const QLabel* lower) {
    // QRect::bottom is the last row inside the label, so the lower label must begin at least one
    // row below it.
    return upper->geometry().bottom() < lower->geometry().top() ? QString() : QStringLiteral("labels overlap");
}

using Scene = std::function<QStringList()>;

QStringList messageBox(const QString& boxTitle, const QString& prompt) {
    QStringList found;
    // Runs for the modal window. It measures the box, then clicks the first button so ShowMsg can
    // return. found is filled by reference before the return.
    test::ModalScript script({[&](QWidget* window) {
        if (auto* box = qobject_cast<MsgDialog*>(window)) {
            found = misfits(box);
            box->DlgBtn[0]->click();
        }
    }});
    MsgDialog::ShowMsg(boxTitle, prompt, msgIcon::Warning, msgButtons::Ok);
    return found;
}

// The splash as start-up leaves it after the steps, through the program's own Ui: refreshed as every writer
// does after writing, or, shown, painted by the event loop (behind a question start-up asks).
QStringList splash(const std::function<void(Ui&)>& steps, bool byEventLoop = false) {
    WindowUi windowUi;
    // The splash is reached through its singleton, and WindowUi writes to that same window.
    frmSplash& splash = frmSplash::Get();
    if (byEventLoop)
        splash.show();
    steps(windowUi);
    if (byEventLoop)
        QTest::qWait(50);
    else
        windowUi.refreshSplash();
    QStringList found = misfits(&splash);
    if (const QString wrong = overlap(splash.lblDescription, splash.lblDisclaimer); !wrong.isEmpty())
        found.append(wrong);
    // Unloaded, so the next scene starts from a fresh splash.
    frmSplash::Unload();
    return found;
}

void defaultAircraftFound(Ui& ui, const QString& name) {
    ui.setSplashDescriptionBold();
    ui.setSplashDisclaimerBold();
    // Reads the current description back and builds on it, so after defaultFlightKept the text
    // grows into the longest combined form.
    ui.setSplashDescription(CRLF + ui.splashDescription() + CRLF + QStringLiteral("Default aircraft: ") + name + CRLF +
                            CRLF + QStringLiteral("End of loading..."));
    ui.setSplashDisclaimer(CRLF + QStringLiteral("Please wait..."));
}

void defaultFlightKept(Ui& ui, const QString& flight) {
    ui.setSplashDescriptionBold();
    ui.setSplashDisclaimerBold();
    ui.setSplashDisclaimerAlignment(2);
    ui.setSplashDescription(QStringLiteral("Default fly in ") + flight + CRLF + CRLF +
                            QStringLiteral("Looking up for the default aircraft..."));
    ui.setSplashDisclaimer(CRLF + QStringLiteral("Please wait..."));
}

// Both columns of the main window showing the FS active category, named with 30 characters.
QStringList mainWindow() {
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    // A single category named with the 30-character name, written into the category file before
    // the lists are read.
    test::writeCatFile(test::catRecord(kName30.toLatin1(), true, false));
    // The main colour is set before the lists are built.
    SetMainColor();
    for (int side : {kLeft, kRight}) {
        GetCatList(side);
        selectCatLine(side, 0);
    }
    QStringList found = misfits(&mainForm());
    // Discarded, so the next scene or test does not reuse this main window.
    discardMainForm();
    return found;
}

template <typename Window> QStringList dialog(const std::function<void(Window&)>& prepare) {
    // The window is owned here and destroyed once misfits has measured it.
    auto window = std::make_unique<Window>();
    prepare(*window);
    return misfits(window.get());
}

} // namespace

// Needed so QTest::addColumn and QFETCH accept a std::function column.
Q_DECLARE_METATYPE(Scene)

class LabelFitTest : public QObject {
    Q_OBJECT
private slots:
    void textsFitTheirLabels_data();
    void textsFitTheirLabels();
    void captionCutKeepsItsMark_data();
    void captionCutKeepsItsMark();
};

void LabelFitTest::textsFitTheirLabels_data() {
    QTest::addColumn<Scene>("scene");
    // Titles shortened as the program shortens them: the first 30 or 8 characters followed by
    // "...".
    const QString cut30 = kTitle50.left(30) + QStringLiteral("...");
    const QString cut8 = kTitle50.left(8) + QStringLiteral("...");
    // One message breaks its lines with a bare carriage return instead of CRLF.
    const QString CR = QStringLiteral("\r");
    QList<std::pair<const char*, std::pair<QString, QString>>> messages = {
        {"message: no such folder",
         {title(" - BE Be Careful !!!"), CRLF + "\"" + kLongFolder + "\" doesn't exists !" + CRLF + CRLF +
                                             "Please select the right drive path for FS2000 !"}},
        {"message: no FS2000 in the folder",
         {title(" - BE Be Careful !!!"), "FS2000 is NOT in " + CRLF + CRLF + kLongFolder + CRLF + CRLF +
                                             "Please select the right drive path for FS2000 !"}},
        {"message: look up again",
         {title(" - Be Careful"), CRLF + program::title() + " couldn't find" + CRLF +
                                      "the default aircraft the last time it starts." + CRLF + CRLF +
                                      "Do you want to look up again for the default plane ?"}},
        {"message: keep the found flight",
         {title("- Information"), program::title() + " has found the FS2000 default flight:" + CRLF + CRLF + kTitle50 +
                                      CRLF + CRLF + "Do you want to save this flight as the default one ?"}},
        {"message: default aircraft not found",
         {title(" - WARNING"), CRLF + program::title() + " couldn't find the default aircraft !" + CRLF + CRLF +
                                   "Be careful to leave the default aircraft" + CRLF +
                                   "inside the FS active category."}},
        {"message: exit without the default aircraft",
         {title(" - WARNING"), CRLF + program::title() + " couldn't find the default aircraft !" + CRLF + CRLF +
                                   "Did you remember to leave the default aircraft" + CRLF +
                                   "inside the current FS active category ?"}},
        {"message: transfer refused",
         {title(" - Carefull !"), cut30 + " is the default aircraft of FS2000 !" + CRLF + CRLF +
                                      "This aircraft must stay in the FS active category." + CRLF + CRLF + kTitle50 +
                                      " won't be transferred..."}},
        {"message: delete the FS active category",
         {title(" - Carefull"), CRLF + "\"" + kName30 + "\" is the FS active category." + CRLF + CRLF +
                                    "This category can NOT be deleted !"}},
        {"message: category not empty",
         {title(" - Carefull !"), "The category " + kName30 + " is not empty..." + CRLF + CRLF +
                                      "This category can NOT be deleted !" + CRLF + CRLF +
                                      "Please transfer all the planes in another category before deleting."}},
        {"message: confirm delete", {title(" - Carefull !"), CRLF + CRLF + "OK for deleting " + kName30 + " ?"}},
        {"message: empty category name",
         {title(" - Carefull"), "You must enter a categroy name before clicking OK." + CR + CR + CR +
                                    "Click the Cancel button if you don't want to create a new categroy."}},
        {"message: 30 characters the category file cannot hold",
         {title(" - Carefull"),
          CRLF + "A category name can't hold these characters:" + CRLF +
              QStringList(QString("ŁŚŹĆŃĘĄŻłśźćńęążŐőŰűĞğŞşİıĀāĒē").split("")).join(" ").trimmed() + CRLF + CRLF +
              "Please use Western European letters and signs."}},
        {"message: nothing to send to the trash",
         {title(" - Be Careful !"),
          CRLF + "You must select at least one aircraft to delete..." + CRLF + CRLF + "Deleting operation aborted !"}},
        {"message: default aircraft kept out of the trash",
         {title(" - Carefull !"), cut8 + " is the default aircraft for Flight Simulator !" + CRLF + CRLF +
                                      "This aircraft must stay in the FS active category." + CRLF + CRLF + kTitle50 +
                                      " won't be send in the trash..."}},
        {"message: trash empty",
         {program::title(), CRLF + "The aircraft trash is empty !" + CRLF + CRLF + "Restoring operation aborted..."}},
        {"message: restore and delete the categories",
         {title(" - Be Careful !"), CRLF + "Are you sure that you want to restore the FS Aircraft folder ?" + CRLF +
                                        CRLF + "This will send all the aircraft in the main FS Aircraft folder" + CRLF +
                                        "and delete all the categories."}},
        {"message: restore left aircraft in their categories",
         {title(" - Restore FS Aircraft Folder"),
          "A folder of that name is already in the FS Aircraft folder," + CRLF +
              "so these and 12 more aircraft stay in their category:" + CRLF + "\"" + kFolder30 + "\" in \"" + kName30 +
              "\"" + CRLF + "\"" + kFolder30 + "\" in the folder SKV99" + CRLF + "No category was deleted." + CRLF +
              "Rename one of the two folders, then restore again."}},
        {"message: empty the trash",
         {title(" - BE EXTREMELY CAREFUL !"),
          CRLF + "ARE YOU SURE THAT YOU WANT" + CRLF + "TO EMPTY THE AIRCRAFT TRASH ?" + CRLF +
              "This operation will delete all the aircraft currently in the trash." + CRLF + "(NO UNDO FUNCTION)"}},
        {"message: trash already deleted",
         {title(" - Delete the aircraft trash"),
          CRLF + CRLF + "The aircraft trash has already been deleted !" + CRLF + CRLF + "Operation aborted."}},
    };
    SwapFailure undoFailed;
    undoFailed.reason = QStringLiteral("Permission denied");
    for (const char* folder : {"SKV12/Boeing_747-400_Cathay_Pacific_", "AIRCRAFT/FSFSCONV"})
        undoFailed.movedAway.append(kLongFolder + QString::fromLatin1(folder) + QStringLiteral(" is now ") +
                                    kLongFolder + QStringLiteral("tmp1/") +
                                    QString::fromLatin1(folder).section('/', 1));
    messages.append({"message: the swap's undo left folders elsewhere",
                     {title(" - Carefull !"), CRLF + kName30 + " couldn't be set as FS active:" + CRLF +
                                                  undoFailed.reason + CRLF + CRLF + swapFailureText(undoFailed)}});
    EngineStart asRoot;
    asRoot.root = true;
    messages.append({"message: help cannot open",
                     {title(" - Help"), QStringLiteral("Help cannot open. %1").arg(engineObstacle(asRoot))}});
    for (const auto& [name, message] : messages)
        QTest::newRow(name) << Scene([message] { return messageBox(message.first, message.second); });

    // No steps, so this measures the splash exactly as it loads.
    QTest::newRow("splash: loaded") << Scene([] { return splash([](Ui&) {}); });
    QTest::newRow("splash: searching a long path") << Scene([] {
        return splash([](Ui& ui) {
            ui.setSplashDescriptionBold();
            ui.setSplashDisclaimerBold();
            ui.setSplashDisclaimerAlignment(0);
            ui.setSplashDescription(CRLF + CRLF + QStringLiteral("Looking up for the default fly...") + CRLF + CRLF +
                                    QStringLiteral("Please wait..."));
            ui.setSplashDisclaimer(CRLF + kLongFolder + QStringLiteral("FLIGHTS/ADVENTURES/Caribbean Islands"));
        });
    });
    QTest::newRow("splash: default aircraft found")
        << Scene([] { return splash([](Ui& ui) { defaultAircraftFound(ui, kTitle50); }); });
    QTest::newRow("splash: default aircraft found, painted by the event loop")
        << Scene([] { return splash([](Ui& ui) { defaultAircraftFound(ui, kTitle50); }, true); });
    QTest::newRow("splash: flight kept, then aircraft found") << Scene([] {
        return splash([](Ui& ui) {
            defaultFlightKept(ui, kLongFlight);
            defaultAircraftFound(ui, kTitle50);
        });
    });
    QTest::newRow("splash: not found") << Scene([] {
        return splash([](Ui& ui) {
            ui.setSplashDescription(CRLF + QStringLiteral("Loading..."));
            ui.setSplashDisclaimer(QStringLiteral("Please wait..."));
        });
    });
    QTest::newRow("about box") << Scene([] {
        QStringList found = misfits(&frmAbout::Get());
        frmAbout::Get().close();
        return found;
    });
    QTest::newRow("main window: 30-character FS active category") << Scene(mainWindow);
    QTest::newRow("category name: create")
        << Scene([] { return dialog<CatDialog>([](CatDialog& window) { window.setQuestion(true); }); });
    QTest::newRow("category name: rename")
        << Scene([] { return dialog<CatDialog>([](CatDialog& window) { window.setQuestion(false); }); });
    for (const bool deleting : {true, false})
        QTest::newRow(deleting ? "trash: send" : "trash: restore") << Scene([deleting] {
            state().TrashDeleting = deleting;
            return dialog<TrashFrm>([](TrashFrm& window) { window.Form_Load(); });
        });
    for (const int panel : {0, 1, 2})
        QTest::addRow("options: panel %d", panel) << Scene([panel] {
            return dialog<OptFrm>([panel](OptFrm& window) {
                window.Form_Load();
                window.OptOpt_Click(panel);
            });
        });
    QTest::newRow("help browser") << Scene([] {
        QStringList found = misfits(&frmBrowser::Get());
        frmBrowser::Get().close();
        return found;
    });
    QTest::newRow("FS2000 folder") << Scene([] { return misfits(&Fs2kPathDlg::Get()); });
}

void LabelFitTest::textsFitTheirLabels() {
    QFETCH(Scene, scene);
    // A fresh environment for each row, built before the scene runs.
    test::TestEnv env;
    const QStringList found = scene();
    // Every misfit is listed, one per line, in the failure message.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
}

void LabelFitTest::captionCutKeepsItsMark_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short") << "Jets" << false;
    QTest::newRow("30 characters") << kName30 << false;
    // Wide capitals make a 30-character name too wide, where the mixed-case kName30 still fits.
    QTest::newRow("30 wide capitals") << QString(30, 'W') << true;
    QTest::newRow("30 capitals M") << QString(30, 'M') << true;
}

// The FS active category's caption is readable (a pixel smaller than its design at most) and says "(FS active)";
// a name too wide for it is cut, and the caption's tooltip shows it whole.
void LabelFitTest::captionCutKeepsItsMark() {
    QFETCH(QString, name);
    QFETCH(bool, cut);
    test::TestEnv env;
    test::FsTree tree;
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    test::writeCatFile(test::catRecord(name.toLatin1(), true, false));
    SetMainColor();
    for (int side : {kLeft, kRight}) {
        GetCatList(side);
        selectCatLine(side, 0);
    }
    // Only the left caption is examined, although both sides show the category.
    const QLabel* caption = mainForm().PrmLbl[kLeft];
    // The full two-line caption, which the tooltip must show when the name is cut.
    const QString whole = name + " (FS active)\n5 aircraft";
    QCOMPARE(test::textsThatDoNotFit(&mainForm()), QString());
    // The caption may shrink at most one pixel below the bold 8-point design font.
    QVERIFY(caption->font().pixelSize() >= sansFont(8, true).pixelSize() - 1);
    // Either line break is accepted between the name line and the count line.
    const QStringList lines = caption->text().split(QRegularExpression("\r?\n"));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].endsWith(" (FS active)"), qPrintable(lines[0]));
    // The standard tree's FS active category holds 5 aircraft.
    QCOMPARE(lines[1], QString("5 aircraft"));
    if (cut) {
        // A cut name ends in U+2026, the ellipsis character, and the text before it must be the
        // name's own beginning.
        QVERIFY2(lines[0].contains(QChar(0x2026)), qPrintable(lines[0]));
        QVERIFY(name.startsWith(lines[0].section(QChar(0x2026), 0, 0)));
        QCOMPARE(caption->toolTip(), whole);
    } else {
        QCOMPARE(lines[0], name + " (FS active)");
        // A caption shown whole carries no tooltip.
        QCOMPARE(caption->toolTip(), QString());
    }
    // Spaces in the data tag become underscores in the screenshot name.
    test::saveScreenshot(&mainForm(), "caption_" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    discardMainForm();
}

QTEST_MAIN(LabelFitTest)
#include "test_label_fit.moc"
