#pragma once

#include <QString>

class CListData;

// Walks the marked rows one by one for the player's "play all marked".
struct CSelectedItemCursor
{
    qsizetype m_Next = 0; // row + 1 of the next marked row; 0 to start
    QString m_Path;
    CListData* m_Entry = nullptr;
};
