#pragma once

#include "Ui.h"

namespace skv {

// The screen-wide mouse pointer: arrow-and-hourglass, or the default one.
void showBusyPointer();
void showDefaultPointer();

// The windowed program's Ui: the real message box, the splash and the mouse pointer.
class WindowUi : public Ui {
public:
    int ShowMsg(const QString& title, const QString& prompt, int icon, int buttons) override;

    QString splashDescription() override;
    void setSplashDescription(const QString& text) override;
    void setSplashDisclaimer(const QString& text) override;
    void setSplashDescriptionBold() override;
    void setSplashDisclaimerBold() override;
    void setSplashDisclaimerAlignment(int alignment) override;
    void refreshSplashDescription() override;
    void refreshSplashDisclaimer() override;
    void refreshSplash() override;

    void setDefaultPointer() override;
    void setBusyPointer() override;
};

} // namespace skv
