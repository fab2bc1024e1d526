#pragma once

#include "gui/annotate/TextPanePage.h"
#include "gui/kit/DockPane.h"

#include <QList>

class TextGeneralPage;
class TextScenesPage;
class TextOriginPage;
class QTabWidget;

// The pane "Text", where the user describes the entry the list announces: the pages "Allgemein",
// "Szenen" and "Optionen". The pages write their changes back when the list announces another
// entry, when other commands ask for pending edits, and when the pane is shown again after it was
// hidden while the list moved on.
class TextPane : public DockPane
{
    Q_OBJECT

public:
    TextPane(int id, const QString& caption, const TextPageServices& services, QWidget* parent);

    void OnPaneMessage(PaneMessage message, PaneMessageArgs& args) override;

    QTabWidget* Tabs() const { return m_Tabs; }
    TextGeneralPage* Allgemein() const { return m_Allgemein; }
    TextScenesPage* Szenen() const { return m_Szenen; }
    TextOriginPage* Optionen() const { return m_Optionen; }

Q_SIGNALS:
    // The user changed `entry` through one of the pages.
    void EntryEdited(CatalogueEntry* entry);

private:
    void SwitchPagesTo(CatalogueEntry* entry);
    void SavePages();
    void ResetPages();

    ProjectDocument* m_Doc;
    QTabWidget* m_Tabs = nullptr;
    TextGeneralPage* m_Allgemein = nullptr;
    TextScenesPage* m_Szenen = nullptr;
    TextOriginPage* m_Optionen = nullptr;
    QList<TextPanePage*> m_Pages;
};
