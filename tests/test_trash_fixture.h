#pragma once

// The organiser as start-up leaves it, for the trash tests, and helpers that drive the trash dialog.

#include "app/Shared.h"
#include "app/Ui.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "organiser/TrashFrm.h"
#include "platform/Text.h"
#include "support/FsTree.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"
#include "test_app_modal.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace skv::test {

// The standard FS2000 tree (c182 the default aircraft, b737, dc3 with three liveries, all in AIRCRAFT),
// the categories "FS Aircraft" (1, FS active) and "Warbirds" (2, SKV02 holding a Spitfire), both columns
// filled with their first category line, messages answered by a ScriptedUi.
class Organiser {
public:
    explicit Organiser(const QString& defaultFolder = QStringLiteral("c182")) {
        tree.makeStandard();
        state().FsPath = tree.fsPath();
        state().DefPlaneName = fixedText(QStringLiteral("Cessna Skylane 182S"), 50);
        state().DefPlanePath = tree.fsPath() + QStringLiteral("AIRCRAFT/") + defaultFolder;
        IniCat();
        const int warbirds = AddCat(QStringLiteral("Warbirds"));
        CreateCatFolder(warbirds);
        tree.createFile(QStringLiteral("SKV02/Warbirds.SKV"));
        tree.addAircraft(QStringLiteral("SKV02/spitfire"), {{QStringLiteral("Supermarine Spitfire"), "spit"}});
        setUi(&ui);
        fill();
    }
    ~Organiser() {
        setUi(nullptr);
        UnloadTrashFrm();
        discardMainForm();
    }

    // What Start does for the organiser: the colour, then each side's list and its first line.
    static void fill() {
        SetMainColor();
        for (int side : {kLeft, kRight}) {
            GetCatList(side);
            SelectCatLine(side, 0);
        }
    }

    TestEnv env;
    FsTree tree;
    ScriptedUi ui;
};

inline QStringList lineTexts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

inline int lineOf(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return i;
    return -1;
}

// Selects exactly the lines of these texts in an aircraft list, as a user's clicks would.
inline void selectPlanes(int side, const QStringList& texts) {
    SortedList* list = mainForm().PlanesLst[side];
    list->clearSelection();
    for (const QString& text : texts) {
        const int line = lineOf(list, text);
        QVERIFY2(line >= 0, qPrintable(text));
        list->item(line)->setSelected(true);
    }
    state().PlaneSide = side;
    state().LastSide = side;
}

// Ticks a line through the keyboard: the line becomes current, Space toggles its box.
inline void tickLine(TrashFrm* dialog, const QString& text) {
    const int line = lineOf(dialog->TrashLst, text);
    QVERIFY2(line >= 0, qPrintable(text));
    dialog->TrashLst->setCurrentRow(line);
    dialog->TrashLst->setFocus();
    QTest::keyClick(dialog->TrashLst, Qt::Key_Space);
}

// What a trash dialog showed when it opened, and its answer.
struct Seen {
    bool opened = false;
    QString title;
    QString prompt;
    QStringList lines;
    QList<int> data;
    QStringList rowTitles; // the titles of the rows the lines' item data name
};

// A step that notes the dialog, ticks the given lines and presses OK (or Cancel when `ok` is false).
inline ModalScript::Step answerTrash(Seen& seen, const QStringList& ticks, bool ok = true) {
    return [&seen, ticks, ok](QWidget* window) {
        auto* dialog = qobject_cast<TrashFrm*>(window);
        if (!dialog)
            return;
        seen.opened = true;
        seen.title = dialog->TrashTitle->text();
        seen.prompt = dialog->TrashPrompt->text();
        seen.lines = lineTexts(dialog->TrashLst);
        const SharedState& s = state();
        const QVector<PlaneRec>& rows = s.TrashDeleting ? s.PlanesTable[s.PlaneSide] : s.TrashTable;
        for (int i = 0; i < dialog->TrashLst->count(); ++i) {
            seen.data.append(dialog->TrashLst->lineData(i));
            seen.rowTitles.append(rtrim(rows.value(seen.data.last()).Title));
        }
        for (const QString& text : ticks)
            tickLine(dialog, text);
        QTest::mouseClick(ok ? dialog->OKButton : dialog->CancelButton, Qt::LeftButton);
    };
}

} // namespace skv::test
