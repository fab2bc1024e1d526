#pragma once

#include "core/search/GeneralPageCriteria.h"
#include "core/search/MoreFieldsPageCriteria.h"

#include <QList>

class DriveProvider;
class CatalogueEntry;
class ListViewPort;
class ProjectDocument;

// One search over the catalogue: the criteria of both pages, how the pages are joined and whether the
// result is reversed. The search dialog collects the input and calls Filter; nothing in the project
// changes except which entries the list shows.
class CatalogueSearch
{
public:
    // Where to search: the whole project, the rows shown, or only the marked ones among them.
    enum Scope
    {
        currentProject,
        displayedRows,
        markedRows
    };

    struct Input
    {
        GeneralPageCriteria::Input m_Allgemein{};
        MoreFieldsPageCriteria::Input m_Weitere{};
        bool m_UndSeiten = true;
        bool m_Umdrehen = false;
    };

    // Turns the typed texts into term lists, once per search.
    void ReadCriteria(const Input& input);

    // Whether the entry belongs to the result; a page is tested only when the earlier ones leave the
    // outcome open.
    bool Includes(CatalogueEntry& entry, DriveProvider* drives) const;
    // Joins the page results, given in page order.
    static bool Combine(const QList<quint32>& pageResults, bool undSeiten, bool umdrehen);

    // Makes the displayed list hold exactly the entries of the scope that the search finds, in the
    // order of the source list, and announces the change.
    void Filter(ProjectDocument& doc, ListViewPort& view, Scope scope) const;

private:
    QList<CatalogueEntry*> Collect(ProjectDocument& doc, const ListViewPort& view, Scope scope) const;

    GeneralPageCriteria m_Allgemein;
    MoreFieldsPageCriteria m_Weitere;
    bool m_UndSeiten = true;
    bool m_Umdrehen = false;
};
