#pragma once

#include "core/search/CatalogueSearch.h"

class Profile;

// The search dialog's choices in the settings: read when the dialog opens, written when the user
// starts a search. Each page reads and writes its own section; the dialog the rest.
class SearchSettings
{
public:
    static CatalogueSearch::Input Read(const Profile& profile);
    static void Write(Profile& profile, const CatalogueSearch::Input& input);

    // The page "Allgemein".
    static GeneralPageCriteria::Input ReadAllgemein(const Profile& profile);
    static void WriteAllgemein(Profile& profile, const GeneralPageCriteria::Input& input);

    // The page "Weitere Suchfelder".
    static MoreFieldsPageCriteria::Input ReadWeitere(const Profile& profile);
    static void WriteWeitere(Profile& profile, const MoreFieldsPageCriteria::Input& input);

    // "Suchergebnis umdrehen" and the join of the pages, into and from `input`; the pages' parts of
    // it are left alone.
    static void ReadSeiten(const Profile& profile, CatalogueSearch::Input& input);
    static void WriteSeiten(Profile& profile, const CatalogueSearch::Input& input);
};
