/*
 * Pins how LeadingDouble reads a number from the start of a text: leading white space is skipped,
 * the longest valid decimal prefix counts, the rest is ignored, and no number gives 0.
 */
#include "core/platform/TextForms.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

TEST(TextForms, LeadingDoubleReadsTheNumberPrefix)
{
    // An exponent counts only if it has digits: "1e+" stays 1, while "7e-1.5" takes -1 as exponent
    // and gives 0.7.
    const std::pair<QString, double> cases[] = {
        {u"25.000"_s, 25.0},
        {u"29.970"_s, 29.97},
        {u"23.976 (24000/1001)"_s, 23.976},
        {QString(), 0.0},
        {u"abc"_s, 0.0},
        {u"."_s, 0.0},
        {u"-"_s, 0.0},
        {u" \t\n-1.5e3x"_s, -1500.0},
        {u"+.5"_s, 0.5},
        {u"5."_s, 5.0},
        {u"2E2"_s, 200.0},
        {u"1e"_s, 1.0},
        {u"1e+"_s, 1.0},
        {u"7e-1.5"_s, 0.7},
        // Always a decimal point, whatever the locale: the comma ends the number.
        {u"1,5"_s, 1.0},
        {u"1 5"_s, 1.0},
        {u"0x10"_s, 0.0},
        {u"1e-999"_s, 0.0},
        {u"0.0000001e-400"_s, 0.0},
        {u"\u0661"_s, 0.0}, // an Arabic-Indic digit is no decimal digit
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(LeadingDouble(text), value) << text.toStdString();
}

TEST(TextForms, LeadingDoubleOverflowsToInfinity)
{
    // The exponent is weighed together with the digits: "0.001e400" is 1e397, still far above the
    // largest double of about 1.8e308.
    const std::pair<QString, double> cases[] = {
        {u"1e999"_s, HUGE_VAL},
        {u"-1e999"_s, -HUGE_VAL},
        {u"0.001e400"_s, HUGE_VAL},
        {u'1' + QString(400, u'0'), HUGE_VAL},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingDouble(text), value) << text.toStdString();
}
