/*
 * Holds the one installed Ui behind ui(). Until setUi installs one, a silent Ui answers each
 * message box with its first choice, keeps only the splash description and ignores the rest.
 */
#include "Ui.h"

namespace skv {
namespace {

class SilentUi : public Ui {
public:
    int ShowMsg(const QString&, const QString&, int, int buttons) override {
        // YesNo gets Yes; every other button set gets Ok.
        return buttons == msgButtons::YesNo ? msgAnswer::Yes : msgAnswer::Ok;
    }
    QString splashDescription() override { return description_; }
    void setSplashDescription(const QString& text) override { description_ = text; }
    void setSplashDisclaimer(const QString&) override {}
    void setSplashDescriptionBold() override {}
    void setSplashDisclaimerBold() override {}
    void setSplashDisclaimerAlignment(int) override {}
    void refreshSplashDescription() override {}
    void refreshSplashDisclaimer() override {}
    void refreshSplash() override {}
    void setDefaultPointer() override {}
    void setBusyPointer() override {}

private:
    QString description_;
};

Ui*& installed() {
    // Function-local, so it is nullptr before any caller reaches it.
    static Ui* current = nullptr;
    return current;
}

} // namespace

Ui& ui() {
    static SilentUi silent;
    return installed() ? *installed() : silent;
}

void setUi(Ui* u) {
    installed() = u;
}

} // namespace skv
