#pragma once

#include "core/catalogue/MetadataRecord.h"

#include <QString>
#include <QStringView>

// The texts of a track point (one geo record of an entry) as the GPX file and the map page use them.
namespace GeoTexts {

// Positions of the six values of a geo record.
enum Value : int
{
    kBreite = 0,          // "48.123456 N"
    kLaenge = 1,          // " 11.575382 E"
    kHoehe = 2,           // " 520 m Above Sea Level"
    kGeschwindigkeit = 3, // " 12.5 km/h"
    kGpsZeit = 4,         // " 10:15:00"
    kDatumZeit = 5,       // " 2012-06-01T10:15:00Z"
};

// The value at `index` of a record, empty when the record holds fewer values.
QString RecordValue(const MetadataRecord& record, Value index);

// A coordinate as stored ("48.123456 N") made signed: "-" in front when the last character is
// `negativeLetter` ('S' or 'W'), then the blank and the letter removed. Blanks are kept as they are.
QString SignedCoordinate(const QString& text, QChar negativeLetter);

// Digits with an optional fraction and an optional leading "-"; nothing else, not even a blank.
bool IsDecimal(QStringView text);
// A decimal number as the map page may hand it to its script: the digits of IsDecimal with blanks
// allowed around the number and between the sign and the digits ("- 11.500000").
bool IsPlainNumber(QStringView text);
// An XML Schema dateTime, "2012-06-01T10:15:00Z", with an optional fraction and zone, naming a real
// date and time.
bool IsIsoDateTime(QStringView text);

// The elevation of a GPX track point from the stored altitude: the number before the first blank,
// negative below sea level; empty when the altitude is not a number (ExifTool prints "-" for a
// missing value).
QString GpxElevation(const QString& altitude);
// The time of a GPX track point: the stored date-time trimmed, or empty when it is not an ISO
// date-time.
QString GpxTime(const QString& dateTime);

// Text for XML content and attribute values: the five markup characters as entities, characters
// that XML 1.0 does not allow at all as U+FFFD.
QString XmlEscaped(QStringView text);

} // namespace GeoTexts
