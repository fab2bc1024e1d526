/*
 * Fills the table of properties shown for one file, arranged in groups of rows. The constructor
 * builds the groups from a fixed table, and numeric ids tie its rows to the values that FillFixed
 * sets from a media record. The camera and geo groups start without rows and are rebuilt from
 * metadata blocks by their own fill methods. Each fill method first removes what the previous file
 * left, so they can be called repeatedly and with null.
 */
#include "core/catalogue/PropertyRows.h"

#include "core/catalogue/MediaProperties.h"
#include "core/catalogue/MetadataBlock.h"
#include "core/platform/TextForms.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Template of a row whose name and description never change. The views point into string literals,
// which live as long as the program.
struct FixedRow
{
    int m_Id;
    QStringView m_Name;
    QStringView m_Description;
};

struct FixedGroup
{
    QStringView m_Name;
    QList<FixedRow> m_Rows;
};

const QList<FixedGroup>& FixedGroups()
{
    // The position of a group matters: the fill methods index m_Groups with constants such as
    // kAudio, so reordering groups here means changing those too. Ids are searched, not used as
    // indexes, so gaps such as 27 or 53 do no harm, but an id has to be unique across all groups
    // because FindRow stops at the first match.
    static const QList<FixedGroup> groups = {
        {u"Zusammenfassung",
         {{100, u"Gesamt", u"Zusammenfassung der Eigenschaften der Datei"},
          {101, u"Video", u"Zusammenfassung der Eigenschaften des 1. Videostreams"},
          {102, u"Audio", u"Zusammenfassung der Eigenschaften des 1. Audiostreams"}}},
        {u"Allgemein",
         {{10, u"Dateiname", u"Name der Datei ohne Verzeichnis"},
          {1, u"Dateigröße", u"Größe der Datei"},
          {2, u"Dateityp", u"Dateierweiterung"},
          {3, u"Kodierdatum", u"Datum der Kodierung, nicht das Dateidatum"},
          {4, u"Datum", u"Dateidatum und Uhrzeit"},
          {5, u"Anz. Videos", u"Anzahl der Videostreams"},
          {6, u"Anz. Audios", u"Anzahl der Audiostreams"},
          {7, u"Format", u"Format"},
          {8, u"Formatprofil", u"Profil des Formats"},
          {9, u"Dauer", u"Spieldauer"}}},
        {u"Video",
         {{20, u"Breite", u"Breite in Pixel"},
          {21, u"Höhe", u"Höhe in Pixel"},
          {22, u"Bitrate", u"Bitrate"},
          {23, u"Seitenverhältnis", u"Seitenverhältnis (Breite:Höhe)"},
          {24, u"Framerate", u"Anzahl der Bilder pro Sekunde (normal=20)"},
          {25, u"Bitratenmodus", u"Modus der Bitrate (variabel oder konstant)"},
          {26, u"Codec", u"Verwendeter Codec"},
          {28, u"Codec-Einstellungen", u"Einstellungen des verwendeten Codecs"},
          {29, u"Codec-ID-Info", u"Beschreibung der Codec-ID"},
          {30, u"Codec-ID", u"Kennung des Codecs in der Datei"},
          {31, u"Bildanzahl", u"Anzahl der Bilder im Film (Frame Count)"}}},
        {u"Audio",
         {{50, u"Bitrate", u"Bitrate"},
          {51, u"Samplingrate", u"Samplingrate"},
          {52, u"Kanäle", u"Anzahl der Audiokanäle (1=Mono, 2=Stereo)"},
          {54, u"Formatversion", u"Version des Formats"},
          {56, u"Codec", u"Verwendeter Codec"},
          {57, u"Codec-ID-Info", u"Beschreibung der Codec-ID"},
          {58, u"Codec-ID", u"Kennung des Codecs in der Datei"}}},
        {u"Kameradaten", {}},
        {u"Geodaten", {}},
    };
    return groups;
}

PropertyRow Group(const QString& name)
{
    PropertyRow group;
    group.m_Name = name;
    group.m_Group = true;
    return group;
}

// A group of the name-value pairs of a metadata record; a name without a value is left out.
PropertyRow RecordGroup(const QString& name, const MetadataRecord& record)
{
    PropertyRow group = Group(name);
    // The shorter list decides, so neither index runs past its end: 5 names with 4 values give 4
    // rows, and surplus values are dropped as well.
    const qsizetype count = std::min(record.m_Namen.size(), record.m_Werte.size());
    for (qsizetype i = 0; i < count; ++i) {
        PropertyRow row;
        row.m_Name = record.m_Namen[i];
        row.m_Value = record.m_Werte[i];
        row.m_Description = u"Beschreibung von "_s + record.m_Namen[i];
        group.m_Rows.append(row);
    }
    return group;
}

