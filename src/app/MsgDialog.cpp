/*
 * Shows a frameless modal message box and returns the number of the answer picked. ShowMsg checks
 * the icon and the button set, builds the box, fits the title and prompt, and runs it with exec.
 * Each button keeps its answer in a "Tag" property. A click copies that answer to Tag and hides
 * the box, which ends exec. A close from the platform stores the set's cancelling answer instead.
 * While the box is open, a 400 ms timer swaps which of the two icon places is visible.
 */
#include "MsgDialog.h"

#include "Artwork.h"
#include "Controls.h"
#include "Look.h"
#include "Shared.h"
#include "Ui.h"
#include "platform/DiskName.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace skv {
namespace {

// Makes a centred label on a black ground for one of the two places the icon alternates between.
QLabel* addIconPlace(QWidget* parent) {
    auto* place = new QLabel(parent);
    place->setAutoFillBackground(true);
    QPalette black = place->palette();
    black.setColor(QPalette::Window, Qt::black);
    place->setPalette(black);
    place->setAlignment(Qt::AlignCenter);
    return place;
}

} // namespace

int MsgDialog::ShowMsg(const QString& title, const QString& prompt, int icon, int buttons) {
    // Only icons in the range the constructor fills into IconBase get through, so the lookups
    // below always find a picture.
    if (icon < msgIcon::Question || icon > msgIcon::Error)
        throw SkvError(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    // Only the three sets that setButtons handles are accepted; any other value raises the error
    // before a box exists.
    if (buttons != msgButtons::Ok && buttons != msgButtons::OkCancel && buttons != msgButtons::YesNo)
        throw SkvError(err::InvalidCall, QStringLiteral("Invalid procedure call or argument"));

    // The dialog is deleted when ShowMsg returns or throws.
    const std::unique_ptr<MsgDialog> dialog(new MsgDialog);
    // Starts the timer, so the icon begins to alternate as soon as the box opens.
    dialog->Form_Load();
    dialog->lblTitle->setText(shownName(title));
    // A carriage return alone breaks the line too, as it does in the prompts built with one.
    static const QRegularExpression loneCr(QStringLiteral("\r(?!\n)"));
    // For example, "A\rB\r\nC" becomes "A\nB\r\nC"; a carriage return already followed by a line
    // feed is left alone.
    dialog->lblPrompt->setText(shownName(prompt).replace(loneCr, QStringLiteral("\n")));
    fitText(dialog->lblTitle, sansFont(8.25, true));
    // Comes after the text is set, because fitPrompt may make the box taller and move the buttons
    // down.
    dialog->fitPrompt();
    // Both places get the same picture; the timer only changes which place is visible.
    dialog->IconPct[0]->setPixmap(dialog->IconBase[icon]);
    dialog->IconPct[1]->setPixmap(dialog->IconBase[icon]);
    dialog->setButtons(buttons);
    // Button 0 holds the cancelling answer of every set: Cancel for OkCancel and No for YesNo.
    // Enter pressed at once therefore gives that answer.
    dialog->DlgBtn[0]->setFocus();
    dialog->DlgBtn[0]->setDefault(true);
    dialog->exec();
    // Tag holds the answer number as text.
    return dialog->Tag.toInt();
}

MsgDialog::MsgDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), background_(artwork::dialogBackground({476, 172})) {
    setWindowTitle(program::title());
    setFixedSize(twips(7140), twips(2580));

    // Button 0 first: it leads the tab order and has the focus when the box opens.
    for (int index = 0; index < 3; ++index) {
        // The caption is a blank until setAnswer fills it. Auto-default is off so that only
        // setDefault and the focus filter decide the default button. The lambda captures index, so
        // each button reports its own number.
        auto* button = new QPushButton(QStringLiteral(" "), this);
        button->setFont(sansFont(8.25));
        button->setAutoDefault(false);
        button->setVisible(index == 0);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, index] { DlgBtn_Click(index); });
        DlgBtn[index] = button;
    }
    // The buttons run from right to left: button 0 is rightmost and button 2 leftmost.
    placeTwips(DlgBtn[0], 5820, 2010, 960, 315);
    placeTwips(DlgBtn[1], 4815, 2010, 960, 315);
    placeTwips(DlgBtn[2], 3795, 2010, 960, 315);
    setTabOrder(DlgBtn[0], DlgBtn[1]);
    setTabOrder(DlgBtn[1], DlgBtn[2]);

    const QFont bold = sansFont(8.25, true);
    lblTitle = addLabel(this, bold, kRed, Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(lblTitle, 990, 360, 5775, 270);
    lblPrompt = addLabel(this, bold, state().MainColor, Qt::AlignHCenter | Qt::AlignTop);
    lblPrompt->setWordWrap(true);
    placeTwips(lblPrompt, 1020, 615, 5760, 1140);

    // The upper place starts shown and the lower one hidden; each timer tick swaps them.
    IconPct[1] = addIconPlace(this);
    placeTwips(IconPct[1], 480, 450, 480, 480);
    IconPct[0] = addIconPlace(this);
    placeTwips(IconPct[0], 480, 1170, 480, 480);
    IconPct[0]->hide();

    // Pictures exist only for Question to Error, the same range ShowMsg accepts.
    for (int icon = msgIcon::Question; icon <= msgIcon::Error; ++icon)
        IconBase[icon] = artwork::messageIcon(icon);

    Timer1 = new QTimer(this);
    Timer1->setInterval(400);
    connect(Timer1, &QTimer::timeout, this, &MsgDialog::Timer1_Timer);

    centreOnScreen(this);
}

