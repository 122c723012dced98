#include "SortedList.h"

#include "platform/SkvError.h"

#include <QMouseEvent>

#include <algorithm>

namespace skv {
namespace {

constexpr int kInvalidPropertyValue = 380;
constexpr int kInvalidArrayIndex = 381;

// Blanks and punctuation, then digits, then letters.
int charClass(QChar c) {
    if (c.isLetter())
        return 2;
    return c.isDigit() ? 1 : 0;
}

// A letter compares by its base letter, ignoring case and accents.
char32_t sortKey(QChar c) {
    const QString decomposed = c.decomposition();
    const QChar base = decomposed.isEmpty() ? c : decomposed.at(0);
    return base.toCaseFolded().unicode();
}

class SortedItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& other) const override { return listLess(text(), other.text()); }
};

class QuietScope {
public:
    explicit QuietScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~QuietScope() { flag_ = old_; }

private:
    bool& flag_;
    bool old_;
};

} // namespace

bool listLess(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int classA = charClass(a[i]);
        const int classB = charClass(b[i]);
        if (classA != classB)
            return classA < classB;
        const char32_t keyA = sortKey(a[i]);
        const char32_t keyB = sortKey(b[i]);
        if (keyA != keyB)
            return keyA < keyB;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    // Same letters: a stable order all the same.
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

SortedList::SortedList(QAbstractItemView::SelectionMode mode, QWidget* parent) : QListWidget(parent) {
    setSelectionMode(mode);
    setSortingEnabled(true);
    // Every change of the selection that the user makes is a click; the code's own changes are quiet.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!quiet_)
            emit lineClick();
    });
}

void SortedList::clearLines() {
    QuietScope quiet(quiet_);
    clear();
}

void SortedList::addLine(const QString& text, int data) {
    QuietScope quiet(quiet_);
    auto* item = new SortedItem(text);
    item->setData(Qt::UserRole, data);
    addItem(item);
}

int SortedList::lineData(int row) const {
    const QListWidgetItem* line = item(row);
    if (!line)
        throw SkvError(kInvalidArrayIndex, QStringLiteral("Invalid property array index"));
    return line->data(Qt::UserRole).toInt();
}

int SortedList::listIndex() const {
    const int current = currentRow();
    if (current >= 0 && item(current)->isSelected())
        return current;
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

int SortedList::selectedData() const {
    return lineData(listIndex());
}

void SortedList::selectLine(int row) {
    if (row < 0 || row >= count())
        throw SkvError(kInvalidPropertyValue, QStringLiteral("Invalid property value"));
    {
        QuietScope quiet(quiet_);
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    emit lineClick();
}

QItemSelectionModel::SelectionFlags SortedList::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (selectionMode() != QAbstractItemView::SingleSelection)
        return command;
    // A click below the last line, a control-click or control-space on the selected line would leave
    // the list without one; the commands rely on it.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return selectionModel()->isSelected(index) ? QItemSelectionModel::NoUpdate
                                                   : QItemSelectionModel::ClearAndSelect;
    return command;
}

// A press on a line is one click, whether or not it changes the selection; what the release completes
// belongs to that same click.
void SortedList::mousePressEvent(QMouseEvent* event) {
    {
        QuietScope quiet(quiet_);
        QListWidget::mousePressEvent(event);
    }
    if (itemAt(event->position().toPoint()))
        emit lineClick();
}

void SortedList::mouseReleaseEvent(QMouseEvent* event) {
    QuietScope quiet(quiet_);
    QListWidget::mouseReleaseEvent(event);
}

} // namespace skv
