#pragma once

#include <QToolButton>

// A flat picture button of the player's control bar. It shows only its picture, so screen readers
// get its tool tip as its name; a check box keeps its pressed look while checked.
class PlayerButton : public QToolButton
{
    Q_OBJECT

public:
    PlayerButton(const QIcon& picture, const QString& toolTip, QWidget* parent);

    // Changes the picture and the tool tip together (the play button's two looks, the mute box).
    void SetLook(const QIcon& picture, const QString& toolTip);
    void SetToolTipText(const QString& toolTip);
};
