#pragma once

#include "core/search/SearchTerm.h"

#include <QList>
#include <QString>
#include <QStringView>

// The alternatives typed into one search text field: ";" separates alternatives, "+" joins words
// that must all occur. An empty list takes no part in a search.
class SearchFieldTerms
{
public:
    // Rebuilds the list from the text as typed. Nothing is trimmed and empty pieces are skipped.
    void Parse(QStringView text);

    // Whether one alternative occurs in `upperText`, which must already be upper case.
    bool Match(QStringView upperText) const;
    // The same for an entry's text as stored, compared as if upper-cased; an empty text never
    // matches.
    bool MatchesEntryText(QStringView text) const;

    bool IsEmpty() const { return m_Alternatives.isEmpty(); }
    const QList<SearchTerm>& Alternatives() const { return m_Alternatives; }

private:
    QList<SearchTerm> m_Alternatives;
};
