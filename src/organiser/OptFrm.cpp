/*
 * Runs the options dialog, which shows one of three black panels at a time, chosen by three radio
 * buttons: display colour, restore of the FS Aircraft folder, and emptying the trash. A colour
 * button stores the new MainColor, saves it as "FColor", recolours the dialog's labels and calls
 * SetMainColor. A 500 ms timer makes the trash warning blink. The restore buttons ask for
 * confirmation, run restoreFsAircraft, report any folders that stayed behind, then call Start.
 * showOptions owns each dialog and calls Form_Load before exec, because Form_Load sets the
 * colours, marks the current colour and starts the timer.
 */
#include "OptFrm.h"

#include "Organiser.h"
#include "Restore.h"
#include "app/Artwork.h"
#include "app/Controls.h"
#include "app/Look.h"
#include "app/Shared.h"
#include "app/Start.h"
#include "app/Ui.h"
#include "platform/ProgramInfo.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace skv {
namespace {

// As many as the message box shows without cutting a line.
constexpr qsizetype kShownLeftInPlace = 2;

// The window's texts are long for their places: the narrow face keeps them whole.
QFont narrowFont(double points, bool bold) {
    // Starts from the program's sans face; only the stretch changes, so size and weight stay as
    // asked.
    QFont font = sansFont(points, bold);
    font.setStretch(QFont::Condensed);
    return font;
}

// The label takes MainColor when it is made. fitText runs after placement, so it works against the
// label's final box.
QLabel* panelLabel(QWidget* panel, const QString& text, bool bold, int left, int top, int width, int height) {
    QLabel* label = addLabel(panel, narrowFont(8.25, bold), state().MainColor, Qt::AlignLeft | Qt::AlignVCenter);
    label->setText(text);
    label->setWordWrap(true);
    placeTwips(label, left, top, width, height);
    fitText(label, narrowFont(8.25, bold));
    return label;
}

// autoDefault is off so a focused picture button never becomes the default; Enter is handled in
// keyPressEvent.
QPushButton* pictureButton(QWidget* parent, const QPixmap& picture) {
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setAutoDefault(false);
    return button;
}

// A plain QWidget paints its palette's Window colour only with auto-fill on, so both steps are
// needed.
void paintGround(QWidget* widget, quint32 bgr) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, winColor(bgr));
    widget->setPalette(palette);
}

// The focus rule keeps the colour fill and swaps the solid border for a dotted grey one, which
// shows the keyboard position.
QString colourStyle(quint32 bgr) {
    return QStringLiteral("QPushButton { background-color: %1; border: 1px solid #202020; }"
                          "QPushButton:focus { border: 1px dotted #808080; }")
        .arg(winColor(bgr).name());
}

// The first folders a restore left behind, one a line, as the user knows them; the heading counts the others.
QString leftInPlaceText(const QStringList& paths) {
    // more counts the paths beyond the first kShownLeftInPlace. With 5 paths it is 3 and the
    // heading names it; with 1 or 2 it is 0 and the heading has no count.
    const qsizetype more = paths.size() - std::min(paths.size(), kShownLeftInPlace);
    QStringList lines{QStringLiteral("A folder of that name is already in the FS Aircraft folder,"),
                      more > 0 ? QStringLiteral("so these and %1 more aircraft stay in their category:").arg(more)
                               : QStringLiteral("so these aircraft stay in their category:")};
    // mid returns the whole list when it is shorter than kShownLeftInPlace, so no bounds check is
    // needed.
    for (const QString& path : paths.mid(0, kShownLeftInPlace))
        lines.append(leftInPlaceLine(path));
    return lines.join(CRLF);
}

void tellLeftInPlace(const RestoreOutcome& outcome, bool deleteCategories) {
    state().MsgText = leftInPlaceText(outcome.LeftInPlace);
    // This line is added only when the user chose the restore that also deletes the categories.
    if (deleteCategories)
        state().MsgText += CRLF + QStringLiteral("No category was deleted.");
    state().MsgText += CRLF + QStringLiteral("Rename one of the two folders, then restore again.");
    // The text is kept in state().MsgText as well as shown.
    ShowMsg(program::title() + QStringLiteral(" - Restore FS Aircraft Folder"), state().MsgText, msgIcon::Warning,
            msgButtons::Ok);
}

