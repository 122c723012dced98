#pragma once

#include <QString>

namespace skv {

// What the start-up procedures below the windows need from them: the program's message box, the
// splash's progress labels and the mouse pointer. The windowed program installs the real one.
class Ui {
public:
    virtual ~Ui() = default;

    // icon: 0 question, 1 information, 2 warning, 3 error; buttons: 0 Ok, 1 Ok and Cancel, 4 Yes and No.
    // Returns 1 Ok, 2 Cancel, 6 Yes, 7 No.
    virtual int ShowMsg(const QString& title, const QString& prompt, int icon, int buttons) = 0;

    virtual QString splashDescription() = 0;
    virtual void setSplashDescription(const QString& text) = 0;
    virtual void setSplashDisclaimer(const QString& text) = 0;
    virtual void setSplashDescriptionBold() = 0;
    virtual void setSplashDisclaimerBold() = 0;
    // 0 left, 2 centred
    virtual void setSplashDisclaimerAlignment(int alignment) = 0;
    virtual void refreshSplashDescription() = 0;
    virtual void refreshSplashDisclaimer() = 0;
    virtual void refreshSplash() = 0;

    virtual void setDefaultPointer() = 0;
    virtual void setBusyPointer() = 0;
};

// The installed Ui; a silent one that answers every message with its first choice until one is set.
Ui& ui();
void setUi(Ui* ui);

// The program's own message box.
inline int ShowMsg(const QString& title, const QString& prompt, int icon, int buttons) {
    return ui().ShowMsg(title, prompt, icon, buttons);
}

} // namespace skv
