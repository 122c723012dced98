#include "support/Lists.h"

#include <QListWidget>

namespace skv::test {

QStringList lines(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

int lineOf(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return i;
    return -1;
}

void selectLines(QListWidget* list, const QStringList& texts) {
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (texts.contains(list->item(i)->text()))
            list->item(i)->setSelected(true);
}

bool inOrder(const QStringList& actual, const QStringList& expected) {
    qsizetype at = 0;
    for (const QString& line : actual)
        if (at < expected.size() && line == expected[at])
            ++at;
    return at == expected.size();
}

} // namespace skv::test
