/*
 * Builds a complete GPX document in memory as one string and then replaces the target file with it
 * in a single step. The document is a header with the schema lists, a metadata block, the start of
 * one track and one element for each usable point, followed by the closing tags that match what
 * the track start left open. Point values pass through the GeoTexts functions, and an empty result
 * there drops the element or the whole point. The text is joined by hand, so free text such as the
 * track name has to be escaped where it is inserted.
 */
#include "core/geo/GpxWriter.h"

#include "core/geo/GeoTexts.h"
#include "core/platform/DeviceWrite.h"
#include "core/platform/FileKinds.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifndef LUMIKAT_MAKER_URL
// Lets the code build without a configured address; the link in the metadata then has an empty
// href. A value from the build must be a quoted string literal, since it is passed to
// QStringLiteral.
#define LUMIKAT_MAKER_URL ""
#endif

using namespace Qt::StringLiterals;
using namespace GeoTexts;

namespace {

// The GPX 1.1 namespace and the Garmin extension schemas, each with its published schema document,
// in the order the header lists them.
constexpr QStringView kSchemaLocations[] = {
    u"http://www.topografix.com/GPX/1/1",
    u"http://www.topografix.com/GPX/1/1/gpx.xsd",
    u"http://www.garmin.com/xmlschemas/WaypointExtension/v1",
    u"http://www8.garmin.com/xmlschemas/WaypointExtensionv1.xsd",
    u"http://www.garmin.com/xmlschemas/TrackPointExtension/v1",
    u"http://www.garmin.com/xmlschemas/TrackPointExtensionv1.xsd",
    u"http://www.garmin.com/xmlschemas/GpxExtensions/v3",
    u"http://www8.garmin.com/xmlschemas/GpxExtensionsv3.xsd",
    u"http://www.garmin.com/xmlschemas/ActivityExtension/v1",
    u"http://www8.garmin.com/xmlschemas/ActivityExtensionv1.xsd",
    u"http://www.garmin.com/xmlschemas/AdventuresExtensions/v1",
    u"http://www8.garmin.com/xmlschemas/AdventuresExtensionv1.xsd",
    u"http://www.garmin.com/xmlschemas/PressureExtension/v1",
    u"http://www.garmin.com/xmlschemas/PressureExtensionv1.xsd",
    u"http://www.garmin.com/xmlschemas/TripExtensions/v1",
    u"http://www.garmin.com/xmlschemas/TripExtensionsv1.xsd",
    u"http://www.garmin.com/xmlschemas/TripMetaDataExtensions/v1",
    u"http://www.garmin.com/xmlschemas/TripMetaDataExtensionsv1.xsd",
    u"http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensions/v1",
    u"http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensionsv1.xsd",
    // The namespace is singular, its schema document plural, as Garmin published them.
    u"http://www.garmin.com/xmlschemas/CreationTimeExtension/v1",
    u"http://www.garmin.com/xmlschemas/CreationTimeExtensionsv1.xsd",
};

struct Namespace
{
    QStringView m_Prefix; // empty for the default namespace
    QStringView m_Name;
};

// "gpxtrx" and "gpxx" are bound to the same namespace. TrackStart() writes its elements with
// "gpxx", so that prefix has to stay declared or the file is no longer well-formed for a
// namespace-aware parser.
constexpr Namespace kNamespaces[] = {
    {u"", u"http://www.topografix.com/GPX/1/1"},
    {u"xsi", u"http://www.w3.org/2001/XMLSchema-instance"},
    {u"wptx1", u"http://www.garmin.com/xmlschemas/WaypointExtension/v1"},
    {u"gpxtrx", u"http://www.garmin.com/xmlschemas/GpxExtensions/v3"},
    {u"gpxtpx", u"http://www.garmin.com/xmlschemas/TrackPointExtension/v1"},
    {u"gpxx", u"http://www.garmin.com/xmlschemas/GpxExtensions/v3"},
    {u"trp", u"http://www.garmin.com/xmlschemas/TripExtensions/v1"},
    {u"adv", u"http://www.garmin.com/xmlschemas/AdventuresExtensions/v1"},
    {u"prs", u"http://www.garmin.com/xmlschemas/PressureExtension/v1"},
    {u"tmd", u"http://www.garmin.com/xmlschemas/TripMetaDataExtensions/v1"},
    {u"vptm", u"http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensions/v1"},
    {u"ctx", u"http://www.garmin.com/xmlschemas/CreationTimeExtension/v1"},
};

// A GPX coordinate from the stored text: trimmed, signed, and empty when it is not a number then.
QString GpxCoordinate(const QString& text, QChar negativeLetter)
{
    // Trimming has to come first: " 11.500000 W" then gives "-11.500000". Untrimmed, the sign
    // would land before the blank as "- 11.500000", which IsDecimal() refuses, and the point would
    // be lost.
    const QString coordinate = SignedCoordinate(text.trimmed(), negativeLetter);
    return IsDecimal(coordinate) ? coordinate : QString();
}

} // namespace

GpxWriter::GpxWriter(const QString& colourName, const QDateTime& created, const QString& makerAddress)
    : m_ColourName(colourName), m_Created(created), m_MakerAddress(makerAddress)
{}

QString GpxWriter::DefaultMakerAddress()
{
    return QStringLiteral(LUMIKAT_MAKER_URL);
}

