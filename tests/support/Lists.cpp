/*
 * Test helpers that read and drive a SortedList by the texts of its lines and by its model's rows
 * in column 0. Every lookup by text goes through lines(), so it sees the list top to bottom as
 * drawn. The selection and the current line are set through the selection model and
 * setCurrentIndex, as program code would set them.
 */
#include "support/Lists.h"

#include "organiser/SortedList.h"

namespace skv::test {

QStringList lines(const SortedList* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->lineText(i));
    return out;
}

int lineOf(const SortedList* list, const QString& text) {
    // indexOf returns the first exact match, so when two lines show the same text the upper one is
    // returned.
    return int(lines(list).indexOf(text));
}

int lineContaining(const SortedList* list, const QString& part) {
    const QStringList texts = lines(list);
    for (int i = 0; i < texts.size(); ++i)
        if (texts[i].contains(part, Qt::CaseInsensitive))
            return i;
    return -1;
}

void selectLines(SortedList* list, const QStringList& texts) {
    // Clearing first leaves exactly the named lines selected; a text shown on two lines selects
    // both.
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (texts.contains(list->lineText(i)))
            addToSelection(list, i);
}

void addToSelection(SortedList* list, int line) {
    list->selectionModel()->select(list->model()->index(line, 0), QItemSelectionModel::Select);
}

void makeCurrent(SortedList* list, int line) {
    list->setCurrentIndex(list->model()->index(line, 0));
}

QRect lineRect(const SortedList* list, int line) {
    return list->visualRect(list->model()->index(line, 0));
}

bool inOrder(const QStringList& actual, const QStringList& expected) {
    qsizetype at = 0;
    for (const QString& line : actual)
        if (at < expected.size() && line == expected[at])
            ++at;
    return at == expected.size();
}

} // namespace skv::test
