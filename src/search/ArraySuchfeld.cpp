/*
 * Splits a typed search text into alternatives at ";" and into required parts at "+", then tests
 * upper-cased texts against them. One matching alternative is enough: "haus+berg;see" finds texts
 * with SEE, or with both HAUS and BERG in any order.
 */
#include "search/ArraySuchfeld.h"

#include "platform/TextForms.h"

#include <algorithm>

namespace {

bool MatchesAlternative(const Suchfeld& alternative, QStringView upperText)
{
    if (!alternative.m_Term.isEmpty())
        return upperText.contains(alternative.m_Term, Qt::CaseSensitive);
    // The parts are looked for independently, so they may overlap; no parts at all match anything.
    return std::all_of(
        alternative.m_Parts.cbegin(), alternative.m_Parts.cend(),
        [upperText](const QString& part) { return upperText.contains(part, Qt::CaseSensitive); });
}

} // namespace

// Replaces the earlier alternatives. Empty pieces are skipped, so "" or ";;" leaves none, and
// Match() then finds nothing.
void CArraySuchfeld::Parse(QStringView text)
{
    m_Alternatives.clear();
    for (const QStringView piece : text.tokenize(u';', Qt::SkipEmptyParts)) {
        Suchfeld alternative;
        if (!piece.contains(u'+')) {
            alternative.m_Term = UpperGerman(piece);
        } else {
            for (const QStringView part : piece.tokenize(u'+', Qt::SkipEmptyParts))
                alternative.m_Parts.append(UpperGerman(part));
        }
        m_Alternatives.append(alternative);
    }
}

bool CArraySuchfeld::Match(QStringView upperText) const
{
    return std::any_of(
        m_Alternatives.cbegin(), m_Alternatives.cend(),
        [upperText](const Suchfeld& alternative) { return MatchesAlternative(alternative, upperText); });
}

// An empty text fails even against an alternative without parts. m_UpperText is overwritten by
// each call, so one object serves one thread at a time.
bool CArraySuchfeld::MatchesEntryText(QStringView text) const
{
    if (text.isEmpty())
        return false;
    UpperGerman(text, m_UpperText);
    return Match(m_UpperText);
}
