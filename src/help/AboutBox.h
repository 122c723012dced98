#pragma once

#include <QDialog>
#include <QPixmap>

#include <functional>

class QLabel;
class QPushButton;

namespace skv {

// The about box: borderless, the splash's texts in the user's colour, OK and System Info....
class frmAbout : public QDialog {
    Q_OBJECT
public:
    // The box; touching a box that is not loaded loads it.
    static frmAbout& Get();
    static bool IsLoaded();

    // Starts the system-information program named in the registry, or says that it cannot.
    static void StartSysInfo();
    // Reads one registry value as text into KeyVal (which comes in empty); false when it is missing.
    static bool GetKeyValue(qint32 KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

    // Starts a program without waiting for it; true when it started. Tests put their own in its place;
    // an empty one puts the real one back.
    using ProgramStarter = std::function<bool(const QString& program)>;
    static void setProgramStarter(ProgramStarter starter);

    QLabel* Image1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* lblVersion = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    // Escape presses OK.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmAbout();
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    QPixmap background_;
};

} // namespace skv
