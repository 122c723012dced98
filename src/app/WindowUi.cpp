/*
 * Carries the Ui calls of the start-up code to the real windows: messages go to MsgDialog, splash
 * texts, weights and alignment go to frmSplash's description and notice labels, and the pointer
 * goes to Qt's application-wide override cursor. Each splash call goes through frmSplash::Get,
 * which loads the splash, hidden, when it is not loaded.
 */
#include "WindowUi.h"

#include "MsgDialog.h"
#include "Splash.h"
#include "platform/DiskName.h"

#include <QGuiApplication>
#include <QLabel>

namespace skv {
namespace {

void makeBold(QLabel* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

} // namespace

// The pointer is one state for the whole screen, not a stack of requests.
void showBusyPointer() {
    // Qt stacks override cursors. Changing the top one keeps the stack at one entry however often
    // busy is asked for.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::BusyCursor);
    else
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

void showDefaultPointer() {
    // Pops every entry, including any pushed elsewhere, so the pointer always ends as the default.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

int WindowUi::ShowMsg(const QString& title, const QString& prompt, int icon, int buttons) {
    return MsgDialog::ShowMsg(title, prompt, icon, buttons);
}

QString WindowUi::splashDescription() {
    return frmSplash::Get().lblDescription->text();
}

void WindowUi::setSplashDescription(const QString& text) {
    frmSplash::Get().lblDescription->setText(shownName(text));
}

void WindowUi::setSplashDisclaimer(const QString& text) {
    frmSplash::Get().lblDisclaimer->setText(shownName(text));
}

void WindowUi::setSplashDescriptionBold() {
    makeBold(frmSplash::Get().lblDescription);
}

void WindowUi::setSplashDisclaimerBold() {
    makeBold(frmSplash::Get().lblDisclaimer);
}

void WindowUi::setSplashDisclaimerAlignment(int alignment) {
    // 1 is right, 0 is left and any other value is centred; the notice always keeps to the top.
    const Qt::Alignment horizontal = alignment == 0   ? Qt::AlignLeft
                                     : alignment == 1 ? Qt::AlignRight
                                                      : Qt::AlignHCenter;
    frmSplash::Get().lblDisclaimer->setAlignment(horizontal | Qt::AlignTop);
}

void WindowUi::refreshSplashDescription() {
    // Fits first, then repaints, which paints at once without waiting for the event loop.
    frmSplash::Get().fitTexts();
    frmSplash::Get().lblDescription->repaint();
}

void WindowUi::refreshSplashDisclaimer() {
    frmSplash::Get().fitTexts();
    frmSplash::Get().lblDisclaimer->repaint();
}

void WindowUi::refreshSplash() {
    frmSplash::Refresh();
}

void WindowUi::setDefaultPointer() {
    showDefaultPointer();
}

void WindowUi::setBusyPointer() {
    showBusyPointer();
}

} // namespace skv
