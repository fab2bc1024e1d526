#pragma once

#include <QComboBox>

// The drop-down list of the GPX track colours: each item shows a swatch of its colour and the German
// name, and carries the colour's index in the colour table.
class ColourComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ColourComboBox(QWidget* parent = nullptr);

    // Fills the list with every colour of the table, in table order.
    void FillWithTable();
    // The colour table index of the selected item; -1 when nothing is selected.
    int SelectedColour() const;
    // Selects the item of that colour table index; an index outside the table clears the selection.
    void SelectColour(int index);
};
