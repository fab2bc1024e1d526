#pragma once

#include <QStyledItemDelegate>

// Paints the catalogue list's cells: marked rows in the highlight colours, rows of missing files
// light red, the text on one line inset by 6 pixels with an ellipsis where it does not fit.
class ListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kInset = 6;
    static QColor MissingColour() { return QColor(255, 128, 128); }

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
