#include "annotate/TextPane.h"

#include "annotate/DlgText.h"
#include "annotate/DlgText1.h"
#include "annotate/DlgText2.h"
#include "catalogue/LumikatDoc.h"
#include "shell/StringTable.h"

#include <QTabWidget>

CTextPane::CTextPane(int id, const QString& caption, const CTextPageServices& services, QWidget* parent)
    : CDockPane(id, caption, parent), m_Doc(services.m_Doc)
{
    m_Tabs = new QTabWidget(this);
    m_Tabs->setDocumentMode(false);
    m_Allgemein = new CDlgText(services, m_Tabs);
    m_Szenen = new CDlgText1(services, m_Tabs);
    m_Optionen = new CDlgText2(services, m_Tabs);
    const std::pair<CBasisDlgText*, int> pages[] = {{m_Allgemein, 363}, {m_Szenen, 365}, {m_Optionen, 366}};
    for (const auto& [page, caption] : pages) {
        m_Tabs->addTab(page, services.m_Strings.Str(caption));
        m_Pages.append(page);
        connect(page, &CBasisDlgText::EntryEdited, this, &CTextPane::EntryEdited);
    }
    m_Tabs->setCurrentIndex(0);
    setWidget(m_Tabs);
    // Shown again (also as the front tab of a docking group): the pages catch up with the list.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            SwitchPagesTo(CurrentEntry());
    });
}

void CTextPane::OnPaneMessage(PaneMessage message, PaneMessageArgs& args)
{
    CDockPane::OnPaneMessage(message, args);
    switch (message) {
    case PaneMessage::ListeToDlg:
        if (isVisible())
            SwitchPagesTo(CurrentEntry());
        break;
    case PaneMessage::DlgToListe:
        // Also while hidden: edits made before the pane was hidden must not wait for it to be shown,
        // or they would overwrite what a command did to the entry meanwhile.
        SavePages();
        break;
    case PaneMessage::ResetDlg:
        // Also while hidden: the entries may be removed next, and no page may write into them later.
        ResetPages();
        break;
    default:
        break;
    }
}

void CTextPane::SwitchPagesTo(CListData* entry)
{
    for (CBasisDlgText* page : std::as_const(m_Pages)) {
        page->SaveToEntry(page->Entry());
        // Filling the controls is no change of the project.
        const bool wasModified = m_Doc && m_Doc->IsModified();
        page->LoadFromEntry(entry);
        if (m_Doc && !wasModified)
            m_Doc->SetModifiedFlag(false);
        page->SetEntry(entry);
    }
}

void CTextPane::SavePages()
{
    for (CBasisDlgText* page : std::as_const(m_Pages))
        page->SaveToEntry(page->Entry());
}

void CTextPane::ResetPages()
{
    for (CBasisDlgText* page : std::as_const(m_Pages)) {
        page->SetEntry(nullptr);
        page->LoadFromEntry(nullptr);
    }
}
