/*
 * Makes catalogue entries with plausible German texts, media properties, scenes, geo data and
 * camera data, and saves them as a project on request. The random values all come from one seeded
 * generator, so with the same build a seed and count give the same entries, and an added or moved
 * draw changes what follows it. MakeEntry keeps the current event (folder, place, day, position)
 * in members, so that neighbouring entries share it. It then runs AddMedia, AddScenes, AddGeo and
 * AddCamera in that order; AddCamera reads back what AddMedia and AddGeo wrote.
 */
#include "support/ProjectGenerator.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"

#include <cmath>
#include <QDate>
#include <QTime>

using namespace Qt::StringLiterals;

namespace {

// The chosen text becomes the last folder of the entry's path.
const QStringList kEvents = {
    u"Urlaub_Italien"_s,    u"Geburtstag_Oma"_s,    u"Weihnachten"_s,   u"Wanderung_Zugspitze"_s,
    u"Hochzeit_Lisa_Tom"_s, u"Sommerfest_Verein"_s, u"Ostsee_Rügen"_s,  u"Skiurlaub_Tirol"_s,
    u"Einschulung_Ben"_s,   u"Städtetrip_Wien"_s,   u"Radtour_Donau"_s, u"Fasching"_s,
};
const QStringList kPlaces = {
    u"Malcesine, Gardasee"_s, u"München"_s, u"Garmisch-Partenkirchen"_s, u"Binz, Rügen"_s, u"Innsbruck"_s,
    u"Wien, Prater"_s,        u"Passau"_s,  u"Köln, Altstadt"_s,
};
const QStringList kPersons = {u"Anna"_s, u"Jörg"_s,     u"Lisa"_s,    u"Tom"_s,
                              u"Ben"_s,  u"Oma Erna"_s, u"Opa Karl"_s};
const QStringList kMoments = {
    u"Ankunft am Hafen"_s,      u"Spaziergang durch die Altstadt"_s, u"Abendessen auf der Terrasse"_s,
    u"Blick vom Gipfel"_s,      u"Kinder spielen am Strand"_s,       u"Bootsfahrt bei Sonnenuntergang"_s,
    u"Anschneiden der Torte"_s, u"Bescherung unterm Baum"_s,         u"Feuerwerk über dem See"_s,
};
const QStringList kMoods = {u"bei strahlendem Sonnenschein"_s, u"leider etwas verwackelt"_s,
                            u"mit Musik im Hintergrund"_s, u"Ton teilweise windig"_s, u"schönste Szene"_s};

// Paired by position with the values AddGeo writes, six of each. AddCamera also picks values 0, 2
// and 5 by number, so a changed order has to be followed in both methods.
const QStringList kGeoNames = {u"Geografische Breite"_s,
                               u"Geografische Länge"_s,
                               u"Höhe"_s,
                               u"Geschwindigkeit des GPS-Empfängers"_s,
                               u"GPS-Zeit (Atomuhr)"_s,
                               u"Erstellungsdatum/-uhrzeit"_s};

// Paired by position with the 22 values of the first record in AddCamera; add or move a name and
// its value together.
const QStringList kCameraNames = {
    u"Hersteller"_s,
    u"Kameramodell"_s,
    u"Seriennummer"_s,
    u"Firmware-Version"_s,
    u"Objektiv"_s,
    u"Belichtungszeit"_s,
    u"Blendenwert"_s,
    u"ISO-Empfindlichkeit"_s,
    u"Belichtungsprogramm"_s,
    u"Belichtungskorrektur"_s,
    u"Messmethode"_s,
    u"Blitz"_s,
    u"Brennweite"_s,
    u"Weißabgleich"_s,
    u"Bildstabilisator"_s,
    u"Fokusmodus"_s,
    u"Aufnahmemodus"_s,
    u"Farbraum"_s,
    u"Kontrast"_s,
    u"Sättigung"_s,
    u"Schärfe"_s,
    u"Ausrichtung"_s,
};
// Paired by position with the 20 values of the second record in AddCamera.
const QStringList kCompositeNames = {
    u"Bildgröße"_s,
    u"Megapixel"_s,
    u"Blende"_s,
    u"Verschlusszeit"_s,
    u"Lichtwert"_s,
    u"Brennweite (35mm)"_s,
    u"Cropfaktor"_s,
    u"Sichtfeld"_s,
    u"Zerstreuungskreis"_s,
    u"Hyperfokale Distanz"_s,
    u"Dauer"_s,
    u"Durchschn. Bitrate"_s,
    u"Drehung"_s,
    u"GPS-Position"_s,
    u"GPS-Höhe"_s,
    u"Objektiv-ID"_s,
    u"Objektivtyp"_s,
    u"Scale Factor To 35 mm"_s,
    u"Lichtwert (Szene)"_s,
    u"Erstellt"_s,
};

// The prefix starts both the file name and the serial number; the extension ends up deciding the
// entry's type and format profile.
struct Camera
{
    QString maker;
    QString model;
    QString prefix;
    QString extension;
    QString lens;
};
// The order matters to MakeEntry: the last model is used for every fourth entry, the first three
// take turns in blocks.
const Camera kCameras[] = {
    {u"Panasonic"_s, u"DC-GH5"_s, u"P10"_s, u"MP4"_s, u"LUMIX G VARIO 12-60/F3.5-5.6"_s},
    {u"GoPro"_s, u"HERO9 Black"_s, u"GH01"_s, u"MP4"_s, u"Weitwinkel 3 mm"_s},
    {u"Sony"_s, u"ILCE-6400"_s, u"C0"_s, u"MP4"_s, u"E 18-135mm F3.5-5.6 OSS"_s},
    {u"Apple"_s, u"iPhone 12"_s, u"IMG_"_s, u"MOV"_s, u"iPhone 12 back dual wide camera 4.2mm f/1.6"_s},
};

// Pads with a leading zero, 7 to "07"; longer numbers stay whole, 123 remains "123".
QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// Splits a decimal angle into degrees, minutes and seconds. 47.5125 gives 47 degrees, 0.5125 * 60
// = 30.75 and so 30 minutes, and the remaining 0.0125 degrees are 45.00 seconds. The sign shows
// only in the letter, and zero takes the positive one.
QString Dms(double value, QChar positive, QChar negative)
{
    const double absolute = std::fabs(value);
    const int degrees = int(absolute);
    const int minutes = int((absolute - degrees) * 60);
    const double seconds = (absolute - degrees - minutes / 60.0) * 3600;
    return u"%1 deg %2' %3\" %4"_s.arg(degrees)
        .arg(minutes)
        .arg(seconds, 0, 'f', 2)
        .arg(value < 0 ? negative : positive);
}

} // namespace

