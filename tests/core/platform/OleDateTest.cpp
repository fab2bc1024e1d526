/*
 * Pins the conversions between German or ISO date texts, OleDate day counts and local QDateTime
 * values. A count starts at 30.12.1899; its whole part is the day, and the size of its fraction is
 * the time of day, even for negative counts. Parse reports through m_status whether m_dt holds a
 * date, and the format functions turn whatever is no usable date into an empty text.
 */
#include "core/platform/OleDate.h"
#include "core/platform/TextForms.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(OleDate, ParsesTheGermanForms)
{
    struct Case
    {
        QString text;
        // As a day count -1 would be 29.12.1899 at midnight, so that date cannot stand in this
        // table as a valid case.
        double days; // -1: not a date
    };
    // 18:00 adds 18/24 = 0.75 to the day 43905. A time alone falls on day 0, and text left over
    // after the time makes the whole date invalid.
    const Case cases[] = {
        {u"15.03.2020"_s, 43905.0},
        {u"5.3.20"_s, 43895.0},
        {u"15.03.45"_s, 16511.0}, // 30-99 -> 19xx
        {u"01.01.29"_s, 47119.0}, // 00-29 -> 20xx
        {u"15.03.2020 12:00"_s, 43905.5},
        {u" 15.03.2020 18:00:00 "_s, 43905.75},
        {u"2020-03-15 06:00:00"_s, 43905.25},
        {u"2020-03-15"_s, 43905.0},
        {u"12:00"_s, 0.5},
        {u"29.12.1899 06:00"_s, -1.25},
        {u"31.02.2020"_s, -1},
        {u"15.03.2020 25:00"_s, -1},
        {u"15.03"_s, -1},
        {u"abc"_s, -1},
        {QString(), -1},
        {u"2020-3-15 12:00:00x"_s, -1},
    };
    for (const Case& c : cases) {
        const OleDate date = OleDate::Parse(c.text);
        if (c.days == -1) {
            EXPECT_EQ(date.m_status, OleDate::invalid) << c.text.toStdString();
        } else {
            EXPECT_EQ(date.m_status, OleDate::valid) << c.text.toStdString();
            EXPECT_DOUBLE_EQ(date.m_dt, c.days) << c.text.toStdString();
        }
    }
}

TEST(OleDate, ConvertsToAndFromLocalTime)
{
    // 18:22:05 has no exact binary fraction of a day, so the way back must round to reach the same
    // second.
    const QDateTime local(QDate(2021, 7, 14), QTime(18, 22, 5));
    const OleDate date = OleDate::FromDateTime(local);
    EXPECT_EQ(date.ToDateTime(), local);
    EXPECT_EQ(FormatListDate(date), u"14.07.2021 18.22.05"_s);

    // Before the epoch the fraction counts forward from midnight.
    EXPECT_EQ(FormatListDate(OleDate{-1.25, OleDate::valid}), u"29.12.1899 06.00.00"_s);
    // Just under a whole day rounds up to the next midnight.
    EXPECT_EQ(FormatListDate(OleDate{43905.99999999, OleDate::valid}), u"16.03.2020 00.00.00"_s);
    EXPECT_FALSE((OleDate{1e300, OleDate::valid}.ToDateTime().isValid()));
}

TEST(OleDate, NoDateShowsAsEmptyText)
{
    // The count 0.0 shows as empty although its status is valid; 1e300 is valid by status too, but
    // lies beyond any calendar date.
    const OleDate noDates[] = {{0.0, OleDate::valid},
                               {43905.5, OleDate::invalid},
                               {43905.5, OleDate::null},
                               {1e300, OleDate::valid}};
    for (const OleDate& date : noDates) {
        EXPECT_TRUE(FormatListDate(date).isEmpty()) << date.m_dt;
        EXPECT_TRUE(FormatDate(date).isEmpty()) << date.m_dt;
    }
    EXPECT_EQ(FormatDate(OleDate{43905.5, OleDate::valid}), u"15.03.2020"_s);
}
