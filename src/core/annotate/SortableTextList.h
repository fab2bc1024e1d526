#pragma once

#include <QStringList>

// A list of texts that can be sorted in ascending order without regard to case.
class SortableTextList : public QStringList
{
public:
    using QStringList::QStringList;

    // Stable, so texts that differ only in case keep the order in which they were added.
    void Sort();
};
