#include "HelpBrowser.h"

#include "app/Artwork.h"
#include "app/LoadedWindow.h"
#include "app/Look.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include <algorithm>
#include <array>

namespace skv {
namespace {

constexpr int kToolBarHeight = 480;
constexpr int kAddressTop = 480;
constexpr int kAddressHeight = 420;
constexpr int kBrowserTop = 990;

// Set by each showHelpBrowser; a window touched before that asks the program it is linked into.
HelpHost& host() {
    static HelpHost program = programHelpHost();
    return program;
}

} // namespace

void showHelpBrowser(const HelpHost& program) {
    host() = program;
    frmBrowser& browser = frmBrowser::Get();
    if (browser.isMinimized())
        browser.setWindowState(browser.windowState() & ~Qt::WindowMinimized);
    browser.show();
    browser.raise();
    browser.activateWindow();
}

frmBrowser& frmBrowser::Get() {
    return LoadedWindow<frmBrowser>::get([] { return new frmBrowser; }, &frmBrowser::Form_Load);
}

bool frmBrowser::IsLoaded() {
    return LoadedWindow<frmBrowser>::isLoaded();
}

QString frmBrowser::homePage() {
    const QString page = host().setting(QStringLiteral("HomePage"));
    return page.isEmpty() ? QStringLiteral("about:blank") : page;
}

QString frmBrowser::searchPage() {
    const QString page = host().setting(QStringLiteral("SearchPage"));
    return page.isEmpty() ? QStringLiteral("https://duckduckgo.com/") : page;
}

frmBrowser::frmBrowser() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(artwork::programIcon()));
    setGeometry(twipsRect(495, 2415, 10050, 5805));

    for (int i = 0; i < 6; ++i)
        imlIcons.append(QIcon(artwork::toolPicture(i)));

    tbToolBar = new QToolBar(this);
    tbToolBar->setMovable(false);
    tbToolBar->setIconSize(QSize(24, 24));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const std::array<const char*, 6> keys{"Back", "Forward", "Stop", "Refresh", "Home", "Search"};
    for (int i = 0; i < 6; ++i) {
        const QString key = QString::fromLatin1(keys[i]);
        QAction* button = tbToolBar->addAction(imlIcons[i], key);
        button->setObjectName(key);
        button->setData(key);
        button->setToolTip(key);
    }
    connect(tbToolBar, &QToolBar::actionTriggered, this,
            [this](QAction* button) { tbToolBar_ButtonClick(button->data().toString()); });

    picAddress = new QWidget(this);
    Label1 = new QLabel(QStringLiteral("Address:"), picAddress);
    Label1->setFont(sansFont(8.25));
    // Right-aligned up to the address box and level with it: the design's narrow place clips "Address:" in
    // a sans face wider than the one it was drawn for.
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(0, twips(15), twips(795) - 4, twips(315));

    cboAddress = new QComboBox(picAddress);
    cboAddress->setEditable(true);
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    cboAddress->setFont(sansFont(8.25));
    placeTwips(cboAddress, 795, 15, 9855, 315);
    // The window system gives the keys to the combo box, which hands them to its edit field unseen.
    cboAddress->installEventFilter(this);
    cboAddress->lineEdit()->installEventFilter(this);
    connect(cboAddress, &QComboBox::activated, this, [this] { cboAddress_Click(); });

    brwWebBrowser = new QWebEngineView(this);
    placeTwips(brwWebBrowser, 0, kBrowserTop, 7005, 4335);
    // The engine reports a load a moment after it was asked for one; the request counts as busy until then.
    // A jump inside the page only changes the address.
    connect(brwWebBrowser, &QWebEngineView::loadStarted, this, [this] {
        requested_ = false;
        loading_ = true;
    });
    connect(brwWebBrowser, &QWebEngineView::urlChanged, this, [this] { requested_ = false; });
    connect(brwWebBrowser, &QWebEngineView::loadFinished, this, [this] {
        requested_ = false;
        loading_ = false;
        brwWebBrowser_DownloadComplete();
    });

    timTimer = new QTimer(this);
    timTimer->setInterval(5);
    connect(timTimer, &QTimer::timeout, this, [this] { timTimer_Timer(); });
}

