#include "core/search/SearchFieldTerms.h"

#include "core/platform/TextForms.h"

#include <algorithm>

namespace {

bool MatchesAlternative(const SearchTerm& alternative, QStringView upperText)
{
    if (!alternative.m_Term.isEmpty())
        return upperText.contains(alternative.m_Term, Qt::CaseSensitive);
    // The parts are looked for independently, so they may overlap; no parts at all match anything.
    return std::all_of(
        alternative.m_Parts.cbegin(), alternative.m_Parts.cend(),
        [upperText](const QString& part) { return upperText.contains(part, Qt::CaseSensitive); });
}

// A character as UpperGerman turns it; most letters are ASCII and need no table.
inline char16_t UpperChar(char16_t u)
{
    if (u < 0x80)
        return u >= u'a' && u <= u'z' ? char16_t(u - 0x20) : u;
    return QChar::toUpper(u);
}

// Whether the upper-case `needle` occurs in `text` once that is upper-cased, without making the
// upper-case copy: a search runs this for every field of every entry.
bool ContainsUpper(QStringView text, QStringView needle)
{
    const qsizetype length = needle.size();
    if (length == 0)
        return true;
    const char16_t first = needle[0].unicode();
    for (qsizetype i = 0; i + length <= text.size(); ++i) {
        if (UpperChar(text[i].unicode()) != first)
            continue;
        qsizetype k = 1;
        while (k < length && UpperChar(text[i + k].unicode()) == needle[k].unicode())
            ++k;
        if (k == length)
            return true;
    }
    return false;
}

bool MatchesAlternativeIgnoringCase(const SearchTerm& alternative, QStringView text)
{
    if (!alternative.m_Term.isEmpty())
        return ContainsUpper(text, alternative.m_Term);
    return std::all_of(alternative.m_Parts.cbegin(), alternative.m_Parts.cend(),
                       [text](const QString& part) { return ContainsUpper(text, part); });
}

} // namespace

void SearchFieldTerms::Parse(QStringView text)
{
    m_Alternatives.clear();
    for (const QStringView piece : text.tokenize(u';', Qt::SkipEmptyParts)) {
        SearchTerm alternative;
        if (!piece.contains(u'+')) {
            alternative.m_Term = UpperGerman(piece);
        } else {
            for (const QStringView part : piece.tokenize(u'+', Qt::SkipEmptyParts))
                alternative.m_Parts.append(UpperGerman(part));
        }
        m_Alternatives.append(alternative);
    }
}

bool SearchFieldTerms::Match(QStringView upperText) const
{
    return std::any_of(
        m_Alternatives.cbegin(), m_Alternatives.cend(),
        [upperText](const SearchTerm& alternative) { return MatchesAlternative(alternative, upperText); });
}

bool SearchFieldTerms::MatchesEntryText(QStringView text) const
{
    if (text.isEmpty())
        return false;
    return std::any_of(m_Alternatives.cbegin(), m_Alternatives.cend(), [text](const SearchTerm& alternative) {
        return MatchesAlternativeIgnoringCase(alternative, text);
    });
}
