#pragma once

// The organiser's tree made ready for the FS active swap and its journal, with a folder beside the FS2000
// folder that nothing may touch; names as the disk holds them, any byte.

#include "support/Organiser.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace skv::test {

// FS Aircraft (1, FS active), Warbirds (2, SKV02 with a spitfire), Jets (3, SKV03 empty), the default
// aircraft's folder under the given name of bytes; beside the FS2000 folder, "outside" with a glider.
class SwapTree : public Organiser {
public:
    explicit SwapTree(const QByteArray& plane = "c182");
    // Names of any byte are removed byte for byte: the temporary folder could not remove them.
    ~SwapTree();

    // Every entry of the temporary folder, the FS2000 folder and its neighbour alike, folders ending in '/'.
    QStringList everything() const;
    // The names in a folder below the FS2000 folder, sorted.
    QStringList entries(const QString& folder) const;
};

// Where a swap can be cut off, by a crash or a power cut: once its journal is written (0 moves made) and after
// each of its five moves. From the fourth move on AIRCRAFT holds the new category, so the next start completes
// the swap; before that it puts every folder back.
struct SwapCut {
    int made = 0;
    bool completed = false;
    QString told; // the next start's message; %1 the category made FS active, %2 the one that was

    QString toldOf(const QString& madeActive, const QString& wasActive) const;
};
const QList<SwapCut>& swapCuts();

// Whether anything at all stands at the path, a link to nothing included.
bool entryThere(const QString& path);
// A regular file's bytes; anything else is never opened (a FIFO would wait) and reads as "not a file".
QByteArray regularFileBytes(const QString& path);

} // namespace skv::test
