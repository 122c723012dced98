#pragma once

#include "app/WindowUi.h"

#include <QString>
#include <QStringList>

// Skyvault's own commands driven in this process, the way a user drives them.
namespace bench {

// The real splash and pointer; every message answered with its first choice (Ok, Yes) and counted.
class BenchUi : public skv::WindowUi {
public:
    int ShowMsg(const QString& title, const QString& prompt, int icon, int buttons) override;
    int messages = 0;
    QString lastPrompt;
};

// Points the program's folder and settings at `work` and stores the FS2000 folder `fsRoot` (no final '/').
void useFolders(const QString& work, const QString& fsRoot);

// An FS2000 tree started on by Start, with the categories "Bench A" (SKV02) and "Bench B" (SKV03)
// besides "FS Aircraft"; the category lines are, in order: FS Aircraft, Bench A, Bench B.
class Organiser {
public:
    explicit Organiser(const QString& work);

    QString root() const { return root_; }
    QString storage(int category) const;
    QString aircraftFolder() const { return root_ + "/Aircraft"; }

    // Shows the category lines in the columns; the click handlers run.
    void show(int leftLine, int rightLine);
    // Selects every aircraft line of the side, as a user's click and shift-click would.
    void selectAllPlanes(int side);

private:
    QString root_;
};

// The trash dialog, when it opens next: every line ticked, then OK.
void answerTrashDialogWithAll();

} // namespace bench
