/*
 * Gives the text pane's pages their defaults, a save that succeeds without writing and a load that
 * does nothing, and passes a user's edit on to document and listeners.
 */
#include "annotate/BasisDlgText.h"

#include "catalogue/LumikatDoc.h"

CBasisDlgText::CBasisDlgText(const CTextPageServices& services, QWidget* parent)
    : QWidget(parent), m_Services(services)
{
    // The pane's face colour, following the look.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

bool CBasisDlgText::SaveToEntry(CListData*)
{
    return true;
}

void CBasisDlgText::LoadFromEntry(CListData*)
{
}

void CBasisDlgText::AddToEnableList(std::initializer_list<QWidget*> controls)
{
    m_EnableList.append(controls);
}

void CBasisDlgText::EnableControls(bool enable)
{
    for (QWidget* control : std::as_const(m_EnableList))
        control->setEnabled(enable);
}

void CBasisDlgText::MarkModified()
{
    // Leaves before the document is touched, so nothing is marked or emitted without an entry.
    if (m_Loading || !m_Entry)
        return;
    if (m_Services.m_Doc)
        m_Services.m_Doc->SetModifiedFlag();
    Q_EMIT EntryEdited(m_Entry);
}
