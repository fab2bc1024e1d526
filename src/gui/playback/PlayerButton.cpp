#include "gui/playback/PlayerButton.h"

PlayerButton::PlayerButton(const QIcon& picture, const QString& toolTip, QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::StrongFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    SetLook(picture, toolTip);
}

void PlayerButton::SetLook(const QIcon& picture, const QString& toolTip)
{
    setIcon(picture);
    SetToolTipText(toolTip);
}

void PlayerButton::SetToolTipText(const QString& toolTip)
{
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    // The text is never shown; it lets a mnemonic-less button still be found by its name.
    setText(toolTip);
}
