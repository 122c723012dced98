#include "Splash.h"

#include "Artwork.h"
#include "Controls.h"
#include "LoadedWindow.h"
#include "Look.h"
#include "Shared.h"
#include "platform/ProgramInfo.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace skv {
frmSplash& frmSplash::Get() {
    return LoadedWindow<frmSplash>::get([] { return new frmSplash; }, &frmSplash::Form_Load);
}

bool frmSplash::IsLoaded() {
    return LoadedWindow<frmSplash>::isLoaded();
}

void frmSplash::Unload() {
    frmSplash* splash = LoadedWindow<frmSplash>::release();
    if (!splash)
        return;
    splash->hide();
    // Unloading may come from the splash's own key handler.
    splash->deleteLater();
}

void frmSplash::Refresh() {
    frmSplash& splash = Get();
    // Start-up does not return to the event loop, and a window shown from there stays off the screen until
    // the window system's answer is handled. Keys typed meanwhile stay queued.
    // The wait ends with the window system's answer, or after half a second without one. A splash on
    // the screen already, as during the default flight's search, waits for nothing.
    auto waiting = [&splash] { return splash.isVisible() && !splash.windowHandle()->isExposed(); };
    if (waiting()) {
        QTimer limit;
        limit.setSingleShot(true);
        limit.start(500);
        while (waiting() && limit.isActive())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    splash.fitTexts();
    splash.repaint();
}

frmSplash::frmSplash() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), background_(artwork::splashPanel()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(program::title());
    setFixedSize(twips(6840), twips(3840));
    setFocusPolicy(Qt::StrongFocus);

    Image1 = new QLabel(this);
    Image1->setPixmap(artwork::programIcon());
    placeTwips(Image1, 705, 420, 480, 480);

    lblTitle = addLabel(this, sansFont(18, true), kRed, Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(lblTitle, 1350, 315, 4905, 480);

    const QFont regular = sansFont(8.25);
    lblDescription = addLabel(this, regular, kCyan, Qt::AlignHCenter | Qt::AlignTop);
    lblDescription->setWordWrap(true);
    placeTwips(lblDescription, 360, 915, 6165, 1005);

    lblDisclaimer = addLabel(this, regular, kCyan, Qt::AlignHCenter | Qt::AlignTop);
    lblDisclaimer->setWordWrap(true);
    placeTwips(lblDisclaimer, 360, 1920, 6180, 885);

    // A 9.75-point line of this face is taller than the label's 15 pixels; 9 points fit.
    lblVersion = addLabel(this, sansFont(9, true), kBrown, Qt::AlignHCenter | Qt::AlignTop);
    lblVersion->setWordWrap(true);
    placeTwips(lblVersion, 405, 3210, 1905, 225);

    Picture1 = addLogoPlate(this, 2513, 3060, -45, Image3);

    centreOnScreen(this);
}

void frmSplash::Form_Load() {
    lblVersion->setText(versionLine());
    lblTitle->setText(program::title().toUpper());

    lblDescription->setText(buildDescription());
    lblDisclaimer->setText(buildNotice());
    fitTexts();
}

// The progress texts can outgrow the description's place: the description then takes the height its text
// needs and the notice the rest of the display below it, both in the first face in which both texts fit.
void frmSplash::fitTexts() {
    const QStringList texts{lblDescription->text(), lblDisclaimer->text(),
                            QString::number(lblDescription->font().bold()),
                            QString::number(lblDisclaimer->font().bold())};
    if (texts == fitted_)
        return;
    fitted_ = texts;
    const QRect description = twipsRect(360, 915, 6165, 1005);
    const QRect notice = twipsRect(360, 1920, 6180, 885);
    const int displayBottom = notice.bottom();
    const QList<QFont> faces = narrowerFaces(sansFont(8.25));
    for (qsizetype i = 0; i < faces.size(); ++i) {
        QFont descriptionFace = faces[i];
        descriptionFace.setBold(lblDescription->font().bold());
        QFont noticeFace = faces[i];
        noticeFace.setBold(lblDisclaimer->font().bold());
        const QSize descriptionNeeds = textSize(lblDescription, descriptionFace, description.width());
        const QSize noticeNeeds = textSize(lblDisclaimer, noticeFace, notice.width());
        const int noticeTop = std::max(notice.top(), description.top() + descriptionNeeds.height());
        const bool fits = descriptionNeeds.width() <= description.width() && noticeNeeds.width() <= notice.width() &&
                          noticeTop + noticeNeeds.height() <= displayBottom + 1;
        if (fits || i == faces.size() - 1) {
            lblDescription->setFont(descriptionFace);
            lblDisclaimer->setFont(noticeFace);
            lblDescription->setGeometry(description.adjusted(0, 0, 0, noticeTop - notice.top()));
            lblDisclaimer->setGeometry(notice.left(), noticeTop, notice.width(), displayBottom + 1 - noticeTop);
            return;
        }
    }
}

// The event loop paints the splash too (behind a message box start-up shows): the texts fit first.
bool frmSplash::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest)
        fitTexts();
    return QWidget::event(event);
}

void frmSplash::paintEvent(QPaintEvent* event) {
    artwork::drawPicture(this, event->region(), background_);
}

// Form_KeyPress: any key that yields a character takes the splash away.
void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    Unload();
}

QString buildDescription() {
    QString& msgText = state().MsgText;
    msgText = QStringLiteral("Flight Simulator 2000 Utility\r\n"
                             "\r\n"
                             "The easy way to sort all your aircraft.\r\n"
                             "Helps FS 2000 loading airplanes quickly...");
    return msgText;
}

QString buildNotice() {
    QString& msgText = state().MsgText;
    msgText = QStringLiteral("%1\r\n"
                             "Questions and reports: the Skyvault project page.\r\n"
                             "\r\n"
                             "Skyvault is freeware: share it freely, never sell it.")
                  .arg(program::copyright());
    return msgText;
}

QString versionLine() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(QString::number(program::versionMajor()), QString::number(program::versionMinor()),
             QString::number(program::versionRevision()));
}

} // namespace skv
