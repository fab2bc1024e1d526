// GPX files of a track: the exact bytes, and what xmllint and gpsbabel make of them.
#include "core/geo/GpxWriter.h"

#include "support/GeoTestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Writes tracks and checks them at three levels: the exact bytes of one document, the values an
// XML reader finds, and the verdict of outside tools. WriteTrack writes a file and returns its
// path, ExpectValidGpx runs the tool checks on that path, and ReadPoints and TrackName take the
// file's bytes apart again. The input is records made from lines whose fields are separated by "|
// ". The creation time is fixed because it appears in the document's text, which would otherwise
// differ from run to run.
const QDateTime kCreated(QDate(2024, 3, 9), QTime(7, 5, 3));

// The track points of a document as an XML reader sees them: lat, lon, ele and time (empty when the
// element is missing).
struct ReadPoint
{
    // The values stay text so that the written digits are compared as well: "11.500000" and "11.5"
    // would be equal as numbers.
    QString lat;
    QString lon;
    QString ele;
    QString time;
    friend bool operator==(const ReadPoint&, const ReadPoint&) = default;
};

// Lets googletest print readable points when a comparison fails. It finds the operator through the
// namespace of ReadPoint, so both have to stay in the same one.
std::ostream& operator<<(std::ostream& out, const ReadPoint& p)
{
    return out << "{" << p.lat.toStdString() << ", " << p.lon.toStdString() << ", " << p.ele.toStdString()
               << ", " << p.time.toStdString() << "}";
}

// Goes through the document once: a trkpt element appends a point with its two attributes, and an
// ele or time element after it fills in that last point. The document must hold no ele or time
// before the first trkpt, because last() needs a point to exist.
QList<ReadPoint> ReadPoints(const QByteArray& document)
{
    QList<ReadPoint> points;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"trkpt"_s) {
            points.append({xml.attributes().value(u"lat"_s).toString(),
                           xml.attributes().value(u"lon"_s).toString(),
                           {},
                           {}});
        } else if (xml.name() == u"ele"_s) {
            points.last().ele = xml.readElementText();
        } else if (xml.name() == u"time"_s) {
            points.last().time = xml.readElementText();
        }
    }
    // A parse error also makes atEnd() true and ends the loop. Without this check a broken
    // document would look like one with fewer points.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return points;
}

// Returns the text of the first name element, which is the track's because the metadata written
// before it has none. A document without such an element gives an empty string.
QString TrackName(const QByteArray& document)
{
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"name"_s)
            return xml.readElementText();
    }
    return {};
}

QString WriteTrack(const QTemporaryDir& dir, const QString& name, const MetadataRecords& points)
{
    const QString path = dir.filePath(name);
    QString error;
    // EXPECT and not ASSERT, because an ASSERT can only be used in a function returning void. The
    // path is returned even if writing failed, and the checks that follow then fail on it.
    EXPECT_TRUE(GpxWriter(u"Red"_s, kCreated).WriteFile(path, points, error)) << error.toStdString();
    return path;
}

// Well-formed XML can still break the GPX schema, so both are checked. When a tool reports a
// problem, its own error output goes into the test's message.
void ExpectValidGpx(const QString& path)
{
    const ToolResult wellFormed = CheckWellFormed(path);
    EXPECT_EQ(wellFormed.exitCode, 0) << wellFormed.err.toStdString();
    const ToolResult schema = CheckGpxSchema(path);
    EXPECT_EQ(schema.exitCode, 0) << schema.err.toStdString();
}

} // namespace