ProjectGenerator::ProjectGenerator(quint32 seed) : m_Random(seed) {}

// Both ends are included, and from must not exceed to. The distribution is made anew for each
// draw, so m_Random holds the only state.
int ProjectGenerator::Pick(int from, int to)
{
    return std::uniform_int_distribution<int>(from, to)(m_Random);
}

// The list must not be empty, since that would ask for a number between 0 and -1. The result
// refers into the list and lives only as long as it does.
const QString& ProjectGenerator::PickOf(const QStringList& list)
{
    return list.at(Pick(0, int(list.size()) - 1));
}

// Numbering should begin at 0: that index starts an event without a draw, and later entries keep
// its folder, place, day and position until a 1 in 40 draw starts another.
std::unique_ptr<CatalogueEntry> ProjectGenerator::MakeEntry(qsizetype index)
{
    // A new event folder every few dozen files, as a camera card is copied after a trip.
    if (index == 0 || Pick(0, 39) == 0) {
        m_Year = Pick(2014, 2023);
        m_DayOfYear = Pick(1, 360);
        m_Folder = u"/media/anna/Kamera/%1/%2/"_s.arg(m_Year).arg(PickOf(kEvents));
        m_Places = PickOf(kPlaces);
        // Latitudes run from 45.5 to 53.5 and longitudes from 6.0 to 15.0, in steps of 0.0001
        // degrees.
        m_Latitude = 45.5 + Pick(0, 80000) / 10000.0;
        m_Longitude = 6.0 + Pick(0, 90000) / 10000.0;
    }
    // Indexes 3, 7, 11 and so on take model 3. The others change model every 500 entries: 0 gives
    // model 0, 500 gives 1, 1000 gives 2 and 1500 gives 0 again.
    m_Camera = index % 4 == 3 ? 3 : int(index / 500 % 3);
    const Camera& camera = kCameras[m_Camera];
    // Counted from 1 January, so day 1 is 2 January, and day 360 still falls in December of the
    // same year.
    const QDate date = QDate(m_Year, 1, 1).addDays(m_DayOfYear);
    // The latest time is 21:59:59, so the few seconds AddGeo adds never pass midnight.
    const QTime time(Pick(8, 21), Pick(0, 59), Pick(0, 59));
    const QString day = date.toString(u"yyyy-MM-dd"_s);
    const QString stamp = day + u' ' + time.toString(u"HH:mm:ss"_s);
    const qint64 durationMs = Pick(4000, 900000);

    auto entry = std::make_unique<CatalogueEntry>();
    entry->m_Verzeichnis = m_Folder;
    // The number has five digits and starts over after 90,000 entries: index 0 gives P1010000.MP4,
    // and index 90000 gives 10000 again.
    entry->m_Dateiname = camera.prefix + QString::number(10000 + index % 90000) + u'.' + camera.extension;
    entry->m_Typ = CatalogueEntry::TypeOfFileName(entry->m_Dateiname);
    entry->m_Beschreibung = PickOf(kMoments) + u", "_s + PickOf(kMoods);
    // Two independent draws, so the same person can appear twice.
    entry->m_Personen = PickOf(kPersons) + u", "_s + PickOf(kPersons);
    entry->m_Orte = m_Places;
    entry->m_Datum = OleDate::FromDateAndTime(date, time);
    entry->m_Herkunft = CatalogueEntry::eigenerFilm;
    entry->m_VolumeSerial = 0x5A3C91F2;

    // The order is needed: AddCamera looks up the frame width and the first geo record. Moving a
    // call also moves its draws and so changes the generated data.
    AddMedia(*entry, entry->m_Dateiname, stamp, durationMs);
    AddScenes(*entry, durationMs);
    AddGeo(*entry, m_Latitude, m_Longitude, day, time.msecsSinceStartOfDay() / 1000);
    AddCamera(*entry, durationMs);
    return entry;
}

