#pragma once

#include <QString>

// Shared between a progress dialog and the operation it steps through.
struct ProgressRecord
{
    QString m_Line1;
    QString m_Line2;
    qsizetype m_Total = 0;
    qsizetype m_Done = 0;
    qsizetype m_Next = 0; // row + 1 of the next row to process; 0 = not started or finished
};