// Storage folders that something came into while the restore removed them.
void tellFoldersKept(const QStringList& folders) {
    QStringList lines{QStringLiteral("Something came into these storage folders while they were removed,"),
                      QStringLiteral("so they stay with what is in them, and so does the category file:")};
    for (const QString& folder : folders)
        lines.append(keptFolderLine(folder));
    lines.append(QString());
    lines.append(QStringLiteral("Restore again to move their aircraft and delete the categories."));
    state().MsgText = lines.join(CRLF);
    ShowMsg(program::title() + QStringLiteral(" - Restore FS Aircraft Folder"), state().MsgText, msgIcon::Warning,
            msgButtons::Ok);
}

} // namespace

// The dialog is frameless with a fixed size, so background_ is drawn unscaled and covers the whole
// window in paintEvent.
OptFrm::OptFrm() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), background_(artwork::optionsPlate()) {
    setWindowTitle(program::title());
    setFixedSize(twips(7140), twips(2580));

    const std::array<const char*, 3> options{"Displays' Fore Color", "Restore FS Aircraft Folder",
                                             "Empty the aircraft trash"};
    const std::array<int, 3> optionLefts{405, 2550, 4695};
    const QFont optionFont = narrowFont(8.25, false);
    for (int i = 0; i < 3; ++i) {
        OptOpt[i] = new QRadioButton(QString::fromLatin1(options[i]), this);
        OptOpt[i]->setFont(optionFont);
        setTextColor(OptOpt[i], 0xFFFFFF);
        placeTwips(OptOpt[i], optionLefts[i], 345, 2070, 330);
        connect(OptOpt[i], &QRadioButton::clicked, this, [this, i] { OptOpt_Click(i); });
    }
    // This matches Form_Load, which shows panel 0 through OptOpt_Click(0).
    OptOpt[0]->setChecked(true);

    buildPanels();

    Pic = new QLabel(this);
    Pic->setPixmap(artwork::selectionMark());
    placeTwips(Pic, 375, 1980, 510, 510);
    // Pic is never shown; it only holds the selection mark that the colour buttons copy as their
    // icon.
    Pic->hide();

    CancelButton = new QPushButton(QStringLiteral("Close"), this);
    CancelButton->setFont(sansFont(8.25));
    CancelButton->setAutoDefault(false);
    placeTwips(CancelButton, 5610, 2085, 1215, 375);
    connect(CancelButton, &QPushButton::clicked, this, &OptFrm::CancelButton_Click);

    Timer1 = new QTimer(this);
    // Each timeout switches the warning's colour once, so a full blink takes one second.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &OptFrm::Timer1_Timer);

    centreOnScreen(this);
}

void OptFrm::buildPanels() {
    // The restore panel is slightly wider and taller than the other two, which share one
    // rectangle.
    const std::array<QRect, 3> places{QRect(375, 705, 6390, 1050), QRect(345, 705, 6450, 1095),
                                      QRect(375, 705, 6390, 1050)};
    for (int i = 0; i < 3; ++i) {
        Picture1[i] = new QWidget(this);
        paintGround(Picture1[i], 0x000000);
        const QRect& r = places[i];
        placeTwips(Picture1[i], r.x(), r.y(), r.width(), r.height());
    }
    // Only the trash panel is hidden here; Form_Load's OptOpt_Click(0) then hides the restore
    // panel too.
    Picture1[2]->hide();
    buildColourPanel();
    buildRestorePanel();
    buildTrashPanel();
}

void OptFrm::buildColourPanel() {
    QWidget* panel = Picture1[0];
    FColorlbl = panelLabel(panel, QStringLiteral("Click on a button to change the displays' fore color:"), true, 285,
                           315, 2490, 480);
    const std::array<int, 4> lefts{3255, 3930, 4605, 5280};
    for (int i = 0; i < 8; ++i) {
        ColCmd[i] = new QPushButton(panel);
        ColCmd[i]->setAutoDefault(false);
        ColCmd[i]->setStyleSheet(colourStyle(kColors[i]));
        ColCmd[i]->setIconSize(QSize(24, 24));
        // Two rows of four, with the column from i % 4. Button 0 sits at top 30, buttons 1 to 3 at
        // 60, and 4 to 7 at 540; for example button 5 is at left 3930, top 540.
        const int top = i == 0 ? 30 : i < 4 ? 60 : 540;
        placeTwips(ColCmd[i], lefts[i % 4], top, 450, 450);
        connect(ColCmd[i], &QPushButton::clicked, this, [this, i] { ColCmd_Click(i); });
    }
}

