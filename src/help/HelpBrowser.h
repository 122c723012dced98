#pragma once

#include "HelpModule.h"

#include <QIcon>
#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QTimer;
class QToolBar;
class QWebEngineView;

namespace skv {

// Shows the help browser on skv.htm, modeless; a second call shows the same window. The host answers for
// the program's folder and settings as long as the window lives.
void showHelpBrowser(const HelpHost& host = programHelpHost());

// The help window: a small web browser that opens skv.htm from the program's folder.
class frmBrowser : public QWidget {
    Q_OBJECT
public:
    // The window; touching a window that is not loaded loads it, and loading shows it.
    static frmBrowser& Get();
    static bool IsLoaded();

    // Where the browser goes for Home and Search: settings of the program's own.
    static QString homePage();
    static QString searchPage();

    QString StartingAddress;

    QToolBar* tbToolBar = nullptr;
    QWidget* picAddress = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboAddress = nullptr;
    QWebEngineView* brwWebBrowser = nullptr;
    QTimer* timTimer = nullptr;
    QList<QIcon> imlIcons;

    // The browser's state as the window reads it.
    bool Busy() const { return requested_ || loading_; }
    QString LocationName() const;

    // The toolbar's button click; only the button's key is read.
    void tbToolBar_ButtonClick(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmBrowser();
    void Form_Load();
    void Form_Resize();
    void cboAddress_Click();
    void cboAddress_KeyPress(int keyAscii);
    void timTimer_Timer();
    void brwWebBrowser_DownloadComplete();
    void Navigate(const QString& address);

    bool requested_ = false;
    bool loading_ = false;
};

} // namespace skv