TEST(GpxWriter, DocumentHasThePiecesInOrder)
{
    // Of the six fields the document takes latitude, longitude, height and the last one, the full
    // time; speed and the separate clock time do not appear. Heights lose their unit: "520 m Above
    // Sea Level" becomes 520.
    const MetadataRecords points = GeoRecords({
        u"48.137154 N| 11.575382 E| 520 m Above Sea Level| 12.5 km/h| 10:15:00| 2012-06-01T10:15:00Z"_s,
        u"33.900000 S| 0.500000 W| 3.5 m Above Sea Level| 0 km/h| 10:15:01| 2012-06-01T10:15:01Z"_s,
    });
    // The '&' in the link has to arrive as "&amp;", as a bare one would make the attribute invalid
    // XML.
    const QByteArray document = GpxWriter(u"DarkCyan"_s, kCreated, u"https://example.org/lumikat?a=1&b=2"_s)
                                    .Document(u"00125_abc.gpx"_s, points);

    // The raw string takes over quotes, indentation and line breaks as typed, so reformatting it
    // changes what is expected. The creation time is written day first and with leading zeros.
    QString expected = uR"(<?xml version="1.0" encoding="utf-8"?>
<gpx creator="Lumikat.exe" version="1.1"
xsi:schemaLocation="http://www.topografix.com/GPX/1/1
http://www.topografix.com/GPX/1/1/gpx.xsd
http://www.garmin.com/xmlschemas/WaypointExtension/v1
http://www8.garmin.com/xmlschemas/WaypointExtensionv1.xsd
http://www.garmin.com/xmlschemas/TrackPointExtension/v1
http://www.garmin.com/xmlschemas/TrackPointExtensionv1.xsd
http://www.garmin.com/xmlschemas/GpxExtensions/v3
http://www8.garmin.com/xmlschemas/GpxExtensionsv3.xsd
http://www.garmin.com/xmlschemas/ActivityExtension/v1
http://www8.garmin.com/xmlschemas/ActivityExtensionv1.xsd
http://www.garmin.com/xmlschemas/AdventuresExtensions/v1
http://www8.garmin.com/xmlschemas/AdventuresExtensionv1.xsd
http://www.garmin.com/xmlschemas/PressureExtension/v1
http://www.garmin.com/xmlschemas/PressureExtensionv1.xsd
http://www.garmin.com/xmlschemas/TripExtensions/v1
http://www.garmin.com/xmlschemas/TripExtensionsv1.xsd
http://www.garmin.com/xmlschemas/TripMetaDataExtensions/v1
http://www.garmin.com/xmlschemas/TripMetaDataExtensionsv1.xsd
http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensions/v1
http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensionsv1.xsd
http://www.garmin.com/xmlschemas/CreationTimeExtension/v1
http://www.garmin.com/xmlschemas/CreationTimeExtensionsv1.xsd"
xmlns="http://www.topografix.com/GPX/1/1"
xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
xmlns:wptx1="http://www.garmin.com/xmlschemas/WaypointExtension/v1"
xmlns:gpxtrx="http://www.garmin.com/xmlschemas/GpxExtensions/v3"
xmlns:gpxtpx="http://www.garmin.com/xmlschemas/TrackPointExtension/v1"
xmlns:gpxx="http://www.garmin.com/xmlschemas/GpxExtensions/v3"
xmlns:trp="http://www.garmin.com/xmlschemas/TripExtensions/v1"
xmlns:adv="http://www.garmin.com/xmlschemas/AdventuresExtensions/v1"
xmlns:prs="http://www.garmin.com/xmlschemas/PressureExtension/v1"
xmlns:tmd="http://www.garmin.com/xmlschemas/TripMetaDataExtensions/v1"
xmlns:vptm="http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensions/v1"
xmlns:ctx="http://www.garmin.com/xmlschemas/CreationTimeExtension/v1">
  <metadata>
    <link href="https://example.org/lumikat?a=1&amp;b=2">
      <text>Hergestellt mit dem Programm Lumikat.exe am 09.03.2024 07:05:03</text>
    </link>
  </metadata>
  <trk>
   <name>00125_abc.gpx</name>
  <extensions>
    <gpxx:TrackExtension>
      <gpxx:DisplayColor>DarkCyan</gpxx:DisplayColor>
    </gpxx:TrackExtension>
  </extensions>
   <trkseg>
      <trkpt lat="48.137154" lon="11.575382">
        <ele>520</ele>
        <time>2012-06-01T10:15:00Z</time>
      </trkpt>
      <trkpt lat="-33.900000" lon="-0.500000">
        <ele>3.5</ele>
        <time>2012-06-01T10:15:01Z</time>
      </trkpt>
   </trkseg>
  </trk>
</gpx>
)"_s;
    // The literal has plain line feeds while the document ends its lines with CR LF.
    expected.replace(u"\n"_s, u"\r\n"_s);
    // Compared as std::string, which googletest can print as readable text.
    EXPECT_EQ(QString::fromUtf8(document).toStdString(), expected.toStdString());
}