void ProjectGenerator::AddMedia(CatalogueEntry& entry, const QString& fileName, const QString& stamp,
                                qint64 durationMs)
{
    // One file in four is UHD. This one draw settles width, height, bit rate and codec profile
    // together, so they agree with each other.
    const bool uhd = Pick(0, 3) == 0;
    const double frameRate = Pick(0, 1) ? 50.0 : 29.97;
    MediaProperties& m = entry.m_Media.Edit();
    m.m_VideoBitRate = uhd ? 100000000 : Pick(16000000, 28000000);
    // Dividing by 8000 turns bits per second into bytes per millisecond. 10,000 ms at 100,000,000
    // bit/s give 10,000 * (12,500 + 32) = 125,320,000 bytes. The product is computed in 64 bits,
    // as the longest files exceed 32.
    m.m_FileSize = durationMs * (m.m_VideoBitRate / 8000 + 32);
    // The lower-case form is what the format profile below is compared with, so it has to be set
    // first.
    m.m_FileExtension = fileName.section(u'.', -1).toLower();
    m.m_FileName = fileName;
    m.m_EncodedDate = u"UTC "_s + stamp;
    m.m_FileModifiedDate = stamp;
    m.m_VideoCount = 1;
    m.m_AudioCount = 1;
    m.m_Format = u"MPEG-4"_s;
    m.m_FormatProfile = m.m_FileExtension == u"mov"_s ? u"QuickTime"_s : u"Base Media"_s;
    m.m_Duration = durationMs;
    // 754,321 ms become "12 min 34 s"; the rest of a second is dropped.
    m.m_DurationString = u"%1 min %2 s"_s.arg(durationMs / 60000).arg(durationMs / 1000 % 60);
    m.m_Width = uhd ? 3840 : 1920;
    m.m_Height = uhd ? 2160 : 1080;
    m.m_DisplayAspectRatio = u"16:9"_s;
    m.m_FrameRate = frameRate;
    m.m_VideoBitRateMode = u"VBR"_s;
    m.m_VideoCodec = u"AVC"_s;
    m.m_VideoCodecProfile = uhd ? u"High@L5.1"_s : u"Main@L4.1"_s;
    m.m_VideoCodecSettings = u"CABAC / 2 Ref Frames"_s;
    m.m_VideoCodecInfo = u"Advanced Video Codec"_s;
    m.m_VideoCodecId = u"avc1"_s;
    // Rounded down: 10,000 ms at 29.97 frames per second are 299.7 and so 299 frames.
    m.m_FrameCount = qint32(durationMs * frameRate / 1000);
    m.m_AudioBitRate = Pick(0, 1) ? 256000 : 128000;
    m.m_SamplingRate = 48000;
    m.m_Channels = 2;
    m.m_AudioFormat = u"AAC"_s;
    m.m_AudioFormatVersion = u"Version 4"_s;
    m.m_AudioFormatProfile = u"LC"_s;
    m.m_AudioCodec = u"AAC LC"_s;
    m.m_AudioCodecInfo = u"Advanced Audio Codec Low Complexity"_s;
    m.m_AudioCodecId = u"mp4a-40-2"_s;
}