QString GpxWriter::Header() const
{
    QString text = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                   u"<gpx creator=\"Lumikat.exe\" version=\"1.1\"\r\n"
                   u"xsi:schemaLocation=\""_s;
    // The attribute is one list separated by white space in which namespace and schema document
    // alternate. The line break between entries is that separator, so entries must be added in
    // pairs.
    for (qsizetype i = 0; i < qsizetype(std::size(kSchemaLocations)); ++i)
        text += (i > 0 ? u"\r\n"_s : QString()) + kSchemaLocations[i].toString();
    text += u"\"\r\n"_s;
    for (qsizetype i = 0; i < qsizetype(std::size(kNamespaces)); ++i) {
        const Namespace& space = kNamespaces[i];
        text += space.m_Prefix.isEmpty() ? u"xmlns"_s : u"xmlns:"_s + space.m_Prefix.toString();
        text += u"=\""_s + space.m_Name.toString() + u'"';
        // The last declaration also closes the start tag of the gpx element, so nothing can be
        // added to that element after this loop.
        text += i + 1 < qsizetype(std::size(kNamespaces)) ? u"\r\n"_s : u">\r\n"_s;
    }
    return text;
}

// The address goes into an attribute and is escaped for that. The date pattern yields digits,
// dots, colons and a blank, so it needs no escaping.
QString GpxWriter::Metadata() const
{
    return u"  <metadata>\r\n"
           u"    <link href=\""_s +
           XmlEscaped(m_MakerAddress) +
           u"\">\r\n"
           u"      <text>Hergestellt mit dem Programm Lumikat.exe am "_s +
           m_Created.toString(u"dd.MM.yyyy HH:mm:ss"_s) +
           u"</text>\r\n"
           u"    </link>\r\n"
           u"  </metadata>\r\n"_s;
}

// Leaves trk and trkseg open; Document() closes both after the points.
QString GpxWriter::TrackStart(const QString& trackName) const
{
    return u"  <trk>\r\n"
           u"   <name>"_s +
           XmlEscaped(trackName) +
           u"</name>\r\n"
           u"  <extensions>\r\n"
           u"    <gpxx:TrackExtension>\r\n"
           u"      <gpxx:DisplayColor>"_s +
           XmlEscaped(m_ColourName) +
           u"</gpxx:DisplayColor>\r\n"
           u"    </gpxx:TrackExtension>\r\n"
           u"  </extensions>\r\n"
           u"   <trkseg>\r\n"_s;
}

QString GpxWriter::TrackPoint(const MetadataRecord& point)
{
    const QString lat = GpxCoordinate(RecordValue(point, kBreite), u'S');
    const QString lon = GpxCoordinate(RecordValue(point, kLaenge), u'W');
    // One unusable coordinate drops the whole point, because a trkpt needs both attributes.
    // Document() appends the empty string, which leaves no trace in the file.
    if (lat.isEmpty() || lon.isEmpty())
        return {};
    // No escaping is needed here: IsDecimal() has let through digits, a dot and a minus sign at
    // most. The same holds for the elevation below, which may also carry a plus sign.
    QString text = u"      <trkpt lat=\""_s + lat + u"\" lon=\""_s + lon + u"\">\r\n"_s;
    const QString ele = GpxElevation(RecordValue(point, kHoehe));
    if (!ele.isEmpty())
        text += u"        <ele>"_s + ele + u"</ele>\r\n"_s;
    // The time comes from the combined date-time value, as GPX wants a full dateTime and kGpsZeit
    // holds a time of day. It has to follow ele, because the GPX schema fixes the order of the
    // child elements.
    const QString time = GpxTime(RecordValue(point, kDatumZeit));
    if (!time.isEmpty())
        text += u"        <time>"_s + XmlEscaped(time) + u"</time>\r\n"_s;
    return text + u"      </trkpt>\r\n"_s;
}

QByteArray GpxWriter::Document(const QString& trackName, const MetadataRecords& points) const
{
    QString text = Header() + Metadata() + TrackStart(trackName);
    for (const MetadataRecord& point : points)
        text += TrackPoint(point);
    text += u"   </trkseg>\r\n"
            u"  </trk>\r\n"
            u"</gpx>\r\n"_s;
    return text.toUtf8();
}

bool GpxWriter::WriteFile(const QString& path, const MetadataRecords& points, QString& error) const
{
    // QSaveFile would rename its temporary file over a device node or a FIFO.
    if (!FileKinds::IsRegularFileOrMissing(path)) {
        // The two-argument form of arg() fills both places in one pass, so a "%2" that happens to
        // be part of the path is not taken for a placeholder.
        error = u"Die Datei „%1“ kann nicht geschrieben werden.\n%2"_s.arg(
            QDir::toNativeSeparators(path), FileKinds::NonRegularFileMessage(path));
        return false;
    }
    // The track name is the last part of the path with its extension: "/out/Alpen.gpx" gives
    // "Alpen.gpx".
    const QByteArray bytes = Document(QFileInfo(path).fileName(), points);
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile may report a short final write as a successful commit and
    // replace the old file with a cut-off one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !DeviceWrite::WriteAll(file, bytes) ||
        !file.commit()) {
        error = u"Die Datei „%1“ kann nicht geschrieben werden.\n%2"_s.arg(QDir::toNativeSeparators(path),
                                                                           file.errorString());
        // Drops the temporary file and leaves whatever was at the path before. The error text is
        // read first, while it still describes the step that failed.
        file.cancelWriting();
        return false;
    }
    return true;
}
