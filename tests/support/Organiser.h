#pragma once

// The organiser as start-up leaves it, on a temporary FS2000 tree.

#include "support/FsTree.h"
#include "support/ScriptedUi.h"
#include "support/TestEnv.h"

#include <QString>
#include <QStringList>

namespace skv::test {

struct OrganiserOptions {
    // Categories with empty storage folders, made after Warbirds.
    QStringList emptyCategories = {};
    // Messages answered by `ui`, each column filled and showing its first category line.
    bool shown = true;
    // The default aircraft's folder in AIRCRAFT.
    QString defaultFolder = QStringLiteral("c182");
};

// The standard tree (AIRCRAFT holds FSFSCONV, the default c182, b737 and the three dc3 liveries) with the
// categories "FS Aircraft" (1, FS active) and "Warbirds" (2, SKV02 holding a Spitfire), each made as
// Create makes it.
class Organiser {
public:
    explicit Organiser(const OrganiserOptions& options = {});
    ~Organiser();
    Organiser(const Organiser&) = delete;
    Organiser& operator=(const Organiser&) = delete;

    // A category made as Create makes it: record, storage folder, label file.
    int addCategory(const QString& name) const;

    // Changes the tree by one step: "dir PATH" makes a folder, "file PATH" a file, "remove PATH" deletes a
    // folder with its content; "" changes nothing.
    void prepare(const QString& step) const;

    // What start-up does for the organiser: the colour, then each side's list and its first line.
    static void fill();

    // Every file and folder below the FS2000 folder, folders ending in '/'.
    QStringList snapshot() const;

    TestEnv env;
    FsTree tree;
    ScriptedUi ui;
};

} // namespace skv::test
