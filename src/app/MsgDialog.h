#pragma once

#include <QDialog>
#include <QPixmap>

#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace skv {

// The program's own message box: frameless, its title in a line of its own, the prompt in MainColor
// and an icon that jumps between two places.
class MsgDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the box modal with a msgIcon and a msgButtons set and returns the pressed button's msgAnswer.
    static int ShowMsg(const QString& title, const QString& prompt, int icon, int buttons);

    QString Tag;
    QLabel* lblTitle = nullptr;
    QLabel* lblPrompt = nullptr;
    std::array<QLabel*, 2> IconPct{}; // 1 the upper place, 0 the lower one
    std::array<QPushButton*, 3> DlgBtn{};
    std::array<QPixmap, 4> IconBase;
    QTimer* Timer1 = nullptr;

    // A close from the platform gives the set's cancelling answer.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MsgDialog();
    void Form_Load();
    void setButtons(int buttons);
    void fitPrompt();
    static void setAnswer(QPushButton* button, const QString& caption, int answer);
    void DlgBtn_Click(int index);
    void Timer1_Timer();

    QPixmap background_;
    QPushButton* cancelButton_ = nullptr;
    int closeAnswer_ = 0;
};

} // namespace skv
