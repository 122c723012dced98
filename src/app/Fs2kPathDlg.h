#pragma once

#include <QDialog>
#include <QPixmap>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace skv {

// The frameless start-up dialog that asks for the FS2000 folder. OK leaves the typed text in Tag and
// hides the dialog; it stays loaded, so the next question shows the text typed before.
class Fs2kPathDlg : public QDialog {
    Q_OBJECT
public:
    // The dialog, loaded by its first question.
    static Fs2kPathDlg& Get();

    QString Tag;
    QLabel* lblTitle = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Shape1 = nullptr;
    QLineEdit* PathTxt = nullptr;
    QPushButton* PathCmd = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // Escape and a close from the platform are Cancel.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Fs2kPathDlg();
    void Form_Load();
    void OKButton_Click();
    void CancelButton_Click();
    void PathCmd_Click();
    QString chooseFs2000Exe();

    QPixmap background_;
};

} // namespace skv
