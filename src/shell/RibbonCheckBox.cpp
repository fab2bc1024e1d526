/*
 * Shows a checkable action as a check box. FollowAction copies the action's state to the box, and
 * a click triggers the action and then copies the state back.
 */
#include "shell/RibbonCheckBox.h"

#include "shell/RibbonStyle.h"

#include <QAction>

CRibbonCheckBox::CRibbonCheckBox(QAction* action, QWidget* parent) : QCheckBox(parent), m_Action(action)
{
    FollowAction();
    connect(action, &QAction::changed, this, &CRibbonCheckBox::FollowAction);
    connect(action, &QAction::toggled, this, &CRibbonCheckBox::FollowAction);
    connect(this, &QCheckBox::clicked, this, &CRibbonCheckBox::OnClicked);
}

void CRibbonCheckBox::FollowAction()
{
    if (!m_Action)
        return;
    setText(m_Action->text());
    setToolTip(m_Action->toolTip());
    setStatusTip(m_Action->statusTip());
    // setChecked does not emit clicked, so following the action does not trigger it again.
    setChecked(m_Action->isChecked());
    setEnabled(m_Action->isEnabled());
    CRibbonStyle::FollowVisibility(this, *m_Action);
}

void CRibbonCheckBox::OnClicked()
{
    // The box has already changed its own state; the command decides, and its action's state wins.
    const QPointer<CRibbonCheckBox> self(this);
    if (m_Action)
        m_Action->trigger();
    // The command may have destroyed this box while it ran.
    if (self)
        FollowAction();
}
