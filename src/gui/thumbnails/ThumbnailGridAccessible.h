#pragma once

#include <QAccessibleWidget>
#include <QHash>

class MarkSelectionEvents;
class ThumbnailGrid;

// The thumbnail grid as assistive technology meets it: a list whose items are the list rows, named
// by their file names, selected when the row is marked. An item's press marks only its row as a
// click does, its toggle marks or unmarks it as a Ctrl+click does; the grid's actions "selectAll" and
// "clearSelection" mark every row or none, as in the list.
class ThumbnailGridAccessible : public QAccessibleWidget
{
public:
    explicit ThumbnailGridAccessible(ThumbnailGrid* grid);
    ~ThumbnailGridAccessible() override;

    // Makes Qt use this interface for every thumbnail grid.
    static void InstallFactory();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

    ThumbnailGrid* Grid() const;
    MarkSelectionEvents& Events() const { return *m_Events; }

private:
    MarkSelectionEvents* m_Events;
    mutable QHash<int, QAccessible::Id> m_Items;
};
