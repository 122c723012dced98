/*
 * Asks at start-up for the folder holding FS2000, in a frameless dialog kept loaded between
 * questions. Get builds it through getOnceLoaded, so Form_Load hides the splash and sets the title
 * before the dialog counts as loaded. The text box starts at a proposed folder, and Select Path
 * fills it from a file dialog. OK copies the text into Tag and hides the dialog, while Cancel,
 * Escape or a close end the program. No button is a default one, so Enter goes to the focused
 * button.
 */
#include "Fs2kPathDlg.h"

#include "Artwork.h"
#include "Controls.h"
#include "LoadedWindow.h"
#include "Log.h"
#include "Look.h"
#include "Shared.h"
#include "Splash.h"
#include "WindowUi.h"
#include "platform/Ending.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"

#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace skv {
namespace {

// Where FS2000 usually lives: on Linux in the default Wine prefix.
QString proposedFolder() {
#ifdef Q_OS_WIN
    // Ends in a separator, as does the folder that PathCmd_Click puts in the box.
    return QStringLiteral("C:\\Program Files\\Microsoft Games\\FS2000\\");
#else
    return QDir::homePath() + QStringLiteral("/.wine/drive_c/Program Files/Microsoft Games/FS2000/");
#endif
}

} // namespace

Fs2kPathDlg& Fs2kPathDlg::Get() {
    // A throw from the constructor or Form_Load leaves no dialog loaded, so the next Get builds a
    // new one.
    return LoadedWindow<Fs2kPathDlg>::getOnceLoaded([] { return new Fs2kPathDlg; }, &Fs2kPathDlg::Form_Load);
}

Fs2kPathDlg::Fs2kPathDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), background_(artwork::dialogBackground({477, 173})) {
    setWindowTitle(program::title());
    setFixedSize(twips(7155), twips(2595));

    const QFont bold = sansFont(8.25, true);
    lblTitle = addLabel(this, bold, kRed, Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(lblTitle, 405, 375, 6345, 255);
    Label1 = addLabel(this, bold, kCyan, Qt::AlignHCenter | Qt::AlignTop);
    Label1->setText(QStringLiteral("Enter the path for FS2000:"));
    placeTwips(Label1, 525, 765, 6105, 240);

    Shape1 = new QFrame(this);
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #9aa6b4; background: transparent; }"));
    placeTwips(Shape1, 435, 1080, 6285, 495);

    // The proposed folder uses '/'. On Windows the box shows backslashes, and chooseFs2000Exe
    // turns them back before it looks for the folder.
    PathTxt = new QLineEdit(QDir::toNativeSeparators(proposedFolder()), this);
    PathTxt->setFont(sansFont(8.25));
    PathTxt->setTextMargins(1, 0, 1, 0);
    QPalette cyan = PathTxt->palette();
    cyan.setColor(QPalette::Base, winColor(kCyan));
    cyan.setColor(QPalette::Text, Qt::black);
    PathTxt->setPalette(cyan);
    placeTwips(PathTxt, 570, 1230, 4515, 270);

    OKButton = addButton(this, QStringLiteral("OK"));
    placeTwips(OKButton, 4095, 1995, 1215, 375);
    PathCmd = addButton(this, QStringLiteral("Select Path >>>"));
    placeTwips(PathCmd, 5145, 1140, 1515, 390);
    CancelButton = addButton(this, QStringLiteral("Cancel"));
    placeTwips(CancelButton, 5445, 1995, 1215, 375);

    setTabOrder(PathTxt, OKButton);
    setTabOrder(OKButton, PathCmd);
    setTabOrder(PathCmd, CancelButton);

    connect(OKButton, &QPushButton::clicked, this, &Fs2kPathDlg::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Fs2kPathDlg::CancelButton_Click);
    connect(PathCmd, &QPushButton::clicked, this, &Fs2kPathDlg::PathCmd_Click);

    centreOnScreen(this);
}

void Fs2kPathDlg::Form_Load() {
    WriteLog(QStringLiteral("Fs2KPathDlg_LOADED"));
    frmSplash::Get().hide();
    showDefaultPointer();
    lblTitle->setText(program::title() + QStringLiteral(" - START-UP PROCEDURE."));
}

void Fs2kPathDlg::OKButton_Click() {
    WriteLog(QStringLiteral("Fs2KPathDlg_OKButtonPressed"));
    // The text as typed, with native separators and possibly empty.
    Tag = PathTxt->text();
    hide();
}

void Fs2kPathDlg::CancelButton_Click() {
    endProgram(0);
}

void Fs2kPathDlg::reject() {
    CancelButton_Click();
}

// The file dialog only fills the text box; its failures, a cancel among them, are shown and the
// question stays open.
void Fs2kPathDlg::PathCmd_Click() {
    WriteLog(QStringLiteral("Fs2KPathDlg_PathCmdPressed"));
    try {
        const QString chosen = chooseFs2000Exe();
        // Keeps the path up to and including its last '/', so "/home/u/FS2000/fs2000.exe" becomes
        // "/home/u/FS2000/"; native separators are then put in.
        PathTxt->setText(QDir::toNativeSeparators(chosen.left(chosen.lastIndexOf(QLatin1Char('/')) + 1)));
        WriteLog(QStringLiteral("Fs2KPathDlg_PathCmd_PathTxt=") + PathTxt->text());
    } catch (const SkvError& error) {
        WriteLog(QStringLiteral("Fs2KPathDlg_PathCmdErrHdl") + error.text());
        showStandardBox(error.text());
    }
}

QString Fs2kPathDlg::chooseFs2000Exe() {
    QFileDialog dialog(this, QStringLiteral("Select the drive path for FS2000"));
    // Qt's own dialog: its name filter ignores letter case, so FS2000.EXE copied from Windows shows too.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("FS2000 Program (fs2000.exe)"));
    const QString folder = QDir::fromNativeSeparators(PathTxt->text());
    if (!folder.isEmpty() && QDir(folder).exists())
        dialog.setDirectory(folder);
    // A rejected dialog and an accepted one with no file both throw Cancelled, which PathCmd_Click
    // catches and shows.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        throw SkvError(err::Cancelled, QStringLiteral("Cancel was selected."));
    return dialog.selectedFiles().constFirst();
}

void Fs2kPathDlg::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, background_);
}

void Fs2kPathDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter never reaches QDialog: with the focus on the text box or on anything that is not a
        // button, the key is swallowed.
        pressFocusedButton(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

void Fs2kPathDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Set after the base showEvent and on every show, so each new question starts with the text
    // box taking the keys.
    PathTxt->setFocus();
}

} // namespace skv