// The prompt takes the first face in which it fits its place; a prompt that fits in none (several long
// paths) makes the box taller instead, in the narrow face at the design size.
void MsgDialog::fitPrompt() {
    const QFont design = sansFont(8.25, true);
    fitText(lblPrompt, design);
    if (textFits(lblPrompt, lblPrompt->font()))
        return;
    // The prompt switches to the face at index 1 of the narrower faces. Only height can still be
    // gained.
    const QFont narrow = narrowerFaces(design).at(1);
    lblPrompt->setFont(narrow);
    // For example, if the text needs 100 pixels and the place is 76, extra is 24. The label, the
    // buttons and the box then grow or move by 24 each.
    const int extra = textSize(lblPrompt, narrow, lblPrompt->width()).height() - lblPrompt->height();
    if (extra <= 0)
        return;
    lblPrompt->resize(lblPrompt->width(), lblPrompt->height() + extra);
    for (QPushButton* button : DlgBtn)
        button->move(button->x(), button->y() + extra);
    setFixedSize(width(), height() + extra);
    // The background is rebuilt at the new size, and the box is centred again because it changed
    // height.
    background_ = artwork::dialogBackground(size());
    centreOnScreen(this);
}

void MsgDialog::Form_Load() {
    setTextColor(lblPrompt, state().MainColor);
    Timer1->start();
}

// cancelButton_ is set only for OkCancel. In the other sets Escape does nothing, while a platform
// close still gives closeAnswer_.
void MsgDialog::setButtons(int buttons) {
    switch (buttons) {
    case msgButtons::Ok:
        setAnswer(DlgBtn[0], QStringLiteral("Ok"), msgAnswer::Ok);
        closeAnswer_ = msgAnswer::Ok;
        break;
    case msgButtons::OkCancel:
        setAnswer(DlgBtn[0], QStringLiteral("Cancel"), msgAnswer::Cancel);
        setAnswer(DlgBtn[1], QStringLiteral("Ok"), msgAnswer::Ok);
        DlgBtn[1]->show();
        cancelButton_ = DlgBtn[0];
        closeAnswer_ = msgAnswer::Cancel;
        break;
    case msgButtons::YesNo:
        setAnswer(DlgBtn[0], QStringLiteral("&No"), msgAnswer::No);
        setAnswer(DlgBtn[1], QStringLiteral("&Yes"), msgAnswer::Yes);
        DlgBtn[1]->show();
        closeAnswer_ = msgAnswer::No;
        break;
    }
}

void MsgDialog::setAnswer(QPushButton* button, const QString& caption, int answer) {
    button->setText(caption);
    // The answer is stored as text in a dynamic property and read back in DlgBtn_Click.
    button->setProperty("Tag", QString::number(answer));
}

void MsgDialog::DlgBtn_Click(int index) {
    Tag = DlgBtn[index]->property("Tag").toString();
    // Hiding the box ends exec in ShowMsg.
    hide();
}

void MsgDialog::Timer1_Timer() {
    // Each tick inverts the visibility of both places. Because one starts hidden, they keep
    // alternating.
    for (QLabel* place : {IconPct[0], IconPct[1]})
        place->setVisible(place->isHidden());
}

void MsgDialog::reject() {
    // Calls hide rather than QDialog::reject, so the answer in Tag is what ShowMsg returns.
    Tag = QString::number(closeAnswer_);
    hide();
}

// Enter presses the focused button: it is drawn as the default one, with its focus frame showing
// from the moment the box opens, not only after a Tab.
bool MsgDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            button->setDefault(true);
            setAttribute(Qt::WA_KeyboardFocusChange);
        }
    return QDialog::eventFilter(watched, event);
}

void MsgDialog::paintEvent(QPaintEvent*) {
    // Paints only the background pixmap from the top left; the labels and buttons draw over it.
    QPainter(this).drawPixmap(0, 0, background_);
}

void MsgDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // When no focused button takes Enter, the visible default button is clicked.
        if (!pressFocusedButton(this))
            for (QPushButton* button : DlgBtn)
                if (button->isDefault() && !button->isHidden())
                    button->click();
        return;
    case Qt::Key_Escape:
        // Only a set with a cancel button answers Escape.
        if (cancelButton_)
            cancelButton_->click();
        return;
    default:
        // Every other key gets QDialog's usual handling.
        QDialog::keyPressEvent(event);
    }
}

} // namespace skv
