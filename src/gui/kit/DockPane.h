#pragma once

#include "core/catalogue/PaneMessage.h"

#include <QDockWidget>

class CatalogueEntry;

// The base of the main window's docking panes: a dock widget known by its number (also its object
// name, so saved layouts find it again) that receives the announcements of the list. It keeps the
// entry announced last and forgets it on a reset; the panes built on it show that entry.
class DockPane : public QDockWidget
{
    Q_OBJECT

public:
    DockPane(int id, const QString& caption, QWidget* parent = nullptr);

    int Id() const { return m_Id; }
    CatalogueEntry* CurrentEntry() const { return m_Entry; }

    // Called by the main frame's broadcast, in the panes' fixed order.
    virtual void OnPaneMessage(PaneMessage message, PaneMessageArgs& args);

Q_SIGNALS:
    // Each announcement this pane received, for whoever follows the protocol.
    void PaneMessageReceived(PaneMessage message);

private:
    int m_Id;
    CatalogueEntry* m_Entry = nullptr;
};
