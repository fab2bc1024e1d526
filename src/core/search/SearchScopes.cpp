/*
 * Takes the entry counts of the three search scopes once, in the constructor, and answers from
 * that snapshot which scopes can be chosen. Later changes to the lists or marks need a new object.
 * It also strips the unsaved marker from a project title.
 */
#include "core/search/SearchScopes.h"

#include "core/catalogue/ListViewPort.h"
#include "core/catalogue/ProjectDocument.h"

using namespace Qt::StringLiterals;

SearchScopes::SearchScopes(ProjectDocument& doc, const ListViewPort& view)
    : m_Project(doc.MasterList().GetSize()), m_Displayed(doc.DisplayedList().GetSize()),
      m_Marked(view.MarkedCount())
{}

qsizetype SearchScopes::Count(CatalogueSearch::Scope scope) const
{
    switch (scope) {
    case CatalogueSearch::currentProject:
        return m_Project;
    case CatalogueSearch::displayedRows:
        return m_Displayed;
    case CatalogueSearch::markedRows:
        return m_Marked;
    }
    return 0;
}

bool SearchScopes::IsEnabled(CatalogueSearch::Scope scope) const
{
    switch (scope) {
    case CatalogueSearch::currentProject:
        return true;
    case CatalogueSearch::displayedRows:
        return m_Displayed > 0;
    case CatalogueSearch::markedRows:
        return m_Displayed > 0 && m_Marked > 0;
    }
    return false;
}

QString SearchScopes::ProjectTitle(const QString& title)
{
    // Only the marker itself: a file name that happens to end in ")" keeps its own characters.
    constexpr QStringView kModifiedMarker = u" (*)";
    // Removes one marker of four characters, leading space included: "Film (*)" becomes "Film",
    // while "Film (2)" stays whole.
    return title.endsWith(kModifiedMarker) ? title.chopped(kModifiedMarker.size()) : title;
}
