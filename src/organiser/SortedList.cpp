#include "SortedList.h"

#include "app/CutText.h"
#include "platform/SkvError.h"

#include <QAbstractListModel>
#include <QMouseEvent>
#include <QVarLengthArray>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

template <typename Units> bool appendWesternLetter(char16_t folded, Units& units) {
    for (const WesternLetter& western : kWesternLetters) {
        if (western.letter != folded)
            continue;
        for (const char32_t key : western.keys)
            if (key != 0)
                units.push_back(sortUnit(CharClass::Letter, key));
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

// Appends the line's sort key to the keys of other lines, or to an empty array.
template <typename Units> void appendSortUnits(const QString& text, Units& units) {
    for (const QChar c : text) {
        // ASCII, most of any title, needs no decomposition nor the tables of letter case.
        if (const char16_t ascii = c.unicode(); ascii < 0x80) {
            if (ascii >= u'A' && ascii <= u'Z')
                units.push_back(sortUnit(CharClass::Letter, letterKey(ascii + (u'a' - u'A'))));
            else if (ascii >= u'a' && ascii <= u'z')
                units.push_back(sortUnit(CharClass::Letter, letterKey(ascii)));
            else
                units.push_back(sortUnit(ascii >= u'0' && ascii <= u'9' ? CharClass::Digit : CharClass::Other, ascii));
            continue;
        }
        const char16_t base = baseFolded(c);
        if (!c.isLetter())
            units.push_back(sortUnit(c.isDigit() ? CharClass::Digit : CharClass::Other, base));
        else if (!appendWesternLetter(base, units))
            units.push_back(sortUnit(CharClass::Letter, letterKey(base)));
    }
}

SortUnits sortUnits(const QString& text) {
    SortUnits units;
    appendSortUnits(text, units);
    return units;
}

std::u32string_view unitsView(const SortUnits& units) {
    return {units.data(), size_t(units.size())};
}

bool unitsLess(std::u32string_view unitsA, const QString& a, std::u32string_view unitsB, const QString& b) {
    if (const int order = unitsA.compare(unitsB); order != 0)
        return order < 0;
    // Same letters: a stable order all the same.
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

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

// The lines of a list in list order: per line its text, its data and its tick, nothing more, since a
// list holds thousands. A line answers the roles a list box line answers.
class SortedLines : public QAbstractListModel {
public:
    struct Line {
        QString text;
        int data = 0;
        bool ticked = false;
    };
    using Lines = std::vector<Line>;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(lines_.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!holds(index))
            return {};
        const Line& line = lines_[index.row()];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return line.text;
        case Qt::UserRole:
            return line.data;
        case Qt::CheckStateRole:
            return tickBoxes_ ? QVariant(int(line.ticked ? Qt::Checked : Qt::Unchecked)) : QVariant();
        default:
            return {};
        }
    }

    // A tick box's click and Space come here.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!tickBoxes_ || role != Qt::CheckStateRole || !holds(index))
            return false;
        setTicked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | (tickBoxes_ ? Qt::ItemIsUserCheckable : Qt::NoItemFlags);
    }

    const Line& at(int row) const { return lines_[row]; }

    void clear() {
        beginResetModel();
        lines_ = {};
        endResetModel();
    }

    // Puts the lines, already in list order, before the line at row.
    void insert(int row, Lines::iterator first, Lines::iterator last) {
        beginInsertRows({}, row, row + int(last - first) - 1);
        lines_.insert(lines_.begin() + row, std::make_move_iterator(first), std::make_move_iterator(last));
        endInsertRows();
    }

    void setTickBoxes(bool shown) {
        if (shown == tickBoxes_)
            return;
        tickBoxes_ = shown;
        if (!lines_.empty())
            emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
    }

    void setTicked(int row, bool ticked) {
        if (lines_[row].ticked == ticked)
            return;
        lines_[row].ticked = ticked;
        emit dataChanged(index(row), index(row), {Qt::CheckStateRole});
    }

private:
    bool holds(const QModelIndex& index) const { return index.isValid() && index.row() < rowCount(); }

    Lines lines_;
    bool tickBoxes_ = false;
};

