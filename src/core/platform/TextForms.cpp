/*
 * Turns entry values into text for display and reads numbers and times back from text. Reading
 * takes what it can from the front: text without a leading number gives 0 instead of an error.
 * Scene times are read through LeadingInteger, while LeadingDouble first collects the characters
 * of its number and then converts them in one go. Dates and decimals that cannot be shown come out
 * as empty text.
 */
#include "core/platform/TextForms.h"

#include "core/platform/OleDate.h"

#include <QByteArray>
#include <QList>

#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// ASCII digits only, unlike QChar::isDigit, so that narrowing a matched character to char in
// TakeDigits loses nothing.
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Appends the run of digits at text[at] to number; returns how many there were.
qsizetype TakeDigits(QStringView text, qsizetype& at, QByteArray& number)
{
    const qsizetype start = at;
    while (at < text.size() && IsDigit(text[at]))
        number += char(text[at++].unicode());
    return at - start;
}

// "e", an optional sign and at least one digit; anything less is not part of the number.
void TakeExponent(QStringView text, qsizetype at, QByteArray& number)
{
    // The position is this function's own copy and the exponent is collected apart, so an
    // incomplete one leaves no trace: "12e+" stays "12", while "12e+3x" becomes "12e+3".
    if (at >= text.size() || (text[at] != u'e' && text[at] != u'E'))
        return;
    QByteArray exponent("e");
    ++at;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        exponent += char(text[at++].unicode());
    if (TakeDigits(text, at, exponent) > 0)
        number += exponent;
}

// Whether a number that a double cannot hold is too large (rather than too small): the power of ten of
// its first significant digit is positive.
bool IsTooLarge(const QByteArray& number)
{
    const qsizetype e = number.indexOf('e');
    const QByteArray mantissa = e < 0 ? number : number.left(e);
    const qsizetype point = mantissa.contains('.') ? mantissa.indexOf('.') : mantissa.size();
    qsizetype first = 0;
    while (first < mantissa.size() && (mantissa[first] == '0' || mantissa[first] == '.'))
        ++first;
    // The first significant digit of "12.5" has the power 1, that of "0.05" has -2. With the
    // exponent added, "0.001e400" gives -3 + 400 = 397, too large, and "1000e-400" gives 3 - 400 =
    // -397, too small.
    const qint64 power = first < point ? point - first - 1 : point - first;
    return power + (e < 0 ? 0 : LeadingInteger(QString::fromLatin1(number.mid(e + 1)))) > 0;
}

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

QString FormatSceneTime(qint64 milliseconds)
{
    // Fractions of a second are cut off, not rounded: 90061999 gives 90061 seconds, shown as
    // 01:01:01 because the hours wrap at 24.
    const qint64 total = milliseconds / 1000;
    const auto seconds = int(total % 60);
    const auto minutes = int((total / 60) % 60);
    const auto hours = int((total / 3600) % 24);
    return TwoDigits(hours) + u':' + TwoDigits(minutes) + u':' + TwoDigits(seconds);
}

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
        // Stops as soon as value * 10 + 9 might not fit, so neither the next step nor the negation
        // below can overflow; the digits read so far are the result.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return negative ? -value : value;
}

qint64 ParseSceneTime(QStringView text)
{
    qint64 seconds = 0;
    // Each further part moves the earlier ones up by a factor of 60: "1:02:03" goes through 1 and
    // 62 to 3723 and returns 3723000. An empty part counts as 0.
    for (QStringView part : text.split(u':'))
        seconds = seconds * 60 + LeadingInteger(part);
    return seconds * 1000;
}

QString FormatListDate(const OleDate& date)
{
    QDate day;
    QTime time;
    if (date.IsEmpty() || !date.ToDateAndTime(day, time))
        return {};
    return FormatDate(date) + u' ' + TwoDigits(time.hour()) + u'.' + TwoDigits(time.minute()) + u'.' +
           TwoDigits(time.second());
}

QString FormatDate(const OleDate& date)
{
    QDate day;
    QTime time;
    if (date.IsEmpty() || !date.ToDateAndTime(day, time))
        return {};
    return TwoDigits(day.day()) + u'.' + TwoDigits(day.month()) + u'.' + QString::number(day.year());
}

namespace {
constexpr double kLargestDecimal = 1e15;
} // namespace

QString FormatDecimal(double value, int decimals)
{
    // Not a number, infinity or a value no media property can have (a damaged project) shows as
    // nothing rather than "nan" or hundreds of digits.
    if (!std::isfinite(value) || std::abs(value) >= kLargestDecimal)
        return {};
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', u',');
    return text;
}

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

double LeadingDouble(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    QByteArray number;
    qsizetype digits = TakeDigits(text, i, number);
    if (i < text.size() && text[i] == u'.') {
        number += '.';
        digits += TakeDigits(text, ++i, number);
    }
    // A sign or point alone is no number, but digits on one side of the point suffice, so ".5" and
    // "5." both count.
    if (digits == 0)
        return 0.0;
    TakeExponent(text, i, number);

    double value = 0.0;
    // from_chars ignores the locale and takes no leading plus, hence the sign is read apart. Out
    // of range, it leaves the value untouched without telling in which direction, so IsTooLarge
    // decides: "1e400" gives infinity, "1e-400" gives 0.
    const auto [end, error] = std::from_chars(number.cbegin(), number.cend(), value);
    if (error == std::errc::result_out_of_range)
        value = IsTooLarge(number) ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

QString UpperGerman(QStringView text)
{
    QString upper;
    UpperGerman(text, upper);
    return upper;
}

void UpperGerman(QStringView text, QString& upper)
{
    upper.resize(text.size());
    QChar* out = upper.data();
    for (const QChar c : text) {
        // Most letters are ASCII and need no table.
        const char16_t u = c.unicode();
        *out++ = u < 0x80 ? QChar(u >= u'a' && u <= u'z' ? char16_t(u - 0x20) : u) : c.toUpper();
    }
}

QString TextForEdit(const QString& stored)
{
    QString shown = stored;
    shown.replace(u"\r\n"_s, u"\n"_s);
    return shown;
}

QString TextFromEdit(const QString& edited)
{
    // Existing "\r\n" pairs are reduced first, or the replacement below would turn them into
    // "\r\r\n".
    QString stored = TextForEdit(edited);
    stored.replace(u'\n', u"\r\n"_s);
    return stored;
}
