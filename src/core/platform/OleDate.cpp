/*
 * Converts between Qt dates and a day count held in a double, and parses typed dates. Each way in,
 * Parse included, ends in FromDateAndTime or Invalid, and ToDateTime builds on ToDateAndTime, so
 * the sign rule for days before the epoch has one place per direction.
 */
#include "core/platform/OleDate.h"

#include <cmath>
#include <QList>

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kMinDays = -657434.0; // 01.01.0100
constexpr double kMaxDays = 2958466.0; // 01.01.10000
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

bool ParseNumber(QStringView text, int& value)
{
    // At most four characters, so the number cannot overflow an int.
    if (text.isEmpty() || text.size() > 4)
        return false;
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= 0;
}

int ExpandYear(QStringView text, int year)
{
    // Goes by the typed length and not the value: "05" becomes 2005, while "0005" stays year 5.
    if (text.size() <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

bool ParseTime(QStringView text, QTime& time)
{
    const QList<QStringView> parts = text.split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int h = 0, m = 0, s = 0;
    if (!ParseNumber(parts[0], h) || !ParseNumber(parts[1], m))
        return false;
    if (parts.size() == 3 && !ParseNumber(parts[2], s))
        return false;
    // QTime does the range check, so 24:00 or 12:60 is refused here.
    time = QTime(h, m, s);
    return time.isValid();
}

bool ParseDate(QStringView text, QDate& date)
{
    int d = 0, m = 0, y = 0;
    if (text.contains(u'.')) {
        const QList<QStringView> parts = text.split(u'.');
        if (parts.size() != 3 || !ParseNumber(parts[0], d) || !ParseNumber(parts[1], m) ||
            !ParseNumber(parts[2], y))
            return false;
        y = ExpandYear(parts[2], y);
    } else {
        const QList<QStringView> parts = text.split(u'-');
        // The year must have four digits in this form, so ExpandYear is not needed.
        if (parts.size() != 3 || parts[0].size() != 4 || !ParseNumber(parts[0], y) ||
            !ParseNumber(parts[1], m) || !ParseNumber(parts[2], d))
            return false;
    }
    date = QDate(y, m, d);
    return date.isValid();
}

} // namespace

OleDate OleDate::FromDateAndTime(QDate date, QTime time)
{
    if (!date.isValid())
        return Invalid();
    const qint64 days = kEpoch.daysTo(date);
    // An invalid time counts as midnight and does not spoil the date.
    const double fraction = (time.isValid() ? time.msecsSinceStartOfDay() : 0) / 86400000.0;
    // Before the epoch the fraction still counts forward from midnight: -1.25 is 29.12.1899 06:00.
    const double dt = days >= 0 ? double(days) + fraction : double(days) - fraction;
    return OleDate{dt, valid};
}

OleDate OleDate::FromDateTime(const QDateTime& local)
{
    if (!local.isValid())
        return Invalid();
    const QDateTime wall = local.toLocalTime();
    return FromDateAndTime(wall.date(), wall.time());
}

bool OleDate::ToDateAndTime(QDate& date, QTime& time) const
{
    if (m_status != valid || !std::isfinite(m_dt) || m_dt <= kMinDays || m_dt >= kMaxDays)
        return false;
    // trunc() cuts towards zero, the counterpart of the sign rule in FromDateAndTime: -1.25 gives
    // day -1 and 0.25 * 86400 = 21600 seconds, 06:00 on 29.12.1899.
    const double wholeDays = std::trunc(m_dt);
    qint64 seconds = std::llround(std::fabs(m_dt - wholeDays) * kSecondsPerDay);
    date = kEpoch.addDays(static_cast<qint64>(wholeDays));
    // Rounding can fill up the day: 2.999999 leaves 86399.91 seconds, which round to 86400, so the
    // result is 00:00 of the following day.
    if (seconds >= kSecondsPerDay) {
        date = date.addDays(1);
        seconds -= kSecondsPerDay;
    }
    time = QTime(0, 0).addSecs(static_cast<int>(seconds));
    return true;
}

QDateTime OleDate::ToDateTime() const
{
    QDate date;
    QTime time;
    if (!ToDateAndTime(date, time))
        return {};
    return QDateTime(date, time);
}

OleDate OleDate::Parse(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    const QStringView datePart = blank < 0 ? trimmed : trimmed.left(blank);
    const QStringView timePart = blank < 0 ? QStringView() : trimmed.mid(blank + 1).trimmed();

    QDate date;
    QTime time(0, 0);
    // A time alone is placed on the epoch day, so "06:00" is stored as 0.25.
    if (blank < 0 && datePart.contains(u':')) {
        if (!ParseTime(datePart, time))
            return Invalid();
        return FromDateAndTime(kEpoch, time);
    }
    if (!ParseDate(datePart, date))
        return Invalid();
    if (!timePart.isEmpty() && !ParseTime(timePart, time))
        return Invalid();
    return FromDateAndTime(date, time);
}
