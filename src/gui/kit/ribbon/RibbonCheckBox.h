#pragma once

#include <QCheckBox>
#include <QPointer>

class QAction;

// A check box that stands for a checkable command: clicking it triggers the action, and the action's
// text, checked, enabled and visible states show in the box. Its status tip is the command's prompt,
// so the status bar explains it while the mouse is over it.
class RibbonCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit RibbonCheckBox(QAction* action, QWidget* parent = nullptr);

    QAction* Action() const { return m_Action; }

private:
    void FollowAction();
    void OnClicked();

    QPointer<QAction> m_Action;
};
