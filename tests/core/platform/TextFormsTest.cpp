/*
 * Checks the text forms of times, sizes and numbers by tables of input and expected result.
 * Formatting gives a fixed shape with a decimal comma, while parsing takes what it can read and
 * yields 0 for the rest.
 */
#include "core/platform/TextForms.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TextForms, SceneTime)
{
    // Milliseconds are cut off, not rounded, and hours wrap at a day: 25 hours show as 01:00:00.
    const std::pair<qint64, QString> formats[] = {
        {0, u"00:00:00"_s},
        {59'999, u"00:00:59"_s},
        {3'661'000, u"01:01:01"_s},
        {25 * 3'600'000, u"01:00:00"_s},
        {(23 * 3600 + 59 * 60 + 59) * 1000LL, u"23:59:59"_s},
    };
    for (const auto& [ms, text] : formats)
        EXPECT_EQ(FormatSceneTime(ms), text) << ms;

    // The last part counts as seconds and each part before it as sixty times more: " 2: 5x" is 2 *
    // 60 + 5 = 125 seconds, with blanks and trailing letters ignored.
    const std::pair<QString, qint64> parses[] = {
        {u"1:02:03"_s, 3'723'000}, {u"90"_s, 90'000}, {u"1:30"_s, 90'000}, {QString(), 0}, {u"a:b"_s, 0},
        {u" 2: 5x"_s, 125'000},    {u"-1"_s, -1000},
    };
    for (const auto& [text, ms] : parses)
        EXPECT_EQ(ParseSceneTime(text), ms) << text.toStdString();
}

TEST(TextForms, SizeAndDecimals)
{
    // Units step by 1024: 5,000,000,000 / 2^30 is 4.6566, shown as 4,657.
    const std::pair<qint64, QString> sizes[] = {
        {0, u"0 Byte"_s},
        {1023, u"1023 Byte"_s},
        {1024, u"1,000 KByte"_s},
        {1536, u"1,500 KByte"_s},
        {1LL << 20, u"1,000 MByte"_s},
        {(1LL << 30) * 3 / 2, u"1,500 GByte"_s},
        {5'000'000'000LL, u"4,657 GByte"_s},
    };
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(FormatSizeText(bytes), text) << bytes;
    EXPECT_EQ(FormatDecimal(29.97, 6), u"29,970000"_s);
    EXPECT_EQ(FormatDecimal(-0.5, 3), u"-0,500"_s);
    // Values a damaged project may hold show as nothing, not "nan" or hundreds of digits.
    for (double odd : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e15})
        EXPECT_EQ(FormatDecimal(odd, 2), QString()) << odd;
}

TEST(TextForms, LeadingInteger)
{
    // Reading stops at the first character that is no digit, so "1 920" gives 1.
    const std::pair<QString, qint64> cases[] = {
        {u"1920"_s, 1920}, {u"1 920"_s, 1}, {u"  -42abc"_s, -42}, {u"+7"_s, 7}, {u"x5"_s, 0}, {QString(), 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingInteger(text), value) << text.toStdString();
}