void OptFrm::buildRestorePanel() {
    QWidget* panel = Picture1[1];
    AFBtn[0] = pictureButton(panel, artwork::restorePicture(false));
    placeTwips(AFBtn[0], 195, 180, 615, 600);
    AFlbl[0] = panelLabel(panel, QStringLiteral("Restores the original FS AIRCRAFT folder"), true, 915, 270, 2070, 465);

    Line1 = new QFrame(panel);
    // Three pixels wide, centred on the 3270 twip position, running from 120 to 765 twips down the
    // panel.
    Line1->setGeometry(twips(3270) - 1, twips(120), 3, twips(765) - twips(120));

    AFBtn[1] = pictureButton(panel, artwork::restorePicture(true));
    placeTwips(AFBtn[1], 3420, 180, 615, 600);
    AFlbl[1] =
        panelLabel(panel, QStringLiteral("Restores the original FS AIRCRAFT folder AND deletes all the categories"),
                   true, 4140, 195, 2280, 645);
    AFlbl[2] = panelLabel(panel, QStringLiteral("(This will send all the aircraft in the main FS Aircraft folder)"),
                          false, 120, 855, 6285, 225);
    for (int i = 0; i < 2; ++i)
        connect(AFBtn[i], &QPushButton::clicked, this, [this, i] { AFBtn_Click(i); });
}

void OptFrm::buildTrashPanel() {
    QWidget* panel = Picture1[2];
    Trashlbl = panelLabel(panel, QStringLiteral("Click on this button to empty the aircraft trash:"), true, 45, 210,
                          1665, 615);
    EmptyCmd = pictureButton(panel, artwork::binPicture());
    EmptyCmd->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid #400000; }").arg(winColor(kRed).name()));
    placeTwips(EmptyCmd, 1890, 150, 1635, 765);
    connect(EmptyCmd, &QPushButton::clicked, this, &OptFrm::EmptyCmd_Click);
    lblWarning = panelLabel(
        panel,
        QStringLiteral("Be carefull: this will definitively delete the aircraft currently laying in the trash !"), true,
        3645, 195, 2550, 660);
}

void OptFrm::SetOptColor() {
    const quint32 color = state().MainColor;
    // lblWarning is left out here; setWarningColor colours it so that warningColor_ keeps track of
    // its colour for the blink.
    for (QLabel* label : {FColorlbl, Trashlbl, AFlbl[0], AFlbl[1], AFlbl[2]})
        setTextColor(label, color);
    setWarningColor(color);
    paintGround(Line1, color);
}

void OptFrm::setWarningColor(quint32 color) {
    warningColor_ = color;
    setTextColor(lblWarning, color);
}

// ColCmd_Click clears every icon before marking one, so at most one button carries an icon and the
// first one found is the marked one.
int OptFrm::markedColor() const {
    for (int i = 0; i < 8; ++i)
        if (!ColCmd[i]->icon().isNull())
            return i;
    return -1;
}

void OptFrm::Form_Load() {
    SetOptColor();
    // Only an exact match gets the mark; if MainColor is none of kColors, no button is marked and
    // markedColor gives -1.
    for (int i = 0; i < 8; ++i) {
        if (kColors[i] == state().MainColor) {
            ColCmd[i]->setIcon(QIcon(Pic->pixmap()));
            break;
        }
    }
    // The panel of the selected option alone is in view.
    OptOpt_Click(0);
    Timer1->start();
}

void OptFrm::OptOpt_Click(int index) {
    for (int i = 0; i < 3; ++i)
        Picture1[i]->setVisible(i == index);
}

