#pragma once

#include "search/GeneralPageCriteria.h"
#include "search/MoreFieldsPageCriteria.h"

#include <QList>

class CDriveProvider;
class CListData;
class CListViewPort;
class CLumikatDoc;

// One search over the catalogue: the criteria of both pages, how the pages are joined and whether the
// result is reversed. The search dialog collects the input and calls Filter; nothing in the project
// changes except which entries the list shows.
class CSearch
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
        CGeneralPageCriteria::Input m_Allgemein{};
        CMoreFieldsPageCriteria::Input m_Weitere{};
        bool m_UndSeiten = true;
        bool m_Umdrehen = false;
    };

    // Turns the typed texts into term lists, once per search.
    void ReadCriteria(const Input& input);

    // Whether the entry belongs to the result; a page is tested only when the earlier ones leave the
    // outcome open.
    bool Includes(CListData& entry, CDriveProvider* drives) const;
    // Joins the page results, given in page order.
    static bool Combine(const QList<quint32>& pageResults, bool undSeiten, bool umdrehen);

    // Makes the displayed list hold exactly the entries of the scope that the search finds, in the
    // order of the source list, and announces the change.
    void Filter(CLumikatDoc& doc, CListViewPort& view, Scope scope) const;

private:
    QList<CListData*> Collect(CLumikatDoc& doc, const CListViewPort& view, Scope scope) const;

    CGeneralPageCriteria m_Allgemein;
    CMoreFieldsPageCriteria m_Weitere;
    bool m_UndSeiten = true;
    bool m_Umdrehen = false;
};
