#pragma once

#include "search/ArraySuchfeld.h"

#include <QString>

class CDriveProvider;
class CListData;

// The criteria of the search page "Weitere Suchfelder": file name, folder and type, and their join.
class CMoreFieldsPageCriteria
{
public:
    // The page's controls as the user left them; the names follow the settings keys.
    struct Input
    {
        QString m_Dateiname{};
        QString m_Verz{};
        QString m_Typ{};
        bool m_Und = true;
    };

    void ReadCriteria(const Input& input);
    // The page result (see PageResult). The folder is compared as resolved through `drives`, which
    // may be null, and the entry keeps the resolved folder.
    quint32 TestEntry(CListData& entry, CDriveProvider* drives) const;

private:
    CArraySuchfeld m_Dateiname;
    CArraySuchfeld m_Verzeichnis;
    CArraySuchfeld m_Typ;
    bool m_Und = true;
};
