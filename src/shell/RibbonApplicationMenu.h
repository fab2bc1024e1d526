#pragma once

#include <QList>
#include <QMenu>
#include <QPointer>

class CCommandTable;
class CStringTable;

// The menu of the application button: the project commands, "Export" and "Drucken" with their
// sub-menus, "Schließen", the recently used projects and, at the bottom, "Beenden". Every entry is
// the command's own action, so enable states follow the command table.
class CRibbonApplicationMenu : public QMenu
{
    Q_OBJECT

public:
    CRibbonApplicationMenu(CCommandTable& commands, const CStringTable& strings, QWidget* parent = nullptr);

    // Replaces the recent-file entries; the caller owns the actions.
    void SetRecentFiles(const QList<QAction*>& actions);

private:
    void AddCommand(int id);
    // A sub-menu whose entry stands for the command `id`: its label, status tip and enable state.
    QMenu* AddSubMenu(int id, int labelString, int headingString, const QList<int>& items);

    CCommandTable& m_Commands;
    const CStringTable& m_Strings;
    QAction* m_RecentEnd = nullptr; // the separator below the recent files
    QList<QPointer<QAction>> m_Recent;
};
