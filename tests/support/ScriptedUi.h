#pragma once

#include "app/Ui.h"

#include <QList>
#include <QStringList>

namespace skv::test {

// A Ui that records what it is asked and answers from a script (first choice when the script is empty).
class ScriptedUi : public Ui {
public:
    struct Message {
        QString title;
        QString prompt;
        int icon = 0;
        int buttons = 0;
        bool busy = false; // the busy pointer was showing
        // What the user reads, in one comparison: QCOMPARE(ui.messages[0], Message{title, prompt, icon, buttons}).
        // The busy pointer is checked on its own.
        bool operator==(const Message& other) const {
            return title == other.title && prompt == other.prompt && icon == other.icon && buttons == other.buttons;
        }
    };

    QList<int> answers;
    QList<Message> messages;
    QString description;
    QString disclaimer;
    bool descriptionBold = false;
    bool disclaimerBold = false;
    int disclaimerAlignment = 2;
    int refreshes = 0;
    bool busy = false; // the mouse pointer: busy or default

    int ShowMsg(const QString& title, const QString& prompt, int icon, int buttons) override {
        messages.append({title, prompt, icon, buttons, busy});
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons == 4 ? 6 : 1;
    }
    QString splashDescription() override { return description; }
    void setSplashDescription(const QString& text) override { description = text; }
    void setSplashDisclaimer(const QString& text) override { disclaimer = text; }
    void setSplashDescriptionBold() override { descriptionBold = true; }
    void setSplashDisclaimerBold() override { disclaimerBold = true; }
    void setSplashDisclaimerAlignment(int alignment) override { disclaimerAlignment = alignment; }
    void refreshSplashDescription() override { ++refreshes; }
    void refreshSplashDisclaimer() override { ++refreshes; }
    void refreshSplash() override { ++refreshes; }
    void setDefaultPointer() override { busy = false; }
    void setBusyPointer() override { busy = true; }
};

// How QCOMPARE shows a message that differs.
inline char* toString(const ScriptedUi::Message& m) {
    return qstrdup(QStringLiteral("%1 | %2 | icon %3 | buttons %4")
                       .arg(m.title, m.prompt)
                       .arg(m.icon)
                       .arg(m.buttons)
                       .toUtf8()
                       .constData());
}

} // namespace skv::test