QString frmBrowser::LocationName() const {
    return brwWebBrowser->title();
}

void frmBrowser::Navigate(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address, QString(), QUrl::AssumeLocalFile);
    // A script address runs in the page shown and the engine reports no load for it; a load it starts counts.
    requested_ = url.scheme() != QLatin1String("javascript");
    brwWebBrowser->load(url);
}

void frmBrowser::Form_Load() {
    passOver([&] { show(); });
    passOver([&] { tbToolBar->repaint(); });
    passOver([&] { Form_Resize(); });
    passOver([&] { StartingAddress = host().programFolder() + QStringLiteral("/skv.htm"); });
    passOver([&] {
        cboAddress->setEditText(StartingAddress);
        cboAddress->addItem(StartingAddress);
    });
    passOver([&] { timTimer->start(); });
    passOver([&] { Navigate(StartingAddress); });
}

void frmBrowser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The toolbar and the address strip are docked along the top edge.
    tbToolBar->setGeometry(0, 0, width(), twips(kToolBarHeight));
    picAddress->setGeometry(0, twips(kAddressTop), width(), twips(kAddressHeight));
    Form_Resize();
}

// A closed window is gone: the next Help builds a new one on the start page.
void frmBrowser::closeEvent(QCloseEvent* event) {
    LoadedWindow<frmBrowser>::forget(this);
    QWidget::closeEvent(event);
}

void frmBrowser::Form_Resize() {
    if (isMinimized())
        return;
    // A window made very small keeps its controls at no size rather than below it.
    cboAddress->resize(std::max(0, width() - twips(850)), cboAddress->height());
    brwWebBrowser->resize(std::max(0, width() - twips(20)),
                          std::max(0, height() - twips(kAddressTop + kAddressHeight) - twips(80)));
}

bool frmBrowser::eventFilter(QObject* watched, QEvent* event) {
    const bool addressBox = watched == cboAddress || watched == cboAddress->lineEdit();
    if (addressBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cboAddress_KeyPress(13);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmBrowser::cboAddress_Click() {
    timTimer->start();
    Navigate(cboAddress->currentText());
}

void frmBrowser::cboAddress_KeyPress(int keyAscii) {
    if (keyAscii == 13)
        passOver([&] { cboAddress_Click(); });
}

void frmBrowser::timTimer_Timer() {
    if (Busy()) {
        setWindowTitle(QStringLiteral("Working..."));
        return;
    }
    timTimer->stop();
    setWindowTitle(LocationName());
}

void frmBrowser::tbToolBar_ButtonClick(const QString& key) {
    passOver([&] { timTimer->start(); });
    passOver([&] {
        QWebEngineHistory* history = brwWebBrowser->history();
        if (key == QLatin1String("Back")) {
            requested_ = history->canGoBack();
            brwWebBrowser->back();
        } else if (key == QLatin1String("Forward")) {
            requested_ = history->canGoForward();
            brwWebBrowser->forward();
        } else if (key == QLatin1String("Refresh")) {
            requested_ = !brwWebBrowser->url().isEmpty();
            brwWebBrowser->reload();
        } else if (key == QLatin1String("Home")) {
            Navigate(homePage());
        } else if (key == QLatin1String("Search")) {
            Navigate(searchPage());
        } else if (key == QLatin1String("Stop")) {
            timTimer->stop();
            requested_ = false;
            brwWebBrowser->stop();
            setWindowTitle(LocationName());
        }
    });
}

void frmBrowser::brwWebBrowser_DownloadComplete() {
    passOver([&] { setWindowTitle(program::title() + QStringLiteral(" - ") + LocationName()); });
}

} // namespace skv
