/*
 * Shows the modeless about box and starts the system-information program from it. Get asks
 * LoadedWindow for the window, building it and running Form_Load when none is loaded, and
 * closeEvent drops it so the next About builds a new one. The System Info button reads the
 * program's path from one of two registry keys through GetKeyValue. startProgram then hands only
 * an existing absolute executable to a starter that is shared process-wide and that tests swap
 * through setProgramStarter. Every failure along that path ends in the same message box.
 */
#include "AboutBox.h"

#include "Help.h"
#include "app/Artwork.h"
#include "app/Controls.h"
#include "app/LoadedWindow.h"
#include "app/Look.h"
#include "app/Shared.h"
#include "app/Splash.h"
#include "platform/Ending.h"
#include "platform/ProgramInfo.h"
#include "platform/Registry.h"
#include "platform/SkvError.h"
#include "platform/Text.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>

namespace skv {
namespace {

// Read control, query value, set value, create sub-key, enumerate sub-keys, notify, create link.
constexpr quint32 kKeyAccess = 0x2003F;
// Bytes offered to RegQueryValueEx for one value; KeyValSize goes in as this size, and afterwards
// only its first KeyValSize bytes are kept.
constexpr int kValueBuffer = 1024;

bool startDetached(const QString& program) {
    return QProcess::startDetached(program, QStringList());
}

// One starter for the whole process, made on first use with the detached start; setProgramStarter
// assigns through this reference.
frmAbout::ProgramStarter& starter() {
    static frmAbout::ProgramStarter start = startDetached;
    return start;
}

// Only an absolute path to an executable file is started, as it stands: never through a shell, never
// looked up along the search path, so a registry value cannot smuggle in arguments or another program.
bool startProgram(const QString& path) {
    // A relative path, a folder or a file that is not executable returns false, and StartSysInfo
    // then shows its message.
    const QFileInfo file(fso().resolve(path));
    if (!file.isAbsolute() || !file.isFile() || !file.isExecutable())
        return false;
    return starter()(file.absoluteFilePath());
}

// A 32-bit number as the box shows it: its bytes from the highest down, each without a leading zero.
QString numberText(const QByteArray& bytes) {
    // Example: the bytes 0A 00 01 00 are read from the last to the first as 0, 1, 0, A, giving
    // "&h010A".
    QString text = QStringLiteral("&h");
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        text += QString::number(uchar(bytes.at(i)), 16).toUpper();
    return text;
}

} // namespace

// Get builds and loads the box when none is loaded; raising and activating bring an open box to
// the front.
void showAboutBox() {
    frmAbout& box = frmAbout::Get();
    box.show();
    box.raise();
    box.activateWindow();
}

frmAbout& frmAbout::Get() {
    return LoadedWindow<frmAbout>::get([] { return new frmAbout; }, &frmAbout::Form_Load);
}

bool frmAbout::IsLoaded() {
    return LoadedWindow<frmAbout>::isLoaded();
}

void frmAbout::setProgramStarter(ProgramStarter start) {
    // An empty function puts startDetached back, so starter() never holds an empty function to
    // call.
    starter() = start ? std::move(start) : ProgramStarter(startDetached);
}

// Every size and position is given in twips and converted by twips and placeTwips.
frmAbout::frmAbout() : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint), background_(artwork::splashPanel()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowIcon(QIcon(artwork::programIcon()));
    setFixedSize(twips(6825), twips(3855));
    move(twips(2340), twips(1935));

    Image1 = new QLabel(this);
    Image1->setPixmap(artwork::programIcon());
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(Image1, 720, 450, 480, 480);

    lblTitle = addLabel(this, sansFont(18, true), kRed, Qt::AlignHCenter | Qt::AlignTop);
    lblTitle->setWordWrap(true);
    placeTwips(lblTitle, 1365, 345, 5085, 480);

    // The colour read at construction; Form_Load sets it again on both text labels.
    const quint32 color = state().MainColor;
    lblDescription = addLabel(this, sansFont(8.25), color, Qt::AlignHCenter | Qt::AlignTop);
    lblDescription->setWordWrap(true);
    placeTwips(lblDescription, 330, 945, 6165, 1005);

    lblDisclaimer = addLabel(this, sansFont(8.25), color, Qt::AlignHCenter | Qt::AlignTop);
    lblDisclaimer->setWordWrap(true);
    placeTwips(lblDisclaimer, 330, 1950, 6180, 885);

    Picture1 = addLogoPlate(this, 2505, 3015, 0, Image3);

    lblVersion = addLabel(this, sansFont(8.25, true), kBrown, Qt::AlignLeft | Qt::AlignTop);
    lblVersion->setWordWrap(true);
    placeTwips(lblVersion, 375, 3225, 2040, 225);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setFont(sansFont(8.25));
    cmdOK->setDefault(true);
    placeTwips(cmdOK, 4995, 3015, 1335, 345);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setFont(sansFont(8.25));
    placeTwips(cmdSysInfo, 5010, 3405, 1335, 330);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    // OK is the default button and takes focus first, so Enter closes the box.
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About %1").arg(program::title()));
    setTextColor(lblDescription, state().MainColor);
    setTextColor(lblDisclaimer, state().MainColor);
    lblVersion->setText(versionLine());
    lblTitle->setText(program::title().toUpper());

    lblDescription->setText(buildDescription());
    lblDisclaimer->setText(buildNotice());
}

