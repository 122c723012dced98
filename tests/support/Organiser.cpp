/*
 * Sets up the organiser's shared state over a temporary FS2000 tree. The constructor builds the
 * standard tree, points the shared state at it and at the default aircraft, and initialises the
 * categories. It then adds Warbirds with its Spitfire, and any empty categories. When the options
 * ask for it, it also attaches the scripted Ui and fills both columns. Because members are built
 * in declaration order, env resets the shared state before tree is made.
 */
#include "support/Organiser.h"

#include "app/Shared.h"
#include "app/Ui.h"
#include "organiser/CatFile.h"
#include "organiser/FolderCommands.h"
#include "organiser/MainForm.h"
#include "organiser/Organiser.h"
#include "organiser/TrashFrm.h"
#include "platform/Text.h"

#include <QDir>
#include <QDirIterator>

namespace skv::test {

Organiser::Organiser(const OrganiserOptions& options) {
    tree.makeStandard();
    state().FsPath = tree.fsPath();
    state().DefPlaneName = fixedText(QStringLiteral("Cessna Skylane 182S"), 50);
    state().DefPlanePath = tree.fsPath() + QStringLiteral("AIRCRAFT/") + options.defaultFolder;
    IniCat();
    addCategory(QStringLiteral("Warbirds"));
    // The Spitfire is written only after Warbirds exists, into its SKV02 folder.
    tree.addAircraft(QStringLiteral("SKV02/spitfire"), {{QStringLiteral("Supermarine Spitfire"), "spit"}});
    for (const QString& name : options.emptyCategories)
        addCategory(name);
    if (options.shown) {
        setUi(&ui);
        fill();
    }
}

Organiser::~Organiser() {
    // The Ui is detached first, so the shared state no longer points at `ui`, a member destroyed
    // right after this body.
    setUi(nullptr);
    UnloadTrashFrm();
    discardMainForm();
}

int Organiser::addCategory(const QString& name) const {
    return createCategory(name);
}

void Organiser::prepare(const QString& step) const {
    // section(' ', 1) keeps everything after the first space, so "dir A/B C" makes the folder "A/B
    // C". A step that matches no word, such as "", leaves the tree alone.
    const QString what = step.section(' ', 1);
    if (step.startsWith("dir"))
        tree.createDir(what);
    else if (step.startsWith("file"))
        tree.createFile(what, "notes");
    else if (step.startsWith("remove"))
        QDir(tree.path(what)).removeRecursively();
}

void Organiser::fill() {
    SetMainColor();
    for (int side : {kLeft, kRight}) {
        GetCatList(side);
        // A side without categories is left with no selected line.
        if (catLstCount(side) > 0)
            selectCatLine(side, 0);
    }
}

QStringList Organiser::snapshot() const {
    QStringList entries;
    QDirIterator it(tree.fsPath(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Paths are cut to their part below the FS2000 folder, so ".../FS2000/AIRCRAFT/c182"
        // becomes "AIRCRAFT/c182/". Hidden entries are included, and sorting makes the result
        // independent of the disk's listing order.
        entries.append(info.filePath().mid(tree.fsPath().size()) + (info.isDir() ? QStringLiteral("/") : QString()));
    }
    entries.sort();
    return entries;
}

} // namespace skv::test
