/*
 * Draws each cell as background, text and focus frame, in colours chosen by the marked and missing
 * flags that the model supplies through its own roles.
 */
#include "gui/list/ListDelegate.h"

#include "gui/list/ListModel.h"

#include <QPainter>

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    const bool marked = index.data(ListModel::MarkedRole).toBool();
    const bool missing = index.data(ListModel::MissingRole).toBool();
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;

    QColor background = option.palette.color(group, QPalette::Base);
    QColor text = option.palette.color(group, QPalette::Text);
    // A mark wins over a missing file, so a marked row shows no red.
    if (marked) {
        background = option.palette.color(group, QPalette::Highlight);
        text = option.palette.color(group, QPalette::HighlightedText);
    } else if (missing) {
        // This red does not follow the palette, so the text colour is fixed too; a light palette
        // text would be hard to read on it.
        background = MissingColour();
        text = Qt::black;
    }
    painter->fillRect(option.rect, background);

    const QRect textRect = option.rect.adjusted(kInset, 0, -kInset, 0);
    const QString elided = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                         Qt::ElideRight, textRect.width());
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    painter->setPen(text);
    painter->setFont(option.font);
    painter->drawText(textRect, int(alignment | Qt::TextSingleLine), elided);

    if (option.state & QStyle::State_HasFocus) {
        // The keyboard's cell, so that keyboard users see where they are.
        QPen pen(text, 1, Qt::DotLine);
        painter->setPen(pen);
        // The pen draws the right and bottom edges one pixel beyond the rectangle, so it is shrunk
        // to stay inside the cell.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
}
