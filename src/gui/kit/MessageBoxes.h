#pragma once

#include <QString>

class QWidget;

// The program's message boxes with German buttons.
namespace MessageBoxes {

void Inform(QWidget* parent, const QString& text);
// A question with "Ja" and "Nein"; true for "Ja".
bool AskYesNo(QWidget* parent, const QString& text, bool yesIsDefault);

} // namespace MessageBoxes