void ProjectGenerator::AddScenes(CatalogueEntry& entry, qint64 durationMs)
{
    const int seconds = int(durationMs / 1000);
    // Three scenes that join without gaps, in whole seconds: 100 seconds are cut at 0, 33, 66 and
    // 100. The shortest file, 4 seconds, gives 0, 1, 2 and 4, so no scene is empty.
    const int cuts[4] = {0, seconds / 3, 2 * seconds / 3, seconds};
    for (int i = 0; i < 3; ++i)
        entry.m_Szenen.append(Scene{cuts[i], cuts[i + 1], PickOf(kMoments)});
}

// Writes five records one second apart, each a little further north and east and 0.3 m higher,
// like a slowly moving camera.
void ProjectGenerator::AddGeo(CatalogueEntry& entry, double latitude, double longitude, const QString& day,
                              int secondOfDay)
{
    // Exif writes dates with colons, 2021-07-14 as 2021:07:14.
    QString exifDay = day;
    exifDay.replace(u'-', u':');
    const double altitude = 400 + Pick(0, 15000) / 10.0;
    for (int i = 0; i < 5; ++i) {
        const int second = secondOfDay + i;
        const QString time =
            TwoDigits(second / 3600) + u':' + TwoDigits(second / 60 % 60) + u':' + TwoDigits(second % 60);
        MetadataRecord record;
        record.m_Namen = kGeoNames;
        // A braced list is evaluated from left to right, so the speed draw keeps its place in the
        // sequence.
        record.m_Werte = {Dms(latitude + i * 0.00003, u'N', u'S'),
                          Dms(longitude + i * 0.00004, u'E', u'W'),
                          QString::number(altitude + i * 0.3, 'f', 1) + u" m"_s,
                          QString::number(Pick(0, 250) / 10.0, 'f', 1) + u" km/h"_s,
                          time,
                          exifDay + u' ' + time};
        entry.m_Geodaten.EditRecords().append(std::move(record));
    }
}

