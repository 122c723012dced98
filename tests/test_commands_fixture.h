#pragma once

// The organiser as start-up leaves it, on a temporary FS2000 tree, for the command tests.

#include "app/Shared.h"
#include "organiser/CatFile.h"
#include "organiser/CatFolders.h"
#include "organiser/FolderCommands.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "platform/Text.h"
#include "support/FsTree.h"
#include "support/TestEnv.h"

#include <QDirIterator>
#include <QListWidget>
#include <QStringList>

namespace skv::test {

// The standard tree (AIRCRAFT holds FSFSCONV, the default c182, b737 and the three dc3 liveries) with
// the category file of a first start.
struct Organiser {
    TestEnv env;
    FsTree tree;

    Organiser() {
        tree.makeStandard();
        state().FsPath = tree.fsPath();
        state().DefPlaneName = fixedText(QStringLiteral("Cessna Skylane 182S"), 50);
        state().DefPlanePath = tree.fsPath() + QStringLiteral("AIRCRAFT/c182");
        IniCat();
    }

    // A category made as Create makes it: record, storage folder, label file.
    int addCategory(const QString& name) const { return createCategory(name); }

    // Changes the tree by one step: "dir PATH" makes a folder, "file PATH" a file, "remove PATH" deletes a
    // folder with its content; "" changes nothing.
    void prepare(const QString& step) const {
        const QString what = step.section(' ', 1);
        if (step.startsWith("dir"))
            tree.createDir(what);
        else if (step.startsWith("file"))
            tree.createFile(what, "notes");
        else if (step.startsWith("remove"))
            QDir(tree.path(what)).removeRecursively();
    }

    // What start-up does for the organiser: the colour, then each side's list and its first line.
    static void fill() {
        SetMainColor();
        for (int side : {kLeft, kRight}) {
            GetCatList(side);
            if (CatLstCount(side) > 0)
                SelectCatLine(side, 0);
        }
    }

    // Every file and folder below the FS2000 folder, folders ending in '/'.
    QStringList snapshot() const {
        QStringList entries;
        QDirIterator it(tree.fsPath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            entries.append(info.filePath().mid(tree.fsPath().size()) +
                           (info.isDir() ? QStringLiteral("/") : QString()));
        }
        entries.sort();
        return entries;
    }
};

inline QStringList lines(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// Selects the lines of the list whose text is among the given ones, and only those.
inline void selectLines(QListWidget* list, const QStringList& texts) {
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (texts.contains(list->item(i)->text()))
            list->item(i)->setSelected(true);
}

} // namespace skv::test
