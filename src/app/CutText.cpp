#include "CutText.h"

#include "Controls.h"
#include "platform/DiskName.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace skv {
namespace {

// The marks a line may end with, which say what the line is: they stay whole when the line is cut.
const std::array<QString, 4> kMarks = {QStringLiteral(" [DEFAULT]"), QStringLiteral(" (L)"),
                                       QStringLiteral(" [FS ACTIVE]"), QStringLiteral(" (FS active)")};

const QString kEllipsis = QStringLiteral("\u2026");

// The text's lines as a label breaks them.
QStringList labelLines(const QString& text) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

} // namespace

QString cutToWidth(const QString& line, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(line) <= width)
        return line;
    QString name = line;
    QString marks;
    for (bool found = true; found;) {
        found = false;
        for (const QString& mark : kMarks) {
            if (name.size() > mark.size() && name.endsWith(mark)) {
                marks.prepend(mark);
                name.chop(mark.size());
                found = true;
            }
        }
    }
    const int room = width - metrics.horizontalAdvance(marks);
    QString cut = metrics.elidedText(name, Qt::ElideRight, room);
    // Too narrow for any of the name: the ellipsis still says that something was cut.
    if (!cut.endsWith(kEllipsis))
        cut = kEllipsis;
    return cut + marks;
}

void setCutText(QLabel* label, const QString& text, const QFont& design) {
    label->setText(text);
    // Smaller than a pixel under the design the text is hard to read: it is cut instead.
    QList<QFont> faces;
    for (QFont face : narrowerFaces(design)) {
        if (face.pixelSize() < design.pixelSize() - 1)
            break;
        face.setBold(label->font().bold());
        faces.append(face);
    }
    for (const QFont& face : faces) {
        if (textFits(label, face)) {
            label->setFont(face);
            label->setToolTip(QString());
            return;
        }
    }
    label->setFont(faces.last());
    const QFontMetrics metrics(faces.last());
    QStringList lines = labelLines(text);
    for (QString& line : lines)
        line = cutToWidth(line, metrics, label->contentsRect().width());
    label->setText(lines.join(QLatin1Char('\n')));
    label->setToolTip(labelLines(text).join(QLatin1Char('\n')));
}

QStyleOptionViewItem CutLineDelegate::lineOption(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem line = option;
    initStyleOption(&line, index);
    line.text = shownName(line.text);
    const QWidget* widget = line.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // A list makes its lines as wide as its widest one: what is seen of a line ends at the list's edge.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
        line.rect.setRight(std::min(line.rect.right(), view->viewport()->rect().right()));
    // The room the style leaves for the text, tick box and margins taken.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &line, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    line.text = cutToWidth(line.text, line.fontMetrics, textRect.width() - 2 * margin);
    return line;
}

QString CutLineDelegate::shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return lineOption(option, index).text;
}

void CutLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QStyleOptionViewItem line = lineOption(option, index);
    const QWidget* widget = line.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &line, painter, widget);
}

bool CutLineDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                const QModelIndex& index) {
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString whole = shownName(index.data(Qt::DisplayRole).toString());
    if (shownText(option, index) == whole) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    // Shown while the pointer stays on this line.
    QToolTip::showText(event->globalPos(), whole, view->viewport(), view->visualRect(index));
    return true;
}

} // namespace skv
