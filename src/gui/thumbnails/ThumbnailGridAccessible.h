#pragma once

#include <QAccessibleWidget>
#include <QHash>

class ThumbnailGrid;

// The thumbnail grid as assistive technology meets it: a list whose items are the list rows, named
// by their file names, selected when the row is marked.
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

    ThumbnailGrid* Grid() const;

private:
    mutable QHash<int, QAccessible::Id> m_Items;
};
