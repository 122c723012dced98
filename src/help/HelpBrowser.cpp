#include "HelpBrowser.h"

#include "app/Artwork.h"
#include "app/Look.h"
#include "platform/ProgramInfo.h"
#include "platform/SkvError.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include <algorithm>
#include <array>
#include <cmath>

namespace skv {
namespace {

constexpr int kToolBarHeight = 480;
constexpr int kAddressTop = 480;
constexpr int kAddressHeight = 420;
constexpr int kBrowserTop = 990;

QPointer<frmBrowser>& loaded() {
    static QPointer<frmBrowser> browser;
    return browser;
}

// Set by each ShowHelpBrowser; a window touched before that asks the program it is linked into.
HelpHost& host() {
    static HelpHost program = programHelpHost();
    return program;
}

// The help window goes on whatever a step of loading or navigating throws.
template <typename Step> void passOver(Step step) {
    try {
        step();
    } catch (const SkvError&) {
    } catch (const std::exception&) {
    }
}

// The toolbar's pictures, 24 x 24: 0 back, 1 forward, 2 stop, 3 refresh, 4 home, 5 search.
QPixmap toolPicture(int index) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green(0x1f, 0x8a, 0x3a);
    const QColor outline(0x0f, 0x45, 0x1d);
    switch (index) {
    case 0:
    case 1: {
        QPainterPath arrow;
        arrow.moveTo(2, 12);
        arrow.lineTo(11, 3);
        arrow.lineTo(11, 8);
        arrow.lineTo(21, 8);
        arrow.lineTo(21, 16);
        arrow.lineTo(11, 16);
        arrow.lineTo(11, 21);
        arrow.closeSubpath();
        if (index == 1)
            arrow = QTransform(-1, 0, 0, 1, 24, 0).map(arrow);
        p.setPen(QPen(outline, 1.2));
        p.setBrush(green);
        p.drawPath(arrow);
        break;
    }
    case 2: {
        QPolygonF octagon;
        for (int i = 0; i < 8; ++i) {
            const double angle = (22.5 + 45.0 * i) * M_PI / 180.0;
            octagon << QPointF(12 + 10.5 * std::cos(angle), 12 + 10.5 * std::sin(angle));
        }
        p.setPen(QPen(QColor(0x7a, 0x0d, 0x0d), 1.2));
        p.setBrush(QColor(0xd3, 0x22, 0x22));
        p.drawPolygon(octagon);
        p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(16, 16));
        p.drawLine(QPointF(16, 8), QPointF(8, 16));
        break;
    }
    case 3: {
        p.setPen(QPen(green, 3, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(4, 4, 16, 16), 100 * 16, 280 * 16);
        QPolygonF head;
        head << QPointF(10, 0.5) << QPointF(16, 4.5) << QPointF(10, 8.5);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawPolygon(head);
        break;
    }
    case 4: {
        QPolygonF roof;
        roof << QPointF(12, 2) << QPointF(23, 12) << QPointF(1, 12);
        p.setPen(QPen(QColor(0x6b, 0x1e, 0x12), 1.2));
        p.setBrush(QColor(0xc0, 0x3b, 0x26));
        p.drawPolygon(roof);
        p.setPen(QPen(QColor(0x5a, 0x4a, 0x30), 1.2));
        p.setBrush(QColor(0xf0, 0xe2, 0xb6));
        p.drawRect(QRectF(4.5, 12, 15, 10));
        p.setBrush(QColor(0x7a, 0x4b, 0x22));
        p.drawRect(QRectF(10, 15, 4.5, 7));
        break;
    }
    case 5: {
        p.setPen(QPen(QColor(0x2a, 0x3a, 0x55), 2.4));
        p.setBrush(QColor(0xcf, 0xe6, 0xff));
        p.drawEllipse(QRectF(2.5, 2.5, 13, 13));
        p.setPen(QPen(QColor(0x5a, 0x3a, 0x1a), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(21.5, 21.5));
        break;
    }
    default:
        break;
    }
    return pixmap;
}

} // namespace

void ShowHelpBrowser(const HelpHost& program) {
    host() = program;
    frmBrowser& browser = frmBrowser::Get();
    if (browser.isMinimized())
        browser.setWindowState(browser.windowState() & ~Qt::WindowMinimized);
    browser.show();
    browser.raise();
    browser.activateWindow();
}

frmBrowser& frmBrowser::Get() {
    if (!loaded()) {
        auto* browser = new frmBrowser;
        loaded() = browser;
        browser->Form_Load();
    }
    return *loaded();
}

bool frmBrowser::IsLoaded() {
    return !loaded().isNull();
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
        imlIcons.append(QIcon(toolPicture(i)));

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
    if (loaded() == this)
        loaded() = nullptr;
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