// Needs the width from AddMedia and at least one geo record from AddGeo, because constFirst must
// not be called on an empty list.
void ProjectGenerator::AddCamera(CatalogueEntry& entry, qint64 durationMs)
{
    const Camera& model = kCameras[m_Camera];
    // Focal length, shutter and aperture are drawn once and used in both records, so that the two
    // describe the same shot.
    const int focal = Pick(12, 60);
    // Gives 1/50 to 1/400 in steps of 50.
    const QString shutter = u"1/"_s + QString::number(Pick(1, 8) * 50);
    const QString aperture = QString::number(Pick(35, 80) / 10.0, 'f', 1);
    MetadataRecord camera;
    camera.m_Gruppe = u"Camera"_s;
    camera.m_Namen = kCameraNames;
    camera.m_Werte = {model.maker,
                      model.model,
                      model.prefix + QString::number(Pick(100000, 999999)),
                      u"2.5"_s,
                      model.lens,
                      shutter,
                      aperture,
                      QString::number(Pick(1, 16) * 100),
                      u"Programmautomatik"_s,
                      u"0"_s,
                      u"Mehrfeld"_s,
                      u"Blitz nicht ausgelöst"_s,
                      QString::number(focal) + u".0 mm"_s,
                      u"Automatisch"_s,
                      u"Ein, Modus 2"_s,
                      u"AF-C"_s,
                      u"Video"_s,
                      u"sRGB"_s,
                      u"Normal"_s,
                      u"Normal"_s,
                      u"Normal"_s,
                      u"Horizontal (normal)"_s};
    MetadataRecord composite;
    composite.m_Gruppe = u"Composite"_s;
    composite.m_Namen = kCompositeNames;
    // Follows kCompositeNames. The doubled focal length fits the fixed crop factor of 2.0, and the
    // duration can begin with a fixed "0:" because no file is longer than 15 minutes: 754,321 ms
    // become 0:12:34.
    composite.m_Werte = {entry.m_Media->m_Width == 3840 ? u"3840x2160"_s : u"1920x1080"_s,
                         entry.m_Media->m_Width == 3840 ? u"8.3"_s : u"2.1"_s,
                         aperture,
                         shutter,
                         QString::number(Pick(60, 140) / 10.0, 'f', 1),
                         QString::number(focal * 2) + u".0 mm"_s,
                         u"2.0"_s,
                         QString::number(Pick(20, 80)) + u".5 deg"_s,
                         u"0.015 mm"_s,
                         QString::number(Pick(500, 3000) / 100.0, 'f', 2) + u" m"_s,
                         u"0:"_s + TwoDigits(int(durationMs / 60000)) + u':' +
                             TwoDigits(int(durationMs / 1000 % 60)),
                         QString::number(Pick(160, 280) / 10.0, 'f', 1) + u" Mbps"_s,
                         u"0"_s,
                         entry.m_Geodaten.Records().constFirst().m_Werte.at(0),
                         entry.m_Geodaten.Records().constFirst().m_Werte.at(2),
                         u"0 0"_s,
                         model.lens.section(u' ', 0, 0),
                         u"2.0"_s,
                         QString::number(Pick(60, 140) / 10.0, 'f', 1),
                         entry.m_Geodaten.Records().constFirst().m_Werte.at(5)};
    entry.m_Kameradaten.SetRecords({std::move(camera), std::move(composite)});
}

// Adds to what the list already holds. Each call counts from 0 again, so it begins with a new
// event and repeats the file numbers, while the random sequence continues.
void ProjectGenerator::Fill(EntryList& entries, qsizetype count)
{
    entries.Reserve(entries.GetSize() + count);
    for (qsizetype i = 0; i < count; ++i)
        entries.Add(MakeEntry(i));
}

// The fixed seed makes repeated calls with the same count write the same entries. They are all
// built in memory before saving, and the result and error text come from Save.
bool ProjectGenerator::WriteProject(const QString& path, qsizetype count, QString& error)
{
    EntryList entries(true);
    ProjectGenerator(20210714).Fill(entries, count);
    return ProjectFile::Save(path, entries, nullptr, error);
}
