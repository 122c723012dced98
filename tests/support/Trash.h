#pragma once

// Helpers that drive the trash dialog and the aircraft lists it works on.

#include "support/Modal.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace skv {
class TrashFrm;
}

namespace skv::test {

// Selects exactly the lines of these texts in an aircraft list, as a user's clicks would.
void selectPlanes(int side, const QStringList& texts);

// Ticks a line through the keyboard: the line becomes current, Space toggles its box.
void tickLine(TrashFrm* dialog, const QString& text);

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
ModalScript::Step answerTrash(Seen& seen, const QStringList& ticks, bool ok = true);

// Presses the main window's trash button of that side (0 restores, 1 sends), ticks the lines and presses OK.
void pressTrash(int index, const QStringList& ticks);

} // namespace skv::test
