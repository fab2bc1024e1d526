// The calendar pop-up of the date fields: which texts it reads, where it opens and what it gives back.
#include "gui/kit/CalendarPopup.h"

#include <gtest/gtest.h>
#include <QCalendarWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

struct TextCase
{
    const char* text;
    QDate date; // invalid: the text gives no date
};

TEST(CalendarPopup, ReadsOnlyExistingDaysOfTenCharacterTexts)
{
    const TextCase cases[] = {
        {"29.02.2012", QDate(2012, 2, 29)},
        {"29.02.2013", {}},
        {"31.02.2014", {}},
        {"01.01.2000", QDate(2000, 1, 1)},
        {"1.1.2000", {}},
        {"01.01.2000 ", {}},
        {"", {}},
        {"00.05.2020", {}},
        {"aa.bb.cccc", {}},
        {"31.12.9999", QDate(9999, 12, 31)},
    };
    for (const TextCase& c : cases) {
        const std::optional<QDate> date = CalendarPopup::DateOfText(QString::fromUtf8(c.text));
        EXPECT_EQ(date.value_or(QDate()), c.date) << c.text;
    }
    EXPECT_EQ(CalendarPopup::TextOfDate(QDate(987, 3, 4)), u"04.03.0987"_s);
}

TEST(CalendarPopup, OpensBelowItsAnchorOrAboveItNearTheBottom)
{
    const QRect workArea(0, 0, 1000, 800);
    const QSize size(200, 180);
    EXPECT_EQ(CalendarPopup::Placement(QRect(100, 100, 80, 20), size, workArea), QPoint(100, 120));
    // 770 + 180 would reach below 800: the pop-up ends where the anchor begins.
    EXPECT_EQ(CalendarPopup::Placement(QRect(100, 750, 80, 20), size, workArea), QPoint(100, 570));
    // Exactly fitting is still below.
    EXPECT_EQ(CalendarPopup::Placement(QRect(0, 600, 80, 20), size, workArea), QPoint(0, 620));
}

// Runs the dialog with `text`, lets `act` work on the open calendar and returns the result.
int RunWith(CalendarPopup& dialog, const QString& text, const std::function<void(CalendarPopup&)>& act)
{
    dialog.m_Text = text;
    QTimer::singleShot(0, &dialog, [&] { act(dialog); });
    return dialog.exec();
}

TEST(CalendarPopup, ShowsTheDateInItsTitleAndGivesThePickedDayBack)
{
    CalendarPopup dialog;
    QString titleAtOpening;
    const int result = RunWith(dialog, u"29.02.2012"_s, [&](CalendarPopup& d) {
        titleAtOpening = d.windowTitle();
        d.Calendar()->setSelectedDate(QDate(2012, 3, 5));
        EXPECT_EQ(d.windowTitle(), u"05.03.2012"_s);
        Q_EMIT d.Calendar()->clicked(QDate(2012, 3, 5));
    });
    EXPECT_EQ(titleAtOpening, u"29.02.2012"_s);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.m_Text, u"05.03.2012"_s);
}

TEST(CalendarPopup, InvalidTextShowsTodayAndEscapeKeepsTheText)
{
    CalendarPopup dialog;
    QDate shown;
    const int result = RunWith(dialog, u"29.02.2013"_s, [&](CalendarPopup& d) {
        shown = d.Calendar()->selectedDate();
        QTest::keyClick(d.Calendar(), Qt::Key_Escape);
    });
    EXPECT_EQ(shown, QDate::currentDate());
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(dialog.m_Text, u"29.02.2013"_s);
}

} // namespace
