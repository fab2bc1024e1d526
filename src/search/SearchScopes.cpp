/*
 * Counts the entries of each search scope once, at construction, and answers from those numbers;
 * later changes to the lists or marks need a new object.
 */
#include "search/SearchScopes.h"

#include "catalogue/ListViewPort.h"
#include "catalogue/LumikatDoc.h"

using namespace Qt::StringLiterals;

CSearchScopes::CSearchScopes(CLumikatDoc& doc, const CListViewPort& view)
    : m_Project(doc.MasterList().GetSize()), m_Displayed(doc.DisplayedList().GetSize()),
      m_Marked(view.MarkedCount())
{}

qsizetype CSearchScopes::Count(CSearch::Scope scope) const
{
    switch (scope) {
    case CSearch::currentProject:
        return m_Project;
    case CSearch::displayedRows:
        return m_Displayed;
    case CSearch::markedRows:
        return m_Marked;
    }
    return 0;
}

// The whole project can be chosen even when it holds no entries; marked rows need displayed rows
// as well as marks.
bool CSearchScopes::IsEnabled(CSearch::Scope scope) const
{
    switch (scope) {
    case CSearch::currentProject:
        return true;
    case CSearch::displayedRows:
        return m_Displayed > 0;
    case CSearch::markedRows:
        return m_Displayed > 0 && m_Marked > 0;
    }
    return false;
}

QString CSearchScopes::ProjectTitle(const QString& title)
{
    // Only the marker itself: a file name that happens to end in ")" keeps its own characters.
    constexpr QStringView kModifiedMarker = u" (*)";
    // "Urlaub (*)" becomes "Urlaub", while "Film (1)" stays as it is; at most one marker is
    // removed.
    return title.endsWith(kModifiedMarker) ? title.chopped(kModifiedMarker.size()) : title;
}
