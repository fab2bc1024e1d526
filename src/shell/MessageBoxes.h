#pragma once

#include <QString>

class QWidget;

// The program's message boxes with German buttons.
namespace MessageBoxes {

void Inform(QWidget* parent, const QString& text);
// A question with "Ja" and "Nein"; true for "Ja".
bool AskYesNo(QWidget* parent, const QString& text, bool yesIsDefault);
// A confirmation with "OK" and "Abbrechen"; true for "OK".
bool AskOkCancel(QWidget* parent, const QString& title, const QString& text);

} // namespace MessageBoxes
