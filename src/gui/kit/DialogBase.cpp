#include "gui/kit/DialogBase.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

using namespace Qt::StringLiterals;

DialogBase::DialogBase(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Filled from the palette, so the dialog follows the current face colour and its changes.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void DialogBase::AddToolTip(QWidget* control, const QString& text)
{
    // Qt reports an empty accessible description as the tool tip, so setting the tip is enough.
    control->setToolTip(text);
}

QLabel* DialogBase::LabelFor(QWidget* field, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

QPushButton* DialogBase::AddButton(const QString& text, const QString& toolTip)
{
    auto* button = new QPushButton(text, this);
    AddToolTip(button, toolTip);
    return button;
}

QPushButton* DialogBase::AddOkButton(const QString& toolTip)
{
    QPushButton* button = AddButton(u"OK"_s, toolTip);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

QPushButton* DialogBase::AddCancelButton(const QString& toolTip)
{
    QPushButton* button = AddButton(u"Abbrechen"_s, toolTip);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

QDialogButtonBox* DialogBase::ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* box = new QDialogButtonBox(Qt::Horizontal, this);
    // One role for all keeps the order given on every desktop's button layout; the buttons accept,
    // reject or act through their own connections.
    for (QPushButton* button : buttons)
        box->addButton(button, QDialogButtonBox::ActionRole);
    return box;
}
