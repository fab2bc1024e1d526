/*
 * Checks how RibbonKeyTipAssignment::Assign turns requests, each a described tip and a label, into
 * one tip per request in the same order. Small lists are compared with exact results. Lists around
 * the number of single keys are checked by properties instead: length, permitted keys and no tip
 * beginning another.
 */
#include "gui/kit/ribbon/RibbonKeyTipAssignment.h"

#include <gtest/gtest.h>
#include <QSet>

using namespace Qt::StringLiterals;
using Request = RibbonKeyTipAssignment::Request;

namespace {

// No tip twice and none the beginning of another: each runs as soon as its last key is typed.
void ExpectUnambiguous(const QStringList& tips)
{
    for (qsizetype i = 0; i < tips.size(); ++i) {
        EXPECT_FALSE(tips[i].isEmpty()) << i;
        // Both orders of a pair are compared, so "A" and "AB" are caught whichever comes first.
        // Equal tips fail too, since a string starts with itself.
        for (qsizetype j = 0; j < tips.size(); ++j) {
            if (i != j) {
                EXPECT_FALSE(tips[j].startsWith(tips[i]))
                    << tips[i].toStdString() << " " << tips[j].toStdString();
            }
        }
    }
}

} // namespace

TEST(RibbonKeyTipAssignmentTest, DescribedTipsStayAndTheOthersTakeALetterOfTheirLabel)
{
    const struct
    {
        const char* m_Case;
        // The first string is the described tip, empty if there is none; the second is the label.
        QList<Request> m_Requests;
        QStringList m_Tips;
    } cases[] = {
        {"described tips, upper case",
         {{u"v"_s, u"Einfügen"_s}, {u"x"_s, u"Ausschneiden"_s}},
         {u"V"_s, u"X"_s}},
        {"the first letter", {{{}, u"Bearbeiten"_s}, {{}, u"Metadaten"_s}}, {u"B"_s, u"M"_s}},
        {"the \"&\" letter before the first",
         {{{}, u"Öff&nen …"_s}, {{}, u"&Startseite"_s}},
         {u"N"_s, u"S"_s}},
        {"a described tip wins its letter over an earlier label",
         {{{}, u"Dateitypen"_s}, {u"d"_s, u"Zwischenablage"_s}},
         {u"A"_s, u"D"_s}},
        {"the next letter of the label when the first is taken",
         {{{}, u"Ansicht speichern (1)"_s}, {{}, u"Ansicht speichern (2)"_s}, {{}, u"Ansicht laden (1)"_s}},
         {u"A"_s, u"N"_s, u"S"_s}},
        {"letters outside A to Z are skipped", {{{}, u"Öl"_s}, {{}, u"Ölkännchen"_s}}, {u"L"_s, u"K"_s}},
        {"a label without a free letter takes the first free key",
         {{{}, u"ab"_s}, {{}, u"ba"_s}, {{}, u"ab"_s}},
         {u"A"_s, u"B"_s, u"C"_s}},
        {"digits of the label count", {{{}, u"1"_s}, {{}, u"2"_s}}, {u"1"_s, u"2"_s}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.m_Case);
        // In the "Ansicht" case the first label takes A, the second moves on to N, and the third
        // finds both taken and ends at S.
        EXPECT_EQ(RibbonKeyTipAssignment::Assign(test.m_Requests), test.m_Tips);
    }
}

TEST(RibbonKeyTipAssignmentTest, MoreElementsThanKeysGetTwoKeyTipsThatNoSingleTipBegins)
{
    // 35 is the last count served by single keys alone, 36 the first that needs pairs.
    for (int count : {35, 36, 60, 100}) {
        SCOPED_TRACE(count);
        // The described request counts as element 0, so the loop adds count - 1 labels.
        QList<Request> requests{{u"v"_s, u"Einfügen"_s}};
        for (int i = 1; i < count; ++i)
            requests.append({{}, u"Typ "_s + QString::number(i)});
        const QStringList tips = RibbonKeyTipAssignment::Assign(requests);
        ASSERT_EQ(tips.size(), count);
        EXPECT_EQ(tips[0], u"V"_s);
        ExpectUnambiguous(tips);
        for (const QString& tip : tips) {
            EXPECT_LE(tip.size(), 2);
            for (QChar key : tip) {
                EXPECT_TRUE(RibbonKeyTipAssignment::IsTipKey(key)) << tip.toStdString();
            }
        }
        const qsizetype pairs =
            std::count_if(tips.begin(), tips.end(), [](const QString& tip) { return tip.size() == 2; });
        // Single keys as long as there are enough of them.
        EXPECT_EQ(pairs > 0, count > 35);
    }
}