void frmAbout::cmdOK_Click() {
    close();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::reject() {
    cmdOK_Click();
}

// A closed box is gone: the next About builds a new one, even before this one is deleted.
void frmAbout::closeEvent(QCloseEvent* event) {
    LoadedWindow<frmAbout>::forget(this);
    event->accept();
}

void frmAbout::paintEvent(QPaintEvent*) {
    // The splash panel is drawn unscaled from the top-left corner, under the child widgets.
    QPainter(this).drawPixmap(0, 0, background_);
}

void frmAbout::StartSysInfo() {
    using registry::HKEY_LOCAL_MACHINE;
    // Registry failures and errors thrown while starting all fall through to the one message
    // below; only a program that started returns early.
    try {
        QString path;
        // The MSINFO PATH value is used as it stands; the second key names a folder, which is used
        // only when MSINFO32.EXE exists in it.
        if (GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                        QStringLiteral("PATH"), path)) {
            // The first value is taken as it stands.
        } else if (GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                               QStringLiteral("MSINFO"), path) &&
                   fso().FileExists(path + QStringLiteral("/MSINFO32.EXE"))) {
            path = path + QStringLiteral("/MSINFO32.EXE");
        } else {
            // Thrown only to reach the shared message after the catch blocks.
            throw SkvError(err::FileNotFound, QStringLiteral("File not found"));
        }
        if (startProgram(path))
            return;
    } catch (const SkvError&) {
    } catch (const std::exception&) {
    }
    showStandardBox(QStringLiteral("System Information Is Unavailable At This Time"));
}

bool frmAbout::GetKeyValue(qint32 KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal) {
    using namespace registry;
    Key hKey;
    // A key that cannot be opened clears KeyVal and reports the value as missing; no handle needs
    // closing.
    if (RegOpenKeyEx(KeyRoot, KeyName, 0, kKeyAccess, hKey) != ERROR_SUCCESS) {
        KeyVal.clear();
        return false;
    }

    QByteArray tmpVal(kValueBuffer, '\0');
    quint32 KeyValSize = kValueBuffer;
    quint32 KeyValType = 0;
    if (RegQueryValueEx(hKey, SubKeyRef, KeyValType, tmpVal, KeyValSize) != ERROR_SUCCESS) {
        KeyVal.clear();
        RegCloseKey(hKey);
        return false;
    }

    // A value of zero bytes is an error rather than a missing value: the key is closed first, and
    // StartSysInfo catches the error and shows its message.
    if (KeyValSize == 0) {
        RegCloseKey(hKey);
        throw SkvError(err::InvalidCall, QStringLiteral("Invalid procedure call or argument"));
    }
    // Keeps only the bytes written and drops one trailing NUL, so a 6-byte value that ends in NUL
    // leaves 5 bytes of text.
    QByteArray bytes = tmpVal.left(KeyValSize);
    if (bytes.endsWith('\0'))
        bytes.chop(1);

    // Text is decoded with the local 8-bit code page and 32-bit numbers become "&h" text; any
    // other type still returns true with KeyVal unchanged.
    switch (KeyValType) {
    case REG_SZ:
        KeyVal = QString::fromLocal8Bit(bytes);
        break;
    case REG_DWORD:
        KeyVal = numberText(bytes);
        break;
    default:
        break;
    }
    RegCloseKey(hKey);
    return true;
}

} // namespace skv
