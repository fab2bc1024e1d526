#pragma once

#include "annotate/BasisDlgText.h"
#include "shell/DockPane.h"

#include <QList>

class CDlgText;
class CDlgText1;
class CDlgText2;
class QTabWidget;

// The pane "Text", where the user describes the entry the list announces: the pages "Allgemein",
// "Szenen" and "Optionen". The pages write their changes back when the list announces another
// entry, when other commands ask for pending edits, and when the pane is shown again after it was
// hidden while the list moved on.
class CTextPane : public CDockPane
{
    Q_OBJECT

public:
    CTextPane(int id, const QString& caption, const CTextPageServices& services, QWidget* parent);

    void OnPaneMessage(PaneMessage message, PaneMessageArgs& args) override;

    QTabWidget* Tabs() const { return m_Tabs; }
    CDlgText* Allgemein() const { return m_Allgemein; }
    CDlgText1* Szenen() const { return m_Szenen; }
    CDlgText2* Optionen() const { return m_Optionen; }

Q_SIGNALS:
    // The user changed `entry` through one of the pages.
    void EntryEdited(CListData* entry);

private:
    void SwitchPagesTo(CListData* entry);
    void SavePages();
    void ResetPages();

    CLumikatDoc* m_Doc;
    QTabWidget* m_Tabs = nullptr;
    CDlgText* m_Allgemein = nullptr;
    CDlgText1* m_Szenen = nullptr;
    CDlgText2* m_Optionen = nullptr;
    QList<CBasisDlgText*> m_Pages;
};