TEST(GpxWriter, ConsumersReadTheTrack)
{
    QTemporaryDir dir;
    const QString path = WriteTrack(
        dir, u"Stadtrundgang.gpx"_s,
        GeoRecords({
            u"48.117300 N| 11.516667 E| 545 m| 18.52 km/h| 12:00:00| 2020-06-15T12:00:00Z"_s,
            u"48.117467 N| 11.517000 E| 546.5 m| 20.3 km/h| 12:00:01| 2020-06-15T12:00:01Z"_s,
            u"31.500000 S| 35.500000 W| 430 m Below Sea Level| 0 km/h| 12:00:02| 2020-06-15T12:00:02Z"_s,
        }));
    // Checked before gpsbabel reads the file, so that a formal error is reported as such and not
    // just as wrong values.
    ExpectValidGpx(path);

    const QList<QMap<QString, QString>> points = GpsbabelPoints(path);
    // The loop below reads three points by index, so fewer of them must end the test here.
    ASSERT_EQ(points.size(), 3);
    // In the third point south, west and "Below Sea Level" each turn a positive number negative,
    // so 430 m is expected as -430.
    const struct
    {
        double lat, lon, ele;
        QString time;
    } expected[] = {
        {48.1173, 11.516667, 545, u"12:00:00"_s},
        {48.117467, 11.517, 546.5, u"12:00:01"_s},
        {-31.5, -35.5, -430, u"12:00:02"_s},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(points[i].value(u"Latitude"_s).toDouble(), expected[i].lat);
        EXPECT_DOUBLE_EQ(points[i].value(u"Longitude"_s).toDouble(), expected[i].lon);
        EXPECT_DOUBLE_EQ(points[i].value(u"Altitude"_s).toDouble(), expected[i].ele);
        // gpsbabel splits the single time element into a date and a time column. The three points
        // share the date, so only the time is in the table.
        EXPECT_EQ(points[i].value(u"Date"_s), u"2020/06/15"_s);
        EXPECT_EQ(points[i].value(u"Time"_s), expected[i].time);
    }
}

