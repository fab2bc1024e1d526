#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

// The `nth` push button below `root` labelled `label` (counted in creation order), or null.
inline QPushButton* ButtonOf(const QWidget& root, const QString& label, int nth = 0)
{
    for (QPushButton* button : root.findChildren<QPushButton*>()) {
        if (button->text() == label && nth-- == 0)
            return button;
    }
    return nullptr;
}
