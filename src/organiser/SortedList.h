#pragma once

#include <QList>
#include <QListView>

#include <functional>

namespace skv {

// The order of list lines: letter case and accents ignored, blanks and punctuation before digits,
// digits before letters (so "|> ..." lines stand first); Æ, Œ and ß count as the two letters they join.
bool listLess(const QString& a, const QString& b);

// A line to add to a list: its text and the integer the window keeps with it.
struct ListLine {
    QString text;
    int data = 0;
};

class SortedLines;
struct NewLines;

// A list box of the program's windows: lines kept sorted by listLess, an integer item data per line,
// and a click that also runs when a line is selected from code, before the selecting call returns.
// Of two lines with the same text, the one added later stands first.
class SortedList : public QListView {
    Q_OBJECT
public:
    explicit SortedList(QAbstractItemView::SelectionMode mode, QWidget* parent = nullptr);

    // Clearing and adding raise no click.
    void clearLines();
    void addLine(const QString& text, int data);
    // Adds the lines of a whole fill at once: one sort and one insertion instead of one for each line.
    // The list comes out as if each line had been added alone, in the given order.
    void addLines(QList<ListLine> lines);
    // A list whose lines keep no text: the text of a line is worked out from its item data whenever the
    // list needs it, so that a list of thousands of aircraft holds no second copy of what its rows hold.
    // Setting it clears the list; such a list takes its lines through addDataLines only, and the function
    // must give a line the same text for as long as the line stands.
    using LineText = std::function<QString(int data)>;
    void setLineText(LineText text);
    // Adds lines of the given item data at once, as addLines does.
    void addDataLines(const QList<int>& data);
    int count() const;
    QString lineText(int row) const;
    int lineData(int row) const;
    // Whether the line is selected, without the item's own search for its row.
    bool isLineSelected(int row) const;
    // The selected lines' positions in list order, read from the selection at once: asking each of
    // thousands of lines would cost the square of their count.
    QList<int> selectedLines() const;
    // The selected line's position (the current one when several are selected), -1 when none.
    int listIndex() const;
    // The item data of the line at listIndex(); fails when no line is selected.
    int selectedData() const;
    // Makes the line the only selected one and raises one click.
    void selectLine(int row);

    // A tick box before each line, ticked by a click on it or by Space on the current line. Lines start
    // unticked; a tick leaves the line where it is.
    void setTickBoxes(bool shown);
    bool isTicked(int row) const;
    void setTicked(int row, bool ticked);

    // Free text the window keeps with the list.
    QString Tag;

signals:
    void lineClick();

protected:
    // A list of one selected line keeps it: the user moves the selection but cannot take it away.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Fails as a list box fails on a line it does not have.
    void checkLine(int row) const;
    void insertLines(NewLines& added);

    SortedLines* lines_;
    bool quiet_ = false;
};

} // namespace skv
