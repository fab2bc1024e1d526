#pragma once

#include <QHash>
#include <QList>
#include <QMenu>
#include <QPointer>

class CommandTable;
class StringTable;

// The menu of the application button: the project commands, "Export" and "Drucken" with their
// sub-menus, "Schließen", the recently used projects and, at the bottom, "Beenden". Every entry is
// the command's own action, so enable states follow the command table. "Export" and "Drucken" are
// split entries: pointing at one opens its sub-menu, clicking it or pressing Enter on it runs the
// command it stands for (the CSV export, the print dialog).
class RibbonApplicationMenu : public QMenu
{
    Q_OBJECT

public:
    RibbonApplicationMenu(CommandTable& commands, const StringTable& strings, QWidget* parent = nullptr);

    // Replaces the recent-file entries; the caller owns the actions.
    void SetRecentFiles(const QList<QAction*>& actions);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddCommand(int id);
    // Runs the command a split entry stands for, once the menu has closed; false for other entries.
    bool RunSplitEntry(QAction* entry);
    // A sub-menu whose entry stands for the command `id`: its label, status tip and enable state.
    QMenu* AddSubMenu(int id, int labelString, int headingString, const QList<int>& items);

    CommandTable& m_Commands;
    const StringTable& m_Strings;
    // Opens the sub-menu whose key tip the key is; false for other keys.
    bool OpenByKeyTip(const QKeyEvent* event);

    QHash<QAction*, QAction*> m_SplitCommands; // sub-menu entry -> the command it stands for
    QHash<QString, QAction*> m_KeyTips;        // upper-case key tip -> sub-menu entry
    QAction* m_RecentEnd = nullptr;            // the separator below the recent files
    QList<QPointer<QAction>> m_Recent;
};
