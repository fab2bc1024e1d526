#pragma once

#include "search/Search.h"

class CProfile;

// The search dialog's choices in the settings: read when the dialog opens, written when the user
// starts a search. Each page reads and writes its own section; the dialog the rest.
class CSearchSettings
{
public:
    static CSearch::Input Read(const CProfile& profile);
    static void Write(CProfile& profile, const CSearch::Input& input);

    // The page "Allgemein".
    static CGeneralPageCriteria::Input ReadAllgemein(const CProfile& profile);
    static void WriteAllgemein(CProfile& profile, const CGeneralPageCriteria::Input& input);

    // The page "Weitere Suchfelder".
    static CMoreFieldsPageCriteria::Input ReadWeitere(const CProfile& profile);
    static void WriteWeitere(CProfile& profile, const CMoreFieldsPageCriteria::Input& input);

    // "Suchergebnis umdrehen" and the join of the pages, into and from `input`; the pages' parts of
    // it are left alone.
    static void ReadSeiten(const CProfile& profile, CSearch::Input& input);
    static void WriteSeiten(CProfile& profile, const CSearch::Input& input);
};
