#pragma once

#include <QString>

class CatalogueEntry;

// Walks the marked rows one by one for the player's "play all marked".
struct MarkedRowCursor
{
    qsizetype m_Next = 0; // row + 1 of the next marked row; 0 to start
    QString m_Path;
    CatalogueEntry* m_Entry = nullptr;
};
