/*
 * Checks how StringTable parses numbered lines into prompt, title and label, first with a text
 * given here and then with its built-in resource.
 */
#include "gui/kit/StringTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(StringTable, SplitsPromptAndTitleAndUnescapes)
{
    // The doubled backslashes put the two characters \n into the table's text, which the parser
    // has to turn into a line break; an unknown number gives an empty string.
    const StringTable table(
        u"# comment\n805\tSuchen im Projekt\\nSuchen\n275\tZwischenablage\\nd\n7\ta\\\\b\\tc\n"_s);
    EXPECT_EQ(table.Str(805), u"Suchen im Projekt\nSuchen"_s);
    EXPECT_EQ(table.Prompt(805), u"Suchen im Projekt"_s);
    EXPECT_EQ(table.Title(805), u"Suchen"_s);
    EXPECT_EQ(table.Label(275), u"Zwischenablage"_s);
    EXPECT_EQ(table.Str(7), u"a\\b\tc"_s);
    EXPECT_TRUE(table.Str(1).isEmpty());
}

TEST(StringTable, ResourceHoldsTheCommandStrings)
{
    const StringTable table;
    EXPECT_EQ(table.Str(57345), u"Bereit"_s);
    EXPECT_EQ(table.Title(57664), u"Info über Lumikat"_s);
    EXPECT_EQ(table.Label(282), u"Alle auswählen"_s);
    EXPECT_EQ(StringTable::WithoutMnemonic(u"Öff&nen... && mehr"_s), u"Öffnen... & mehr"_s);
}
