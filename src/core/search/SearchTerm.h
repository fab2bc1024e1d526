#pragma once

#include <QString>
#include <QStringList>

// One alternative of a search text field, upper case. Without "+" the alternative is one term; with
// "+" it is the words between the signs, all of which must occur, and the term stays empty.
struct SearchTerm
{
    QString m_Term;
    QStringList m_Parts;

    friend bool operator==(const SearchTerm&, const SearchTerm&) = default;
};
