#pragma once

#include "core/annotate/SortableTextList.h"

#include <QComboBox>
#include <QList>
#include <QRgb>
#include <QString>

// An editable combo box whose items are drawn from its own list of texts, which may hold line
// breaks. Compact, each item is one line with its line breaks removed; otherwise each item is
// word-wrapped over as many lines as it needs. The selected item shows in the highlight colours,
// the others alternate between light grey (items 0, 2, 4, ...) and the normal background.
class MultiLineComboBox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int kMaxListHeight = 400;
    static constexpr int kMinVisibleItems = 10;
    static constexpr QRgb kEvenItemBackground = 0xFFDCDCDC; // RGB(220, 220, 220)

    explicit MultiLineComboBox(bool compact, QWidget* parent = nullptr);

    // Switches the item style; the items are measured anew.
    void SetCompact(bool compact);
    bool IsCompact() const { return m_Compact; }

    // Replaces the items by `texts` and selects the first one, which empties the edit field.
    void SetTexts(const SortableTextList& texts);
    const SortableTextList& Texts() const { return m_Texts; }

    // How wide a compact item is: the widest text on one line plus an average character.
    int HorizontalExtent() const { return m_HorizontalExtent; }

    // What an item draws in compact mode: its text without line breaks.
    static QString OneLine(const QString& text);
    // What choosing an item puts into the edit field: its text with every "\r\n" shown as "\n".
    static QString EditText(const QString& text);
    // How many of the items, of these heights, the open list shows: as many as fit into
    // `maxHeight`, but at least `minItems` when there are that many.
    static int VisibleItemCount(const QList<int>& itemHeights, int maxHeight, int minItems);

    void showPopup() override;

private:
    void ApplyStyle();
    int MeasureHorizontalExtent() const;

    SortableTextList m_Texts;
    bool m_Compact;
    int m_HorizontalExtent = 0;
};
