#pragma once

#include <QPalette>

// The nine looks of the program (commands 210 to 218): the Fusion style with a colour scheme each.
// Any other number selects the default look, blue.
namespace VisualStyles {

bool IsLook(int look);
QPalette PaletteOf(int look);
// Installs the look on the whole application.
void Apply(int look);

} // namespace VisualStyles
