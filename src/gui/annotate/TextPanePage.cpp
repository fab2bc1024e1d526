/*
 * Gives the pages a list of controls that are switched together and one route by which a user's
 * change marks the document and is announced.
 */
#include "gui/annotate/TextPanePage.h"

#include "core/catalogue/ProjectDocument.h"

TextPanePage::TextPanePage(const TextPageServices& services, QWidget* parent)
    : QWidget(parent), m_Services(services)
{
    // The pane's face colour, following the look.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

bool TextPanePage::SaveToEntry(CatalogueEntry*)
{
    return true;
}

void TextPanePage::LoadFromEntry(CatalogueEntry*) {}

void TextPanePage::AddToEnableList(std::initializer_list<QWidget*> controls)
{
    m_EnableList.append(controls);
}

void TextPanePage::EnableControls(bool enable)
{
    for (QWidget* control : std::as_const(m_EnableList))
        control->setEnabled(enable);
}

void TextPanePage::MarkModified()
{
    // Without an entry there is nothing to report. A missing document skips only the flag; the
    // signal is still sent.
    if (m_Loading || !m_Entry)
        return;
    if (m_Services.m_Doc)
        m_Services.m_Doc->SetModifiedFlag();
    Q_EMIT EntryEdited(m_Entry);
}
