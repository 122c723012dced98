#pragma once

#include <QDialog>
#include <QPixmap>

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace skv {

// The options dialog: the display colour, the restore of the FS AIRCRAFT folder and the emptying of
// the aircraft trash, each on a panel of its own. It exists only while it is shown.
class OptFrm : public QDialog {
    Q_OBJECT
public:
    OptFrm();

    // The colour buttons' back colours, Windows colour values.
    static constexpr std::array<quint32, 8> kColors{0xFFFFFF, 0xE0E0E0, 0x0000FF, 0x0080FF,
                                                    0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF00FF};

    std::array<QRadioButton*, 3> OptOpt{};
    std::array<QWidget*, 3> Picture1{};
    QLabel* FColorlbl = nullptr;
    std::array<QPushButton*, 8> ColCmd{};
    std::array<QPushButton*, 2> AFBtn{};
    std::array<QLabel*, 3> AFlbl{};
    QFrame* Line1 = nullptr;
    QLabel* Trashlbl = nullptr;
    QPushButton* EmptyCmd = nullptr;
    QLabel* lblWarning = nullptr;
    QLabel* Pic = nullptr;
    QPushButton* CancelButton = nullptr;
    QTimer* Timer1 = nullptr;

    // The labels and the dividing line take MainColor.
    void SetOptColor();
    // The colour button that carries the selection mark, -1 when none does.
    int markedColor() const;
    // The warning's current text colour.
    quint32 warningColor() const { return warningColor_; }

    void Form_Load();
    void OptOpt_Click(int index);
    void ColCmd_Click(int index);
    void AFBtn_Click(int index);
    void EmptyCmd_Click();
    void CancelButton_Click();
    void Timer1_Timer();

    // Escape and a close from the platform are Close.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPanels();
    void buildColourPanel();
    void buildRestorePanel();
    void buildTrashPanel();
    void setWarningColor(quint32 color);

    QPixmap background_;
    quint32 warningColor_ = 0xFFFF00;
};

// Shows the options dialog, modal; returns once it is closed.
void showOptions();

} // namespace skv
