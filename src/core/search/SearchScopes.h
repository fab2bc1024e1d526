#pragma once

#include "core/search/CatalogueSearch.h"

#include <QString>

class ListViewPort;
class ProjectDocument;

// What the scope choices of the search dialog offer when it opens: how many entries each scope would
// search and which scopes can be chosen. The whole project can always be searched; the displayed
// rows only when the list shows any, and the marked rows only when some of them are marked.
class SearchScopes
{
public:
    SearchScopes(ProjectDocument& doc, const ListViewPort& view);

    qsizetype Count(CatalogueSearch::Scope scope) const;
    bool IsEnabled(CatalogueSearch::Scope scope) const;

    // The document's title as the dialog names the project: without the marker " (*)" of unsaved
    // changes.
    static QString ProjectTitle(const QString& title);

private:
    qsizetype m_Project = 0;
    qsizetype m_Displayed = 0;
    qsizetype m_Marked = 0;
};