// Each row is one stored track point and what becomes of it; a row without lat is left out.
TEST(GpxWriter, TrackPointRules)
{
    // Latitude and longitude must both be numbers, otherwise the point is dropped, as with "abc
    // E", with markup inside the latitude or with a lone latitude. A height or time that cannot be
    // used, such as "inf" or a date written with colons, costs only its own element.
    const struct
    {
        const char16_t* line;
        // An empty lat marks a row that must not be written. An empty ele or time means the point
        // stays but that element is missing.
        ReadPoint expected;
    } cases[] = {
        {u"48.123456 N| 11.500000 E| 520 m Above Sea Level| 1 km/h| 10:15:00| 2012-06-01T10:15:00Z",
         {u"48.123456"_s, u"11.500000"_s, u"520"_s, u"2012-06-01T10:15:00Z"_s}},
        {u"33.900000 S| 0.500000 W| 12.25 m| - -| -| 2012-06-01T10:15:00+02:00",
         {u"-33.900000"_s, u"-0.500000"_s, u"12.25"_s, u"2012-06-01T10:15:00+02:00"_s}},
        // ExifTool writes heights below sea level with a positive number.
        {u"31.500000 N| 35.500000 E| 430 m Below Sea Level| -| -| -",
         {u"31.500000"_s, u"35.500000"_s, u"-430"_s, {}}},
        // ExifTool prints "-" for a missing value.
        {u"48.117300 N| 11.516667 E| -| 18.52 -| -| -", {u"48.117300"_s, u"11.516667"_s, {}, {}}},
        {u"48.117300 N| 11.516667 E| inf| -| -| 0000-00-00T00:00:00Z",
         {u"48.117300"_s, u"11.516667"_s, {}, {}}},
        {u"48.117300 N| 11.516667 E| 545 m| -| -| 2012:06:01 10:15:00",
         {u"48.117300"_s, u"11.516667"_s, u"545"_s, {}}},
        {u"-| -| -| - -| -| -", {}},
        {u"48.1\"/><x y=\" N| 11.5 E| 1 m| -| -| -", {}},
        {u"48.117300 N| abc E| 1 m| -| -| -", {}},
        {u"48.117300 N", {}},
    };
    // All rows go into one document, so a dropped row must neither disturb its neighbours nor
    // change their order. The ten rows give six points.
    MetadataRecords records;
    QList<ReadPoint> expected;
    for (const auto& c : cases) {
        records.append(GeoRecord(QString::fromUtf16(c.line)));
        if (!c.expected.lat.isEmpty())
            expected.append(c.expected);
    }
    QTemporaryDir dir;
    const QString path = WriteTrack(dir, u"regeln.gpx"_s, records);
    // The document must satisfy the schema even where points have no height or time.
    ExpectValidGpx(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadPoints(file.readAll()), expected);
}

TEST(GpxWriter, TrackNameKeepsMarkupCharacters)
{
    // Each text is used as the file name, and the writer takes the track name from it. None may
    // hold a slash, which would make part of it a folder. The "&amp;" in the third name has to
    // come back as these five characters, so text that already looks escaped is escaped again.
    const QString names[] = {
        u"<&>\"'.gpx"_s,
        u"Ü & Ö <Sommer> \"2023\" it's.gpx"_s,
        u"]]>&amp;<name>x.gpx"_s,
        u"Steuer\u0001zeichen\u001F.gpx"_s,
    };
    const MetadataRecords points = GeoRecords({u"48.1 N| 11.5 E| 1 m| -| -| -"_s});
    QTemporaryDir dir;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = WriteTrack(dir, name, points);
        ExpectValidGpx(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Only the track name inside the document changes, for the last of the four names; the
        // file on disk keeps its control characters.
        QString readable = name;
        // XML 1.0 has no way to write these characters at all.
        readable.replace(QChar(0x01), QChar(0xFFFD)).replace(QChar(0x1F), QChar(0xFFFD));
        EXPECT_EQ(TrackName(file.readAll()), readable);
        EXPECT_EQ(GpsbabelPoints(path).size(), 1);
    }
}

TEST(GpxWriter, ReplacesAnOldFileAndReportsAFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"spur.gpx"_s);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Much longer than the new document. Anything left of it behind the closing tag would fail the
    // well-formed check below.
    old.write(QByteArray(100'000, 'x'));
    old.close();
    WriteTrack(dir, u"spur.gpx"_s, GeoRecords({u"48.1 N| 11.5 E| 1 m| -| -| -"_s}));
    ExpectValidGpx(path);

    QString error;
    // The folder "fehlt" does not exist and the writer does not create it.
    const QString missing = dir.filePath(u"fehlt/spur.gpx"_s);
    EXPECT_FALSE(GpxWriter(u"Red"_s, kCreated).WriteFile(missing, {}, error));
    // Only the start of the message is compared, which names the full path; what follows it is
    // left open.
    EXPECT_TRUE(error.startsWith(u"Die Datei „"_s + missing + u"“ kann nicht geschrieben werden."_s))
        << error.toStdString();
    EXPECT_FALSE(QFile::exists(missing));
}
