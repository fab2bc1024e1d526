/*
 * Turns the stored texts of a geo record into forms that a GPX file or a map script can take.
 * Values come out of the record by position, coordinates get their sign from the trailing letter,
 * and anchored patterns then decide whether a text passes. The GPX conversions answer text they
 * can't use with an empty string, which the caller has to test for. Nothing here keeps state
 * between calls except the compiled patterns, which are function-local statics.
 */
#include "core/geo/GeoTexts.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

using namespace Qt::StringLiterals;

namespace GeoTexts {
namespace {

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool Matches(const QRegularExpression& pattern, QStringView text)
{
    return pattern.match(text).hasMatch();
}

} // namespace

QString RecordValue(const MetadataRecord& record, Value index)
{
    return record.m_Werte.value(index);
}

QString SignedCoordinate(const QString& text, QChar negativeLetter)
{
    // "11.500000 W" with 'W' becomes "-11.500000 W", then loses the blank and the letter:
    // "-11.500000". The two characters go whatever they are, and a text of two or fewer ends up
    // empty, so the result still has to be checked as a number.
    QString result = text.endsWith(negativeLetter) ? u'-' + text : text;
    result.chop(2);
    return result;
}

bool IsDecimal(QStringView text)
{
    static const QRegularExpression pattern(u"\\A-?[0-9]+(\\.[0-9]+)?\\z"_s);
    return Matches(pattern, text);
}

bool IsPlainNumber(QStringView text)
{
    static const QRegularExpression pattern(u"\\A *-? *[0-9]+(\\.[0-9]+)? *\\z"_s);
    return Matches(pattern, text);
}

bool IsIsoDateTime(QStringView text)
{
    static const QRegularExpression pattern(
        u"\\A(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(\\.\\d+)?(Z|[+-]\\d{2}:\\d{2})?\\z"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    const auto number = [&](int group) {
        return match.capturedView(group).toInt();
    };
    // The pattern checks the form alone; "2012-02-30T10:15:00Z" matches it and is refused here
    // because February has no 30th day.
    return QDate::isValid(number(1), number(2), number(3)) && QTime::isValid(number(4), number(5), number(6));
}

QString GpxElevation(const QString& altitude)
{
    const QString text = altitude.trimmed();
    QString number = text.section(u' ', 0, 0);
    // ExifTool writes heights below sea level as a positive number with these words behind it.
    if (text.endsWith(u" Below Sea Level"_s) && !number.startsWith(u'-'))
        number.prepend(u'-');
    // Besides "520" and "520.5" this takes "+3", "520." and ".5". A lone "-" or an empty text has
    // no digit and fails.
    static const QRegularExpression decimal(u"\\A[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)\\z"_s);
    return Matches(decimal, number) ? number : QString();
}

QString GpxTime(const QString& dateTime)
{
    // The reader keeps the blank in front of the value; schema validators refuse a time with it.
    const QString time = dateTime.trimmed();
    return IsIsoDateTime(time) ? time : QString();
}

QString XmlEscaped(QStringView text)
{
    QString result;
    result.reserve(text.size());
    // Going by code points keeps a surrogate pair together, so a character above U+FFFF is judged
    // and copied as one.
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'&':
            result += u"&amp;"_s;
            break;
        case U'<':
            result += u"&lt;"_s;
            break;
        case U'>':
            result += u"&gt;"_s;
            break;
        case U'"':
            result += u"&quot;"_s;
            break;
        case U'\'':
            result += u"&apos;"_s;
            break;
        default:
            result += IsXmlChar(c) ? QString::fromUcs4(&c, 1) : QString(QChar(0xFFFD));
        }
    }
    return result;
}

} // namespace GeoTexts
