#pragma once

#include "SortedList.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QToolButton;

namespace skv {

// The indices of the main window's command arrays.
namespace catCmd {
constexpr int Create = 0;
constexpr int Rename = 1;
constexpr int Delete = 2;
constexpr int SetFsActive = 3;
} // namespace catCmd

namespace trashBtn {
constexpr int Restore = 0;
constexpr int Send = 1;
} // namespace trashBtn

namespace prgCmd {
constexpr int Exit = 0;
constexpr int Help = 1;
constexpr int About = 2;
constexpr int Options = 3;
} // namespace prgCmd

// The program's main window: two columns of a category list and its aircraft, the commands between.
// Controls carry the names and indices of the window's control arrays; paired ones by side.
class MainForm : public QWidget {
    Q_OBJECT
public:
    MainForm();

    QWidget* MainPic = nullptr;
    std::array<QLabel*, 2> PrmLbl{};
    std::array<QLabel*, 4> LBLCat{};
    std::array<SortedList*, 2> CatLst{};
    std::array<QPushButton*, 4> CatCmd{};
    std::array<SortedList*, 2> PlanesLst{};
    std::array<QPushButton*, 2> TrfBtn{};
    std::array<QToolButton*, 2> TrashBtn{};
    std::array<QToolButton*, 4> PrgCmd{};

    // The handlers live beside the work they start:
    //   MainForm.cpp       the window, its lists' clicks, the program buttons, load and unload
    //   CatCommands.cpp    CatCmd_Click: create, rename, delete, set FS active
    //   Transfer.cpp       TrfBtn_Click: aircraft from one category to the other
    //   TrashCommands.cpp  TrashBtn_Click: to the trash and back
    //   PctForm.cpp        PlanesLst_DblClick: the picture viewer
    void CatLst_Click(int side);
    void PlanesLst_Click(int side);
    void PrgCmd_Click(int index);
    void CatCmd_Click(int index);
    void TrfBtn_Click(int side);
    void TrashBtn_Click(int index);
    void PlanesLst_DblClick(int side);
    void Form_Load();
    void Form_Unload();

    // The display colour on both caption labels and all four lists.
    void paintMainColor();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void arrangeTabOrder();
};

// The main window, loaded (hidden) on first touch.
MainForm& mainForm();
// Drops the loaded window without its unload handler, so the next touch loads a fresh one (tests).
void discardMainForm();

// The category number a category list's tag text holds (0 while empty).
int catTagNumber(int side);

// Refills a side's aircraft list from the category selected in its category list.
void ShowCat(int side);
// Reads a category folder (path ending in '/') into the side's rows and aircraft list.
void GetPlanesList(const QString& folder, int side);
// Transfer buttons: both off when both columns show one category, else on when their side lists aircraft.
void SetTrfBtns();

} // namespace skv