QString KbitPerSecond(qint32 bitRate)
{
    // Divides as floating point to keep the fraction: 128500 becomes 128.5 here, while the
    // summaries divide as integers and show 128.
    return FormatDecimal(bitRate / 1000.0, 3) + u" kbit/s"_s;
}

// "48,0 kHz", "44,1 kHz", "22,05 kHz": the decimals a rate has, at least one.
QString KiloHertz(qint32 samplingRate)
{
    QString number = FormatDecimal(samplingRate / 1000.0, 3);
    // The second condition keeps one digit after the comma. "22,050" loses one zero and stops at
    // "22,05"; "48,000" stops at "48,0", where the comma at index 2 is no longer below 4 - 2. It
    // relies on FormatDecimal writing a comma.
    while (number.endsWith(u'0') && number.indexOf(u',') < number.size() - 2)
        number.chop(1);
    return number + u" kHz"_s;
}

// "AVC (High@L4)", or the name alone when there is no profile: no empty brackets.
QString WithProfile(const QString& name, const QString& profile)
{
    return profile.isEmpty() ? name : u"%1 (%2)"_s.arg(name, profile);
}

} // namespace

PropertyRows::PropertyRows()
{
    for (const FixedGroup& fixed : FixedGroups()) {
        PropertyRow group = Group(fixed.m_Name.toString());
        // Values start empty. The camera and geo groups have no fixed rows and skip this loop.
        for (const FixedRow& row : fixed.m_Rows)
            group.m_Rows.append(
                PropertyRow{row.m_Name.toString(), {}, row.m_Description.toString(), row.m_Id, false, {}});
        m_Groups.append(group);
    }
}

// Searches the direct rows of each group and gives null for an unknown id. The pointer leads into
// the row lists, so it must not be kept across a call that changes them.
PropertyRow* PropertyRows::FindRow(int id)
{
    for (PropertyRow& group : m_Groups) {
        for (PropertyRow& row : group.m_Rows) {
            if (row.m_Id == id)
                return &row;
        }
    }
    return nullptr;
}

const PropertyRow* PropertyRows::Row(int id) const
{
    // Reuses the search of FindRow; the result is const again, so callers cannot write through it.
    return const_cast<PropertyRows*>(this)->FindRow(id);
}

QString PropertyRows::Value(int id) const
{
    const PropertyRow* row = Row(id);
    // An unknown id gives an empty text, just like a row without a value.
    return row ? row->m_Value : QString();
}

void PropertyRows::SetValue(int id, const QString& value)
{
    // An id missing from the fixed table is ignored without a message, so a new value needs its
    // row in FixedGroups first.
    if (PropertyRow* row = FindRow(id))
        row->m_Value = value;
}

QString PropertyRows::GesamtSummary(const MediaProperties& r)
{
    QString text =
        WithProfile(r.m_Format, r.m_FormatProfile) + u", "_s + FormatSizeText(r.m_FileSize) + u", "_s;
    // The duration without its fraction of a second.
    const qsizetype point = r.m_DurationString.indexOf(u'.');
    // "00:42:10.500" has its point at index 8 and adds "00:42:10, ". The part is added only when
    // the point has text before it.
    if (point > 0)
        text += r.m_DurationString.left(point) + u", "_s;
    return text + r.m_EncodedDate;
}

QString PropertyRows::VideoSummary(const MediaProperties& r)
{
    if (r.m_VideoCount <= 0)
        return {};
    // A record might give "4500 kbit/s, 1920×1080 (16:9), 25,00 fps, AVC (High@L4) (settings)".
    // The nested WithProfile calls append profile and settings in brackets of their own, and each
    // pair disappears when its text is empty.
    return u"%1 kbit/s, "_s.arg(r.m_VideoBitRate / 1000) +
           WithProfile(u"%1×%2"_s.arg(r.m_Width).arg(r.m_Height), r.m_DisplayAspectRatio) + u", "_s +
           FormatDecimal(r.m_FrameRate, 2) + u" fps, "_s +
           WithProfile(WithProfile(r.m_VideoCodec, r.m_VideoCodecProfile), r.m_VideoCodecSettings);
}

