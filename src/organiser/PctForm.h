#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace skv {

// The picture viewer: the pictures of one aircraft folder, one at a time, stretched to the window.
class PctForm : public QWidget {
    Q_OBJECT
public:
    PctForm();

    std::array<QPushButton*, 2> ImgCmd{}; // 0 next, 1 previous
    QPushButton* ExitBtn = nullptr;
    QList<QLabel*> Img;       // element 0 exists from the start, more are added per picture
    QLabel* Image2 = nullptr; // the placeholder, always hidden
    int PctIdx = 0;

    // A further element of Img, with element 0's place and settings, hidden.
    QLabel* addImg();

    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void ImgCmd_Click(int index);
    void ExitBtn_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool activated_ = false;
};

// The viewer while it is loaded, else null.
PctForm* loadedPctForm();
// Unloads the picture viewer when it is loaded.
void UnloadPctForm();

// A picture file of an aircraft folder: its name holds ".GIF", ".BMP" or ".JPG" in any letter case.
bool isPictureName(const QString& name);

} // namespace skv
