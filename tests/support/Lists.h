#pragma once

#include <QStringList>

class QListWidget;

namespace skv::test {

// The texts of a list's lines, top to bottom.
QStringList lines(const QListWidget* list);
// The line showing the text, -1 when none does.
int lineOf(const QListWidget* list, const QString& text);
// Selects the lines of the list whose text is among the given ones, and only those.
void selectLines(QListWidget* list, const QStringList& texts);
// True when `expected` appears in `actual` in order, other lines between them allowed.
bool inOrder(const QStringList& actual, const QStringList& expected);

} // namespace skv::test
