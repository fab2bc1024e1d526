/*
 * Shows modal message boxes with German button labels; both public functions pass their icon,
 * buttons and default to Run, which returns the button chosen.
 */
#include "gui/kit/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace MessageBoxes {
namespace {

int Run(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText); // texts name files and projects
    const std::pair<QMessageBox::StandardButton, QString> names[] = {{QMessageBox::Ok, u"OK"_s},
                                                                     {QMessageBox::Cancel, u"Abbrechen"_s},
                                                                     {QMessageBox::Yes, u"Ja"_s},
                                                                     {QMessageBox::No, u"Nein"_s}};
    // Only buttons the box was created with can be renamed: button() returns null for the others,
    // so Inform, for example, reaches just the "OK" entry.
    for (const auto& [button, name] : names) {
        if (buttons & button)
            box.button(button)->setText(name);
    }
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

void Inform(QWidget* parent, const QString& text)
{
    Run(parent, QMessageBox::Information, u"Lumikat"_s, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& text, bool yesIsDefault)
{
    // Escape or closing the box counts as "Nein", the only button with a rejecting role, and gives
    // false even when yesIsDefault makes Enter answer "Ja".
    return Run(parent, QMessageBox::Question, u"Lumikat"_s, text, QMessageBox::Yes | QMessageBox::No,
               yesIsDefault ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

} // namespace MessageBoxes
