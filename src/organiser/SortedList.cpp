#include "SortedList.h"

#include "platform/SkvError.h"

#include <QMouseEvent>
#include <QVarLengthArray>

#include <algorithm>
#include <string>
#include <string_view>

namespace skv {
namespace {

constexpr int kInvalidPropertyValue = 380;
constexpr int kInvalidArrayIndex = 381;

// Blanks and punctuation, then digits, then letters.
enum class CharClass { Other, Digit, Letter };

// One step of the order: a character, or one of the two letters that Æ, Œ or ß stand for, its class in
// the high bits so that a line compares as a plain run of numbers.
using SortUnit = char32_t;
using SortUnits = QVarLengthArray<SortUnit, 96>;

constexpr SortUnit sortUnit(CharClass kind, char32_t key) {
    return SortUnit(kind) << 24 | key;
}

// Keys are doubled so that a letter can stand between two others.
constexpr char32_t letterKey(char16_t base) {
    return char32_t(base) * 2;
}

// Western letters without a decomposition, as Windows sorts them: Æ as AE, Œ as OE and ß as ss, Ø with
// O, Ð with D, ƒ with F, Þ after T. The micro sign stays the Greek mu it decomposes to, after the Latin
// letters.
struct WesternLetter {
    char16_t letter;  // case-folded
    char32_t keys[2]; // 0: no second letter
};
constexpr WesternLetter kWesternLetters[] = {
    {u'æ', {letterKey(u'a'), letterKey(u'e')}},
    {u'œ', {letterKey(u'o'), letterKey(u'e')}},
    {u'ß', {letterKey(u's'), letterKey(u's')}},
    {u'ø', {letterKey(u'o'), 0}},
    {u'ð', {letterKey(u'd'), 0}},
    {u'ƒ', {letterKey(u'f'), 0}},
    {u'þ', {letterKey(u't') + 1, 0}},
};

bool appendWesternLetter(char16_t folded, SortUnits& units) {
    for (const WesternLetter& western : kWesternLetters) {
        if (western.letter != folded)
            continue;
        for (const char32_t key : western.keys)
            if (key != 0)
                units.append(sortUnit(CharClass::Letter, key));
        return true;
    }
    return false;
}

// A character compares by its base character, ignoring case and accents.
char16_t baseFolded(QChar c) {
    const QString decomposed = c.decomposition();
    const QChar base = decomposed.isEmpty() ? c : decomposed.at(0);
    return base.toCaseFolded().unicode();
}

SortUnits sortUnits(const QString& text) {
    SortUnits units;
    for (const QChar c : text) {
        // ASCII, most of any title, needs no decomposition.
        if (c.unicode() < 0x80) {
            const char16_t lower = c.toLower().unicode();
            if (c.isLetter())
                units.append(sortUnit(CharClass::Letter, letterKey(lower)));
            else
                units.append(sortUnit(c.isDigit() ? CharClass::Digit : CharClass::Other, lower));
            continue;
        }
        const char16_t base = baseFolded(c);
        if (!c.isLetter())
            units.append(sortUnit(c.isDigit() ? CharClass::Digit : CharClass::Other, base));
        else if (!appendWesternLetter(base, units))
            units.append(sortUnit(CharClass::Letter, letterKey(base)));
    }
    return units;
}

bool unitsLess(std::u32string_view unitsA, const QString& a, std::u32string_view unitsB, const QString& b) {
    if (const int order = unitsA.compare(unitsB); order != 0)
        return order < 0;
    // Same letters: a stable order all the same.
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// A line keeps its sort key: a list of thousands of lines compares each line many times while it fills.
class SortedItem : public QListWidgetItem {
public:
    // The item type tells a line of this list from any other without a cast that searches the classes.
    static constexpr int kType = QListWidgetItem::UserType;

    explicit SortedItem(const QString& text) : QListWidgetItem(text, nullptr, kType) { keep(text); }

    void setData(int role, const QVariant& value) override {
        QListWidgetItem::setData(role, value);
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            keep(text());
    }

    bool operator<(const QListWidgetItem& other) const override {
        if (other.type() == kType) {
            const auto& sorted = static_cast<const SortedItem&>(other);
            return unitsLess(units_, text_, sorted.units_, sorted.text_);
        }
        return listLess(text(), other.text());
    }

private:
    void keep(const QString& text) {
        const SortUnits units = sortUnits(text);
        text_ = text;
        units_.assign(units.begin(), units.end());
    }

    QString text_;
    std::u32string units_; // sized to the line: thousands of lines are kept
};

// The list box answers the left button only: the others neither select a line nor click.
bool otherButton(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        return false;
    event->accept();
    return true;
}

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
    const SortUnits unitsA = sortUnits(a);
    const SortUnits unitsB = sortUnits(b);
    return unitsLess({unitsA.data(), size_t(unitsA.size())}, a, {unitsB.data(), size_t(unitsB.size())}, b);
}

SortedList::SortedList(QAbstractItemView::SelectionMode mode, QWidget* parent) : QListWidget(parent) {
    setSelectionMode(mode);
    setSortingEnabled(true);
    // Every line is one line of the same font: the list need not measure thousands of them. A line
    // wider than the list is cut at its edge, not shortened with dots.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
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

bool SortedList::isLineSelected(int row) const {
    return selectionModel()->isSelected(model()->index(row, 0));
}

QList<int> SortedList::selectedLines() const {
    QList<int> lines;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            lines.append(row);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

int SortedList::listIndex() const {
    const int current = currentRow();
    if (current >= 0 && isLineSelected(current))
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

void SortedList::mousePressEvent(QMouseEvent* event) {
    if (otherButton(event))
        return;
    // A press on a line is one click, whether or not it changes the selection; what the release
    // completes belongs to that same click.
    {
        QuietScope quiet(quiet_);
        QListWidget::mousePressEvent(event);
    }
    if (itemAt(event->position().toPoint()))
        emit lineClick();
}

void SortedList::mouseReleaseEvent(QMouseEvent* event) {
    if (otherButton(event))
        return;
    QuietScope quiet(quiet_);
    QListWidget::mouseReleaseEvent(event);
}

void SortedList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (otherButton(event))
        return;
    QListWidget::mouseDoubleClickEvent(event);
}

} // namespace skv
