#pragma once

#include "SortedList.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace skv {

// The aircraft trash dialog: the user ticks aircraft, and OK moves their folders into the trash or,
// when restoring, into the category selected in the main window. It hides itself with its answer in
// Tag ("DONE" or "CANCELED"); the trash command that loaded it reads the answer and unloads it.
class TrashFrm : public QDialog {
    Q_OBJECT
public:
    TrashFrm();

    QLabel* TrashTitle = nullptr;
    QLabel* TrashPrompt = nullptr;
    QWidget* VBar = nullptr;
    SortedList* TrashLst = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QString Tag;
    bool AllSelected = false;

    // Prompt, list text and divider in MainColor.
    void SetTrashColor();
    // Title line and prompt for the mode in TrashDeleting.
    void SetTrashForm();

    void Form_Load();
    void Command1_Click();
    void CancelButton_Click();
    void OKButton_Click();

    bool isTicked(int line) const;
    void setTicked(int line, bool ticked);

    // Esc and a close from the platform answer as Cancel does.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap background_;
};

// The trash dialog, loaded (hidden) on first touch: its load reads TrashDeleting.
TrashFrm& trashFrm();
bool trashFrmLoaded();
void UnloadTrashFrm();

} // namespace skv
