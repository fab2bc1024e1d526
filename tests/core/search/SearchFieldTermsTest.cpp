// Turning a typed search field into alternatives, and matching them against entry texts.
#include "core/search/SearchFieldTerms.h"

#include "core/platform/TextForms.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Expected form of an alternative typed without "+": the text is in the first member and the list
// of parts is empty.
SearchTerm Term(const QString& term)
{
    return SearchTerm{term, {}};
}

// Expected form of an alternative typed with "+": the first member stays empty and the parts carry
// the text. With an empty list it stands for a lone "+", which is an alternative of its own and
// not the same as no input.
SearchTerm Parts(const QStringList& parts)
{
    return SearchTerm{QString(), parts};
}

} // namespace

// Parsing splits at ";" into alternatives and then at "+" into parts, drops empty pieces and
// stores the rest in upper case.
TEST(SearchFieldTerms, ParsesAlternativesAndParts)
{
    // For "a+b;c" the first split gives "a+b" and "c", and the second turns the former into the
    // parts A and B. In "+a++b+" the empty pieces around the signs vanish, leaving the same two
    // parts. An alternative made of "+" signs alone is kept, without parts, while one with nothing
    // in it is dropped, so ";;;" yields an empty list and "+" does not.
    const std::pair<QString, QList<SearchTerm>> cases[] = {
        {QString(), {}},
        {u";;;"_s, {}},
        {u"urlaub"_s, {Term(u"URLAUB"_s)}},
        {u"urlaub;strand"_s, {Term(u"URLAUB"_s), Term(u"STRAND"_s)}},
        // Nothing is trimmed: the blank after ";" belongs to the second alternative.
        {u"Anna; Berta"_s, {Term(u"ANNA"_s), Term(u" BERTA"_s)}},
        {u";a;;b;"_s, {Term(u"A"_s), Term(u"B"_s)}},
        {u"a+b;c"_s, {Parts({u"A"_s, u"B"_s}), Term(u"C"_s)}},
        {u"+a++b+"_s, {Parts({u"A"_s, u"B"_s})}},
        {u"+"_s, {Parts({})}},
        {u"++;x"_s, {Parts({}), Term(u"X"_s)}},
        {u"a + b"_s, {Parts({u"A "_s, u" B"_s})}},
        {u"köln+straße"_s, {Parts({u"KÖLN"_s, u"STRAßE"_s})}},
    };
    for (const auto& [text, expected] : cases) {
        SearchFieldTerms terms;
        terms.Parse(text);
        EXPECT_EQ(terms.Alternatives(), expected) << text.toStdString();
        EXPECT_EQ(terms.IsEmpty(), expected.isEmpty()) << text.toStdString();
    }
}

// One object can be reused for the next input: alternatives of the earlier text must not linger,
// and an empty text clears the list.
TEST(SearchFieldTerms, ParseReplacesThePreviousList)
{
    SearchFieldTerms terms;
    terms.Parse(u"a;b;c"_s);
    terms.Parse(u"d"_s);
    EXPECT_EQ(terms.Alternatives(), QList<SearchTerm>{Term(u"D"_s)});
    terms.Parse(QString());
    EXPECT_TRUE(terms.IsEmpty());
}

// MatchesEntryText takes the entry text in its original case. One fitting alternative is enough,
// and an alternative with parts fits when all its parts occur somewhere in the text.
TEST(SearchFieldTerms, MatchesEntryTexts)
{
    struct Case
    {
        QString typed;
        QString entryText;
        bool matches;
    };
    // "+" has no parts that could be missing, so it fits every text except an empty one and serves
    // to ask whether a field is filled in. "; Berta" keeps its leading blank, which is why it is
    // found in "Carl, Berta" but not in "Berta" alone. The sharp s keeps its form in upper case,
    // so "straße" and "STRASSE" differ in both directions.
    const Case cases[] = {
        {u"urlaub;strand"_s, u"Sommerurlaub"_s, true},
        {u"urlaub;strand"_s, u"Am STRAND"_s, true},
        {u"urlaub;strand"_s, u"Berge"_s, false},
        {u"urlaub+strand"_s, u"Strand im Urlaub"_s, true},
        {u"urlaub+strand"_s, u"Urlaub"_s, false},
        {u"a+b;c"_s, u"c"_s, true},
        {u"a+b;c"_s, u"ba"_s, true},
        {u"a+b;c"_s, u"a"_s, false},
        // Parts are looked for independently and may overlap.
        {u"anna+nna"_s, u"Anna"_s, true},
        {u"Anna; Berta"_s, u"Berta"_s, false},
        {u"Anna; Berta"_s, u"Carl, Berta"_s, true},
        {u"+"_s, u"irgendwas"_s, true},
        {u"+"_s, QString(), false},
        {u"x"_s, QString(), false},
        {u"köln"_s, u"KÖLN"_s, true},
        {u"KÖLN"_s, u"köln"_s, true},
        {u"über"_s, u"ÜBERBLICK"_s, true},
        {u"straße"_s, u"STRASSE"_s, false},
        {u"strasse"_s, u"Straße"_s, false},
        {u"straße"_s, u"HAUPTSTRAßE"_s, true},
        {u"Größe"_s, u"GRÖßE"_s, true},
    };
    for (const Case& c : cases) {
        SearchFieldTerms terms;
        terms.Parse(c.typed);
        EXPECT_EQ(terms.MatchesEntryText(c.entryText), c.matches)
            << c.typed.toStdString() << " in " << c.entryText.toStdString();
    }
}

// Match compares the text as given with the stored upper-case terms. A caller that uses it
// directly has to convert the text first; MatchesEntryText accepts any case.
TEST(SearchFieldTerms, MatchExpectsUpperCaseText)
{
    SearchFieldTerms terms;
    terms.Parse(u"anna"_s);
    EXPECT_TRUE(terms.Match(u"ANNA"_s));
    EXPECT_FALSE(terms.Match(u"anna"_s));
}

// The conversion replaces letter for letter and keeps the length. QString::toUpper would turn the
// sharp s into "SS", and "straße" would then find "STRASSE", which the matching tests rule out.
TEST(UpperGerman, LetterByLetter)
{
    const std::pair<QString, QString> cases[] = {
        {u"äöü"_s, u"ÄÖÜ"_s},         {u"ÄÖÜ"_s, u"ÄÖÜ"_s},   {u"straße"_s, u"STRAßE"_s},
        {u"é ç 1;+"_s, u"É Ç 1;+"_s}, {QString(), QString()},
    };
    for (const auto& [text, upper] : cases)
        EXPECT_EQ(UpperGerman(text), upper) << text.toStdString();
}
