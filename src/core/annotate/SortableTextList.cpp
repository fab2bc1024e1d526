/*
 * Orders by case-folded character codes, not by locale: "Ä" follows "Z".
 */
#include "core/annotate/SortableTextList.h"

#include <algorithm>

void SortableTextList::Sort()
{
    std::stable_sort(begin(), end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}
