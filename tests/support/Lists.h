#pragma once

#include <QRect>
#include <QStringList>

namespace skv {
class SortedList;
}

namespace skv::test {

// The texts of a list's lines, top to bottom.
QStringList lines(const SortedList* list);
// The line showing the text, -1 when none does.
int lineOf(const SortedList* list, const QString& text);
// The first line whose text holds the part, in any letter case; -1 when none does.
int lineContaining(const SortedList* list, const QString& part);
// Selects the lines of the list whose text is among the given ones, and only those.
void selectLines(SortedList* list, const QStringList& texts);
// Adds the line to the list's selection, as a click with Control on an unselected line does.
void addToSelection(SortedList* list, int line);
// Makes the line the list's current one, as setting the current line from code does.
void makeCurrent(SortedList* list, int line);
// Where the line stands in the list's viewport.
QRect lineRect(const SortedList* list, int line);
// True when `expected` appears in `actual` in order, other lines between them allowed.
bool inOrder(const QStringList& actual, const QStringList& expected);

} // namespace skv::test