QString PropertyRows::AudioSummary(const MediaProperties& r)
{
    if (r.m_AudioCount <= 0)
        return {};
    // Singular for exactly one channel: "1 Kanal, ", but "6 Kanäle, ". The number is put in below.
    const QString channels = r.m_Channels == 1 ? u"%1 Kanal, "_s : u"%1 Kanäle, "_s;
    return u"%1 kbit/s, "_s.arg(r.m_AudioBitRate / 1000) + KiloHertz(r.m_SamplingRate) + u", "_s +
           channels.arg(r.m_Channels) + WithProfile(r.m_AudioCodec, r.m_AudioFormatVersion);
}

void PropertyRows::FillFixed(const MediaProperties* record)
{
    // Clears values but keeps the rows with their ids. Must run before the early return, or a file
    // without a record would show the values of the one before. The loop needs the constants from
    // kZusammenfassung to kAudio to be consecutive.
    for (int group = kZusammenfassung; group <= kAudio; ++group) {
        for (PropertyRow& row : m_Groups[group].m_Rows)
            row.m_Value.clear();
    }
    // A record the library could not fill (no library, a file it does not know) shows as nothing.
    if (!record || *record == MediaProperties{})
        return;
    const MediaProperties& r = *record;
    SetValue(100, GesamtSummary(r));
    SetValue(101, VideoSummary(r));
    SetValue(102, AudioSummary(r));
    // A name without an extension gets no dot.
    if (!r.m_FileName.isEmpty())
        SetValue(10, r.m_FileExtension.isEmpty() ? r.m_FileName : r.m_FileName + u'.' + r.m_FileExtension);
    SetValue(1, FormatSizeText(r.m_FileSize));
    SetValue(2, r.m_FileExtension);
    SetValue(3, r.m_EncodedDate);
    SetValue(4, r.m_FileModifiedDate);
    // Both counts are shown even when they are 0, whereas the detail rows below depend on them.
    SetValue(5, QString::number(r.m_VideoCount));
    SetValue(6, QString::number(r.m_AudioCount));
    SetValue(7, r.m_Format);
    SetValue(8, r.m_FormatProfile);
    SetValue(9, r.m_DurationString);
    // Without a video stream the rows 20 to 31 stay empty as cleared above, instead of showing a
    // width of "0 Pixel" and the like.
    if (r.m_VideoCount > 0) {
        SetValue(20, u"%1 Pixel"_s.arg(r.m_Width));
        SetValue(21, u"%1 Pixel"_s.arg(r.m_Height));
        SetValue(22, KbitPerSecond(r.m_VideoBitRate));
        SetValue(23, r.m_DisplayAspectRatio);
        SetValue(24, FormatDecimal(r.m_FrameRate, 2) + u" Bilder/s"_s);
        SetValue(25, r.m_VideoBitRateMode);
        SetValue(26, WithProfile(r.m_VideoCodec, r.m_VideoCodecProfile));
        SetValue(28, r.m_VideoCodecSettings);
        SetValue(29, r.m_VideoCodecInfo);
        SetValue(30, r.m_VideoCodecId);
        SetValue(31, QString::number(r.m_FrameCount));
    }
    // The same for the audio rows 50 to 58: no stream, no values.
    if (r.m_AudioCount > 0) {
        SetValue(50, KbitPerSecond(r.m_AudioBitRate));
        SetValue(51, KiloHertz(r.m_SamplingRate));
        SetValue(52, QString::number(r.m_Channels));
        SetValue(54, r.m_AudioFormatVersion);
        SetValue(56, r.m_AudioCodec);
        SetValue(57, r.m_AudioCodecInfo);
        SetValue(58, r.m_AudioCodecId);
    }
}

void PropertyRows::FillKameradaten(const MetadataBlock* block)
{
    QList<PropertyRow>& rows = m_Groups[kKameradaten].m_Rows;
    // Clears before the null check, so a file without camera data shows an empty group.
    rows.clear();
    if (!block)
        return;
    // Each record becomes a group of its own inside this one, with its pairs one level deeper.
    // FindRow does not descend that far, so they cannot be reached by id.
    for (const MetadataRecord& record : block->Records())
        rows.append(RecordGroup(record.m_Gruppe, record));
}

void PropertyRows::FillGeodaten(const MetadataBlock* block)
{
    QList<PropertyRow>& rows = m_Groups[kGeodaten].m_Rows;
    rows.clear();
    // An empty block is turned away before Records() is asked for anything.
    if (!block || block->IsEmpty())
        return;
    const MetadataRecords& records = block->Records();
    if (records.isEmpty())
        return;
    // The first record stands for all of them, and the caption tells how many there are: 250
    // records give one group headed "Anzahl der Geodaten: 250, …".
    rows.append(RecordGroup(
        u"Anzahl der Geodaten: %1, es wird nur der 1.Wert angezeigt"_s.arg(records.size()), records.first()));
}
