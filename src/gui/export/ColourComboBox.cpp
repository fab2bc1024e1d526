#include "gui/export/ColourComboBox.h"

#include "core/geo/GpxColours.h"

#include "gui/kit/ColourSwatch.h"

namespace {

// The swatch runs from the item's left edge to x = 20; the name starts two pixels further on.
constexpr QSize kSwatch(20, 14);

} // namespace

ColourComboBox::ColourComboBox(QWidget* parent) : QComboBox(parent)
{
    setIconSize(kSwatch);
    setMaxVisibleItems(int(GpxColours::kTable.size()));
}

void ColourComboBox::FillWithTable()
{
    clear();
    for (size_t i = 0; i < GpxColours::kTable.size(); ++i) {
        const GpxColour& colour = GpxColours::kTable[i];
        addItem(ColourSwatch(QColor(colour.m_Red, colour.m_Green, colour.m_Blue), kSwatch),
                colour.m_Shown.toString(), int(i));
    }
}

int ColourComboBox::SelectedColour() const
{
    return currentIndex() < 0 ? -1 : currentData().toInt();
}

void ColourComboBox::SelectColour(int index)
{
    setCurrentIndex(findData(index));
}
