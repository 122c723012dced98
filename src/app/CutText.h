#pragma once

#include <QString>
#include <QStyledItemDelegate>

class QFont;
class QFontMetrics;
class QLabel;

namespace skv {

// The line as it fits `width` pixels: whole when it fits; else its name is cut and ends in an ellipsis while
// the marks that end the line (" [DEFAULT]", " (L)", " [FS ACTIVE]", " (FS active)") stay whole.
QString cutToWidth(const QString& line, const QFontMetrics& metrics, int width);

// Shows the text in the label in `design` or a face a little narrower, whichever fits; lines that still do not
// fit are cut by cutToWidth, and the label then shows its whole text as a tooltip.
void setCutText(QLabel* label, const QString& text, const QFont& design);

// Draws a list's lines cut by cutToWidth to the list's width; a cut line shows its whole text as a tooltip.
class CutLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The line's text as the list shows it at `option`'s place.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    QStyleOptionViewItem lineOption(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

} // namespace skv
