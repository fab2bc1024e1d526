/*
 * Converts scene times, dates, decimals and file sizes to the texts shown to the user, and scene
 * times back to milliseconds. The functions keep no state; the date functions give an empty text
 * for a date that is empty or cannot be converted.
 */
#include "platform/TextForms.h"

#include "platform/OleDate.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

// Drops fractions of a second and whole days: 3725999 ms gives "01:02:05", and 25 hours give
// "01:00:00".
QString FormatSceneTime(qint64 milliseconds)
{
    const qint64 total = milliseconds / 1000;
    const auto seconds = int(total % 60);
    const auto minutes = int((total / 60) % 60);
    const auto hours = int((total / 3600) % 24);
    return TwoDigits(hours) + u':' + TwoDigits(minutes) + u':' + TwoDigits(seconds);
}

// Reads blanks, one sign and digits, then stops at the first other character: " -12ab" gives -12,
// and text without digits gives 0.
qint64 LeadingInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Stops before another digit could overflow; the value read so far is kept.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return negative ? -value : value;
}

// Each part multiplies what came before by 60, so "1:02:03" runs 1, 62, 3723 and gives 3723000,
// while "02:03" is minutes and seconds. An empty part counts as 0.
qint64 ParseSceneTime(QStringView text)
{
    qint64 seconds = 0;
    for (QStringView part : text.split(u':'))
        seconds = seconds * 60 + LeadingInteger(part);
    return seconds * 1000;
}

QString FormatListDate(const COleDate& date)
{
    QDate day;
    QTime time;
    if (date.IsEmpty() || !date.ToDateAndTime(day, time))
        return {};
    return FormatDate(date) + u' ' + TwoDigits(time.hour()) + u'.' + TwoDigits(time.minute()) + u'.' +
           TwoDigits(time.second());
}

QString FormatDate(const COleDate& date)
{
    QDate day;
    QTime time;
    if (date.IsEmpty() || !date.ToDateAndTime(day, time))
        return {};
    return TwoDigits(day.day()) + u'.' + TwoDigits(day.month()) + u'.' + QString::number(day.year());
}

QString FormatDecimal(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', u',');
    return text;
}

// A unit starts exactly at its power of 1024: 1023 gives "1023 Byte", 1024 gives "1,000 KByte".
QString FormatSizeText(qint64 bytes)
{
    constexpr double kKilo = 1024.0;
    if (bytes >= qint64(1) << 30)
        return FormatDecimal(bytes / (kKilo * kKilo * kKilo), 3) + u" GByte"_s;
    if (bytes >= qint64(1) << 20)
        return FormatDecimal(bytes / (kKilo * kKilo), 3) + u" MByte"_s;
    if (bytes >= qint64(1) << 10)
        return FormatDecimal(bytes / kKilo, 3) + u" KByte"_s;
    return QString::number(bytes) + u" Byte"_s;
}
