#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace skv {

// The borderless window that stands on the screen while the program starts. Its description and
// notice labels later carry the start-up progress texts.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // The splash. Touching a splash that is not loaded loads it, hidden.
    static frmSplash& Get();
    static bool IsLoaded();
    // Destroys the splash and its texts; a splash that is not loaded stays unloaded.
    static void Unload();
    // Repaints the whole splash now, also when start-up has not yet let the window system put it on screen.
    static void Refresh();

    QLabel* Image1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Image3 = nullptr;

    // Fits the description and the notice, as they now read, into the display. Runs before they are painted,
    // not for every change: the search changes the notice for every folder.
    void fitTexts();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmSplash();
    void Form_Load();

    QPixmap background_;
    QStringList fitted_; // the texts and weights fitTexts last fitted
};

// The program's description and notice as the splash and the about box show them; each is built in
// MsgText, which keeps the last one built.
QString buildDescription();
QString buildNotice();
// "Version " and the program's major, minor and revision numbers.
QString versionLine();

} // namespace skv
