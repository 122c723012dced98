#include "CatDialog.h"

#include "CatFile.h"
#include "CatFolders.h"
#include "app/Artwork.h"
#include "app/Controls.h"
#include "app/Look.h"
#include "app/Shared.h"
#include "app/Ui.h"
#include "platform/Ansi.h"
#include "platform/ProgramInfo.h"
#include "platform/Text.h"

#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <memory>

namespace skv {
namespace {

const QString kCanceled = QStringLiteral("CANCELED");

// The longest file name, in bytes, that the usual file systems take.
constexpr int kLongestFileName = 255;

// The characters of the name that SKV.DAT's Windows-1252 text cannot hold (they would be stored as
// '?'), each once, between blanks.
QString unstorableChars(const QString& name) {
    QStringList found;
    for (const char32_t code : name.toUcs4()) {
        const QString c = QString::fromUcs4(&code, 1);
        if (ansi::decode(ansi::encode(c)) != c && !found.contains(c))
            found.append(c);
    }
    return found.join(QLatin1Char(' '));
}

// Why the name cannot be taken, as the warning's prompt; empty when it can.
QString nameRefusal(const QString& name, bool creating) {
    // Its lines are broken by carriage returns alone.
    if (name.isEmpty())
        return QStringLiteral("You must enter a categroy name before clicking OK.\r\r\r"
                              "Click the Cancel button if you don't want to create a new categroy.");
    // The name also names the category's label file: it must stay a plain file name.
    if (!isPlainCatName(name))
        return QStringLiteral("\r\nA category name can't hold any of these characters:\r\n"
                              "\\ / : * ? \" < > |\r\n"
                              "nor any control character.\r\n"
                              "\r\n"
                              "Please enter the name without them.");
    // The category file would keep '?' for these, and the name would no longer be the one typed.
    const QString unstorable = unstorableChars(name);
    if (!unstorable.isEmpty())
        return QStringLiteral("\r\nA category name can't hold these characters:\r\n"
                              "%1\r\n"
                              "\r\n"
                              "Please use Western European letters and signs.")
            .arg(unstorable);
    // Nor may a new name be longer than the file system takes a file name (the label file adds ".SKV");
    // a renamed category's label file takes the name cut to its 30 stored characters.
    if (creating && QFile::encodeName(name + kLabelExtension).size() > kLongestFileName)
        return QStringLiteral("\r\nThis category name is too long to name its label file.\r\n"
                              "\r\n"
                              "Please enter a shorter name.");
    return QString();
}

} // namespace

CatDialog::CatDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      background_(artwork::catBackground({twips(7155), twips(2595)})) {
    setWindowTitle(program::title());
    setFixedSize(twips(7155), twips(2595));

    const QFont bold = sansFont(8.25, true);
    lblTitle = addLabel(this, bold, kRed, Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(lblTitle, 375, 345, 6375, 270);
    DlgPrompt = addLabel(this, bold, state().MainColor, Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(DlgPrompt, 360, 630, 6405, 465);

    Shape1 = new QFrame(this);
    Shape1->setAutoFillBackground(true);
    placeTwips(Shape1, 870, 1155, 5505, 465);

    CatTxt = new QLineEdit(this);
    CatTxt->setFont(bold);
    CatTxt->setFrame(false);
    placeTwips(CatTxt, 1065, 1275, 5145, 285);

    OKButton = addButton(this, QStringLiteral("Ok"));
    OKButton->setDefault(true);
    placeTwips(OKButton, 4140, 2055, 1320, 375);
    CancelButton = addButton(this, QStringLiteral("Cancel"));
    placeTwips(CancelButton, 5520, 2055, 1320, 375);

    setTabOrder(CatTxt, OKButton);
    setTabOrder(OKButton, CancelButton);
    connect(OKButton, &QPushButton::clicked, this, &CatDialog::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &CatDialog::CancelButton_Click);

    centreOnScreen(this);
}

void CatDialog::Form_Load() {
    const QColor color = winColor(state().MainColor);
    setTextColor(DlgPrompt, state().MainColor);
    QPalette band = Shape1->palette();
    band.setColor(QPalette::Window, color);
    Shape1->setPalette(band);
    QPalette text = CatTxt->palette();
    text.setColor(QPalette::Base, color);
    text.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
    CatTxt->setPalette(text);
}

void CatDialog::OKButton_Click() {
    const QString refusal = nameRefusal(CatTxt->text(), creating);
    if (!refusal.isEmpty()) {
        ShowMsg(program::title() + QStringLiteral(" - Carefull"), refusal, msgIcon::Warning, msgButtons::Ok);
        return;
    }
    hide();
}

void CatDialog::CancelButton_Click() {
    Tag = kCanceled;
    hide();
}

void CatDialog::reject() {
    CancelButton_Click();
}

void CatDialog::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, background_);
}

void CatDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!pressFocusedButton(this))
            OKButton->click();
        return;
    case Qt::Key_Escape:
        // No button answers Escape.
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CatDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CatTxt->setFocus();
}

void CatDialog::setQuestion(bool Creating) {
    creating = Creating;
    if (Creating) {
        lblTitle->setText(program::title() + QStringLiteral(" - Creating category..."));
        DlgPrompt->setText(QStringLiteral("\r\nEnter the name of the new category:"));
    } else {
        lblTitle->setText(program::title() + QStringLiteral(" - Renaming category..."));
        DlgPrompt->setText(QStringLiteral("\r\nEnter the new name of the category:"));
    }
}

QString AskCatName(bool Creating, const QString& OldName) {
    const std::unique_ptr<CatDialog> dialog(new CatDialog);
    dialog->Form_Load();
    dialog->setQuestion(Creating);
    if (!Creating)
        dialog->CatTxt->setText(OldName);
    dialog->exec();
    return dialog->Tag == kCanceled ? kCanceled : dialog->CatTxt->text();
}

} // namespace skv