namespace {

// The new lines in list order, as if each had been added alone: of lines alike the later one first. Their
// keys are worked out once each, side by side in one array, and dropped once the lines are in order.
SortedLines::Lines inListOrder(QList<ListLine> lines) {
    const int count = int(lines.size());
    std::u32string units;
    units.reserve(std::accumulate(lines.cbegin(), lines.cend(), size_t(0),
                                  [](size_t sum, const ListLine& line) { return sum + size_t(line.text.size()); }));
    std::vector<size_t> starts;
    starts.reserve(count + 1);
    for (const ListLine& line : std::as_const(lines)) {
        starts.push_back(units.size());
        appendSortUnits(line.text, units);
    }
    starts.push_back(units.size());
    const auto key = [&](int line) {
        return std::u32string_view(units).substr(starts[line], starts[line + 1] - starts[line]);
    };

    std::vector<int> order(count);
    std::iota(order.rbegin(), order.rend(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return unitsLess(key(a), lines.at(a).text, key(b), lines.at(b).text); });

    SortedLines::Lines sorted;
    sorted.reserve(count);
    for (const int line : order)
        sorted.push_back({std::move(lines[line].text), lines[line].data});
    return sorted;
}

// Where a new line goes among the lines from `from` on: before the first that is not before it, so that
// of two lines alike the one added later stands first.
int insertionRow(const SortedLines& lines, const QString& text, int from) {
    int low = from;
    int high = lines.rowCount();
    if (low == high)
        return low;
    const SortUnits units = sortUnits(text);
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const QString& other = lines.at(middle).text;
        if (unitsLess(unitsView(sortUnits(other)), other, unitsView(units), text))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

bool listLess(const QString& a, const QString& b) {
    return unitsLess(unitsView(sortUnits(a)), a, unitsView(sortUnits(b)), b);
}

SortedList::SortedList(QAbstractItemView::SelectionMode mode, QWidget* parent)
    : QListView(parent), lines_(new SortedLines(this)) {
    setModel(lines_);
    setSelectionMode(mode);
    // Every line is one line of the same font: the list need not measure thousands of them. A line
    // wider than the list is cut by the delegate, which keeps its marks.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new CutLineDelegate(this));
    // Every change of the selection that the user makes is a click; the code's own changes are quiet.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!quiet_)
            emit lineClick();
    });
}

void SortedList::clearLines() {
    QuietScope quiet(quiet_);
    selectionModel()->clear();
    lines_->clear();
}

void SortedList::addLine(const QString& text, int data) {
    addLines({{text, data}});
}

void SortedList::addLines(QList<ListLine> lines) {
    QuietScope quiet(quiet_);
    SortedLines::Lines sorted = inListOrder(std::move(lines));
    // Where each new line goes among the old ones; the new lines that go to the same place go in together.
    std::vector<int> rows;
    rows.reserve(sorted.size());
    for (const SortedLines::Line& line : sorted)
        rows.push_back(insertionRow(*lines_, line.text, rows.empty() ? 0 : rows.back()));
    int added = 0;
    for (size_t first = 0; first < sorted.size();) {
        size_t last = first + 1;
        while (last < sorted.size() && rows[last] == rows[first])
            ++last;
        lines_->insert(rows[first] + added, sorted.begin() + first, sorted.begin() + last);
        added += int(last - first);
        first = last;
    }
}

int SortedList::count() const {
    return lines_->rowCount();
}

void SortedList::checkLine(int row) const {
    if (row < 0 || row >= count())
        throw SkvError(kInvalidArrayIndex, QStringLiteral("Invalid property array index"));
}

QString SortedList::lineText(int row) const {
    checkLine(row);
    return lines_->at(row).text;
}

int SortedList::lineData(int row) const {
    checkLine(row);
    return lines_->at(row).data;
}

bool SortedList::isLineSelected(int row) const {
    return selectionModel()->isSelected(lines_->index(row));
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
    const int current = currentIndex().row();
    if (current >= 0 && isLineSelected(current))
        return current;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int SortedList::selectedData() const {
    return lineData(listIndex());
}

void SortedList::selectLine(int row) {
    if (row < 0 || row >= count())
        throw SkvError(kInvalidPropertyValue, QStringLiteral("Invalid property value"));
    {
        QuietScope quiet(quiet_);
        selectionModel()->setCurrentIndex(lines_->index(row), QItemSelectionModel::ClearAndSelect);
    }
    emit lineClick();
}

void SortedList::setTickBoxes(bool shown) {
    lines_->setTickBoxes(shown);
}

bool SortedList::isTicked(int row) const {
    checkLine(row);
    return lines_->at(row).ticked;
}

void SortedList::setTicked(int row, bool ticked) {
    checkLine(row);
    lines_->setTicked(row, ticked);
}

QItemSelectionModel::SelectionFlags SortedList::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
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
        QListView::mousePressEvent(event);
    }
    if (indexAt(event->position().toPoint()).isValid())
        emit lineClick();
}

void SortedList::mouseReleaseEvent(QMouseEvent* event) {
    if (otherButton(event))
        return;
    QuietScope quiet(quiet_);
    QListView::mouseReleaseEvent(event);
}

void SortedList::mouseDoubleClickEvent(QMouseEvent* event) {
    if (otherButton(event))
        return;
    QListView::mouseDoubleClickEvent(event);
}

} // namespace skv
