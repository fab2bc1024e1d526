#include "gui/annotate/TextPane.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/undo/EntryTexts.h"
#include "core/undo/FieldCapture.h"
#include "gui/annotate/TextGeneralPage.h"
#include "gui/annotate/TextOriginPage.h"
#include "gui/annotate/TextScenesPage.h"
#include "gui/kit/StringTable.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;

TextPane::TextPane(int id, const QString& caption, const TextPageServices& services, QWidget* parent)
    : DockPane(id, caption, parent), m_Doc(services.m_Doc)
{
    m_Tabs = new QTabWidget(this);
    m_Tabs->setDocumentMode(false);
    m_Allgemein = new TextGeneralPage(services, m_Tabs);
    m_Szenen = new TextScenesPage(services, m_Tabs);
    m_Optionen = new TextOriginPage(services, m_Tabs);
    const std::pair<TextPanePage*, int> pages[] = {{m_Allgemein, 363}, {m_Szenen, 365}, {m_Optionen, 366}};
    for (const auto& [page, caption] : pages) {
        m_Tabs->addTab(page, services.m_Strings.Str(caption));
        m_Pages.append(page);
        connect(page, &TextPanePage::EntryEdited, this, &TextPane::EntryEdited);
    }
    m_Tabs->setCurrentIndex(0);
    setWidget(m_Tabs);
    // Shown again (also as the front tab of a docking group): the pages catch up with the list.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            SwitchPagesTo(CurrentEntry());
    });
}

void TextPane::OnPaneMessage(PaneMessage message, PaneMessageArgs& args)
{
    DockPane::OnPaneMessage(message, args);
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

void TextPane::SwitchPagesTo(CatalogueEntry* entry)
{
    SavePages();
    for (TextPanePage* page : std::as_const(m_Pages)) {
        // Filling the controls is no change of the project.
        const bool wasModified = m_Doc && m_Doc->IsModified();
        page->LoadFromEntry(entry);
        if (m_Doc && !wasModified)
            m_Doc->SetModifiedFlag(false);
        page->SetEntry(entry);
    }
}

void TextPane::SavePages()
{
    // The pages show one entry; what they write into it together is one step of the history.
    CatalogueEntry* entry = m_Pages.isEmpty() ? nullptr : m_Pages.constFirst()->Entry();
    FieldCapture<EntryTexts> before;
    if (entry && m_Doc)
        before.Add({entry});
    for (TextPanePage* page : std::as_const(m_Pages))
        page->SaveToEntry(page->Entry());
    if (before.IsEmpty())
        return;
    const QString name = entry->IsDvd() ? entry->m_Verzeichnis : entry->m_Dateiname;
    m_Doc->History().Push(before.Finish([&name](qsizetype) { return u"Texte von „%1“"_s.arg(name); }));
}

void TextPane::ResetPages()
{
    for (TextPanePage* page : std::as_const(m_Pages)) {
        page->SetEntry(nullptr);
        page->LoadFromEntry(nullptr);
    }
}
