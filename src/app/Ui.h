#pragma once

#include <QString>

namespace skv {

// The message box's icons, button sets and answers.
namespace msgIcon {
constexpr int Question = 0;
constexpr int Information = 1;
constexpr int Warning = 2;
constexpr int Error = 3;
} // namespace msgIcon

namespace msgButtons {
constexpr int Ok = 0;
constexpr int OkCancel = 1;
constexpr int YesNo = 4;
} // namespace msgButtons

namespace msgAnswer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace msgAnswer

// What the start-up procedures below the windows need from them: the program's message box, the
// splash's progress labels and the mouse pointer. The windowed program installs the real one.
class Ui {
public:
    virtual ~Ui() = default;

    // Takes a msgIcon and a msgButtons value and returns the msgAnswer of the pressed button.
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

// The busy pointer for as long as it lives, around a command's folder work (moving or listing folders can
// take seconds with thousands of aircraft). Ends before the command tells the user anything.
class BusyPointer {
public:
    BusyPointer() { ui().setBusyPointer(); }
    ~BusyPointer() { ui().setDefaultPointer(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The program's own message box.
inline int ShowMsg(const QString& title, const QString& prompt, int icon, int buttons) {
    return ui().ShowMsg(title, prompt, icon, buttons);
}

} // namespace skv
