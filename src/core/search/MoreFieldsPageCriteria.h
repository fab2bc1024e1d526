#pragma once

#include "core/search/SearchFieldTerms.h"

#include <QString>

class DriveProvider;
class CatalogueEntry;

// The criteria of the search page "Weitere Suchfelder": file name, folder and type, and their join.
class MoreFieldsPageCriteria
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
    quint32 TestEntry(CatalogueEntry& entry, DriveProvider* drives) const;

private:
    SearchFieldTerms m_Dateiname;
    SearchFieldTerms m_Verzeichnis;
    SearchFieldTerms m_Typ;
    bool m_Und = true;
};
