/*
 * Sorts strings ignoring case; strings equal but for case keep their order.
 */
#include "annotate/SortArray.h"

#include <algorithm>

void CSortArray::Sort()
{
    std::stable_sort(begin(), end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}