void OptFrm::ColCmd_Click(int index) {
    // Clears every mark first, so the new one is the only one.
    for (QPushButton* button : ColCmd)
        button->setIcon(QIcon());
    ColCmd[index]->setIcon(QIcon(Pic->pixmap()));
    state().MainColor = kColors[index];
    // Saved as the decimal text of the colour value.
    settings::set(QStringLiteral("FColor"), QString::number(state().MainColor));
    SetOptColor();
    SetMainColor();
}

void OptFrm::Timer1_Timer() {
    const quint32 main = state().MainColor;
    // The blink colour is red, or cyan when MainColor is itself red, so the two states always
    // differ. The warning shows MainColor and the blink colour in turn. If MainColor changes while
    // the warning shows the blink colour, the next tick goes straight to the new MainColor.
    const quint32 blink = main == kRed ? kCyan : kRed;
    setWarningColor(warningColor_ == main ? blink : main);
}

void OptFrm::AFBtn_Click(int index) {
    const bool deleteCategories = index == 1;
    const QString ending =
        deleteCategories ? QStringLiteral("\r\nand delete all the categories.") : QStringLiteral(".");
    state().MsgText = QStringLiteral("\r\nAre you sure that you want to restore the FS Aircraft folder ?\r\n"
                                     "\r\n"
                                     "This will send all the aircraft in the main FS Aircraft folder%1")
                          .arg(ending);
    const int answer = ShowMsg(program::title() + QStringLiteral(" - Be Careful !"), state().MsgText, msgIcon::Warning,
                               msgButtons::OkCancel);
    // Redraws the dialog where the message box covered it before the long restore runs.
    repaint();
    if (answer == msgAnswer::Ok) {
        // The lambda limits the busy pointer to the restore, so the pointer is back to normal
        // before any message box appears.
        const RestoreOutcome outcome = [&] {
            BusyPointer busy;
            return restoreFsAircraft(deleteCategories);
        }();
        // Folders left in place take precedence; kept storage folders are reported only when
        // nothing was left in place.
        if (!outcome.LeftInPlace.isEmpty())
            tellLeftInPlace(outcome, deleteCategories);
        else if (!outcome.FoldersKept.isEmpty())
            tellFoldersKept(outcome.FoldersKept);
    }
    // Runs whether the user confirmed or cancelled.
    Start();
}

void OptFrm::EmptyCmd_Click() {
    const QString title = program::title();
    state().MsgText = QStringLiteral("\r\nARE YOU SURE THAT YOU WANT\r\n"
                                     "TO EMPTY THE AIRCRAFT TRASH ?\r\n"
                                     "This operation will delete all the aircraft currently in the trash.\r\n"
                                     "(NO UNDO FUNCTION)");
    if (ShowMsg(title + QStringLiteral(" - BE EXTREMELY CAREFUL !"), state().MsgText, msgIcon::Warning,
                msgButtons::OkCancel) != msgAnswer::Ok)
        return;
    const bool emptied = [] {
        BusyPointer busy;
        return emptyTrash();
    }();
    // A false result from emptyTrash leads to the message that the trash was already deleted.
    if (emptied)
        return;
    state().MsgText = QStringLiteral("\r\n\r\nThe aircraft trash has already been deleted !\r\n"
                                     "\r\n"
                                     "Operation aborted.");
    ShowMsg(title + QStringLiteral(" - Delete the aircraft trash"), state().MsgText, msgIcon::Information,
            msgButtons::Ok);
}

void OptFrm::CancelButton_Click() {
    // The timer is stopped before done, so it no longer changes colours once the dialog has
    // closed.
    Timer1->stop();
    done(QDialog::Accepted);
}

// Escape and a platform close therefore behave like Close: the timer stops and the result is
// Accepted.
void OptFrm::reject() {
    CancelButton_Click();
}

void OptFrm::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, background_);
}

void OptFrm::keyPressEvent(QKeyEvent* event) {
    // Enter presses the button that has the focus; the dialog has no default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && pressFocusedButton(this))
        return;
    // Other keys, and Enter when no button has the focus to press, go to QDialog, which turns
    // Escape into reject.
    QDialog::keyPressEvent(event);
}

void showOptions() {
    // The dialog is deleted when exec returns, so each call builds a new one from the current
    // state.
    const std::unique_ptr<OptFrm> dialog(new OptFrm);
    dialog->Form_Load();
    dialog->exec();
}

} // namespace skv
