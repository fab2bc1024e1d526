/*
 * Turns catalogue entries into JSON in two ways that have to agree: as QJsonObject trees held in
 * memory, and as text streamed to a device. On the streaming path WriteProjectJson walks the
 * entries, the Write functions name each member and value, and IndentedJson adds commas,
 * indentation and escapes in a buffer that it empties into the device. The tree sorts its keys
 * itself, while the streaming functions depend on their calls being in sorted order. A member
 * added or renamed on one path therefore needs the same change on the other, at its sorted place.
 */
#include "app/cli/ProjectJson.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/MetadataReader.h"
#include "core/platform/TextForms.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <QCryptographicHash>
#include <QIODevice>
#include <QJsonArray>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// The order of the members here is free, since QJsonObject sorts them. A missing media record
// becomes null, which keeps it distinct from a record with empty fields.
QJsonValue MediaToJson(const MediaProperties* m)
{
    if (!m)
        return QJsonValue::Null;
    return QJsonObject{
        {u"fileSize"_s, m->m_FileSize},
        {u"fileExtension"_s, m->m_FileExtension},
        {u"fileName"_s, m->m_FileName},
        {u"encodedDate"_s, m->m_EncodedDate},
        {u"videoCount"_s, m->m_VideoCount},
        {u"audioCount"_s, m->m_AudioCount},
        {u"format"_s, m->m_Format},
        {u"formatProfile"_s, m->m_FormatProfile},
        {u"duration"_s, m->m_Duration},
        {u"durationText"_s, m->m_DurationString},
        {u"fileModifiedDate"_s, m->m_FileModifiedDate},
        {u"width"_s, m->m_Width},
        {u"height"_s, m->m_Height},
        {u"videoBitRate"_s, m->m_VideoBitRate},
        {u"displayAspectRatio"_s, m->m_DisplayAspectRatio},
        {u"frameRate"_s, m->m_FrameRate},
        {u"videoBitRateMode"_s, m->m_VideoBitRateMode},
        {u"videoCodec"_s, m->m_VideoCodec},
        {u"videoCodecProfile"_s, m->m_VideoCodecProfile},
        {u"videoCodecSettings"_s, m->m_VideoCodecSettings},
        {u"videoCodecInfo"_s, m->m_VideoCodecInfo},
        {u"videoCodecId"_s, m->m_VideoCodecId},
        {u"frameCount"_s, m->m_FrameCount},
        {u"audioBitRate"_s, m->m_AudioBitRate},
        {u"samplingRate"_s, m->m_SamplingRate},
        {u"channels"_s, m->m_Channels},
        {u"audioFormat"_s, m->m_AudioFormat},
        {u"audioFormatVersion"_s, m->m_AudioFormatVersion},
        {u"audioFormatProfile"_s, m->m_AudioFormatProfile},
        {u"audioCodec"_s, m->m_AudioCodec},
        {u"audioCodecInfo"_s, m->m_AudioCodecInfo},
        {u"audioCodecId"_s, m->m_AudioCodecId},
    };
}

QJsonArray ScenesToJson(const SceneList& scenes)
{
    QJsonArray array;
    for (const Scene& scene : scenes) {
        array.append(QJsonObject{
            {u"begin"_s, scene.m_Begin}, {u"end"_s, scene.m_End}, {u"description"_s, scene.m_Beschreibung}});
    }
    return array;
}

// Works on the decoded records, whereas WriteMetadata takes the same groups, names and values from
// a MetadataReader one text at a time.
QJsonArray MetadataToJson(const MetadataBlock& block)
{
    QJsonArray array;
    for (const MetadataRecord& record : block.Records()) {
        array.append(QJsonObject{{u"group"_s, record.m_Gruppe},
                                 {u"names"_s, QJsonArray::fromStringList(record.m_Namen)},
                                 {u"values"_s, QJsonArray::fromStringList(record.m_Werte)}});
    }
    return array;
}

// The image itself stays out of the JSON; its size and hash are enough to tell whether two
// thumbnails differ. An empty one gives null rather than the hash of no bytes.
QJsonValue ThumbnailToJson(const QByteArray& thumbnail)
{
    if (thumbnail.isEmpty())
        return QJsonValue::Null;
    const QByteArray hash = QCryptographicHash::hash(thumbnail, QCryptographicHash::Sha256).toHex();
    return QJsonObject{{u"size"_s, thumbnail.size()}, {u"sha256"_s, QString::fromLatin1(hash)}};
}

// Output is handed to the device in chunks of about this size.
constexpr qsizetype kChunkSize = 256 * 1024;

// Writes JSON text in the layout of QJsonDocument::Indented: four spaces per level, "key": value,
// every element on a line of its own, empty containers as "[", line break, "]", numbers and escapes
// as QJsonDocument writes them. Callers write each object's keys in sorted order, as QJsonObject
// keeps them. The text goes to the device in chunks, also in the middle of an entry, so that one
// entry of millions of texts needs no more memory than any other.
class IndentedJson
{
public:
    // The extra quarter is slack for the line that crosses the chunk size, as draining waits for
    // the next line start. Its 65536 bytes cover the worst-case room of a text of about 10900
    // UTF-16 units before the buffer has to grow. The bytes can stay uninitialised because nothing
    // past m_Used is read.
    explicit IndentedJson(QIODevice& device)
        : m_Device(device), m_Out(kChunkSize + kChunkSize / 4, Qt::Uninitialized)
    {}

    void BeginObject() { Open('{'); }
    void BeginArray() { Open('['); }
    void EndObject() { Close('}'); }
    void EndArray() { Close(']'); }

    // Starts the next member of an object.
    template <size_t N> IndentedJson& Key(const char (&key)[N])
    {
        NextLine();
        Put('"');
        // N includes the literal's closing zero byte, hence N - 1. Keys are copied without
        // escaping, so they must not contain quotes, backslashes or control characters. Exactly
        // one value has to follow each key.
        Put(key, N - 1);
        Put("\": ", 3);
        return *this;
    }
    // Starts the next element of an array.
    IndentedJson& Item()
    {
        NextLine();
        return *this;
    }

    void Null() { Put("null", 4); }
    void Integer(qint64 value)
    {
        // The longest qint64, -9223372036854775808, takes 20 characters, so to_chars cannot run
        // out of room. It writes straight into the buffer, and the end pointer it returns gives
        // the new length.
        char* out = Room(24);
        m_Used = std::to_chars(out, out + 24, value).ptr - m_Out.constData();
    }
    void Double(double value)
    {
        // JSON has no form for infinity or NaN, so these become null. Other values get the
        // shortest digits that read back as the same double: 0.1 stays "0.1" and 25.0 becomes
        // "25".
        if (qIsFinite(value)) {
            const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
            Put(text.constData(), text.size());
        } else {
            Null();
        }
    }
    void String(const QString& text)
    {
        Put('"');
        AppendEscaped(text);
        Put('"');
    }
    // Ends the document with a line break and writes what is left; false when the device refused any
    // chunk.
    bool Finish()
    {
        Put('\n');
        // The last drain can be the first to fail, so the result is read after it.
        Drain();
        return !m_Failed;
    }
    bool Failed() const { return m_Failed; }

private:
    void Open(char bracket)
    {
        // The bracket stays on the current line, behind its key or indentation. m_First then makes
        // the first element start without a comma.
        Put(bracket);
        ++m_Depth;
        m_First = true;
    }
    void Close(char bracket)
    {
        // The depth drops before indenting, so the closing bracket lines up with the line that
        // opened the container. Clearing m_First matters for an empty container: it is itself an
        // element of its parent, and the next sibling needs a comma.
        --m_Depth;
        Put('\n');
        Indent();
        Put(bracket);
        m_First = false;
    }
    void NextLine()
    {
        // Apart from Finish, this is the one place that drains, so a single text is not split and
        // a very long one makes the buffer grow instead.
        if (m_Used >= kChunkSize)
            Drain();
        // The comma belongs to the start of the following element, so no element has to know
        // whether it is the last.
        if (m_First)
            Put('\n');
        else
            Put(",\n", 2);
        m_First = false;
        Indent();
    }
    void Indent()
    {
        const qsizetype size = 4 * m_Depth;
        // Room reserves without advancing m_Used, which is why the length is added afterwards. At
        // depth 2 this writes eight spaces.
        std::memset(Room(size), ' ', size_t(size));
        m_Used += size;
    }
    // Room for `size` more bytes after the text written so far.
    char* Room(qsizetype size)
    {
        // Growing at least doubles the buffer, so many small additions do not each cause a copy. A
        // resize may move the bytes, which makes pointers from earlier Room calls invalid.
        if (m_Used + size > m_Out.size())
            m_Out.resize(std::max(m_Used + size, 2 * m_Out.size()));
        return m_Out.data() + m_Used;
    }
    void Put(char c)
    {
        *Room(1) = c;
        ++m_Used;
    }
    void Put(const char* data, qsizetype size)
    {
        std::memcpy(Room(size), data, size_t(size));
        m_Used += size;
    }
    void AppendEscaped(const QString& text);
    void Drain()
    {
        // A short write counts as a failure. After one, nothing more is sent, but the buffer is
        // still emptied so that it does not keep growing while the caller finishes its entry.
        if (!m_Failed && m_Device.write(m_Out.constData(), m_Used) != m_Used)
            m_Failed = true;
        m_Used = 0;
    }

    QIODevice& m_Device;
    QByteArray m_Out; // the text is its first m_Used bytes
    qsizetype m_Used = 0;
    // Stays set once a write has failed.
    bool m_Failed = false;
    // The number of containers open at the moment; Indent multiplies it by four.
    int m_Depth = 0;
    // True while the innermost open container has no element yet. One flag serves all levels,
    // because opening a container sets it and closing one clears it for the parent.
    bool m_First = true;
};

char HexDigit(uint value)
{
    // The mask lets callers pass a shifted value without cutting off its higher digits first.
    return "0123456789abcdef"[value & 0xf];
}

// The letter of a two-character escape ("\n"), or 0 when the character has none.
char ShortEscape(char16_t c)
{
    switch (c) {
    case u'"':
        return '"';
    case u'\\':
        return '\\';
    case u'\b':
        return 'b';
    case u'\f':
        return 'f';
    case u'\n':
        return 'n';
    case u'\r':
        return 'r';
    case u'\t':
        return 't';
    default:
        return 0;
    }
}

char* PutUnicodeEscape(char* out, char16_t c)
{
    *out++ = '\\';
    *out++ = 'u';
    for (int shift = 12; shift >= 0; shift -= 4)
        *out++ = HexDigit(c >> shift);
    return out;
}

// A character from U+0080 on in two to four bytes.
char* PutUtf8(char* out, char32_t c)
{
    // The branches write the lead byte and any middle bytes, and the last six bits are common to
    // all of them. U+20AC takes the second branch and becomes E2 82 AC.
    if (c < 0x800) {
        *out++ = char(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        *out++ = char(0xE0 | (c >> 12));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
    } else {
        *out++ = char(0xF0 | (c >> 18));
        *out++ = char(0x80 | ((c >> 12) & 0x3F));
        *out++ = char(0x80 | ((c >> 6) & 0x3F));
    }
    *out++ = char(0x80 | (c & 0x3F));
    return out;
}

// Quotes, backslashes and control characters escaped, the rest UTF-8; a surrogate without its partner
// has no UTF-8 form and is written as \uXXXX.
void IndentedJson::AppendEscaped(const QString& text)
{
    // Room for the longest form, six bytes ("\uXXXX") per UTF-16 unit.
    char* out = Room(6 * text.size());
    // The buffer is reserved once for the whole text, so the loop can write through `out` without
    // checks. UTF-8 stays below the reserve too, with at most three bytes for a single unit and
    // four for a pair.
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = p + text.size();
    for (; p != end; ++p) {
        const char16_t c = *p;
        // The test against `end` comes before p[1] is read, so a high surrogate at the end of the
        // text counts as unpaired.
        const bool pair = QChar::isHighSurrogate(c) && p + 1 != end && QChar::isLowSurrogate(p[1]);
        if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\') {
            *out++ = char(c);
        } else if (const char letter = ShortEscape(c)) {
            *out++ = '\\';
            *out++ = letter;
        } else if (c < 0x20 || (QChar::isSurrogate(c) && !pair)) {
            out = PutUnicodeEscape(out, c);
        } else if (pair) {
            // The units D83D DE00 combine to U+1F600 and are written as F0 9F 98 80. The extra
            // step skips the low half, which would otherwise be taken for a lone surrogate on the
            // next round.
            out = PutUtf8(out, QChar::surrogateToUcs4(c, p[1]));
            ++p;
        } else {
            out = PutUtf8(out, c);
        }
    }
    // Gives back the unused part of the reserve. The subtraction holds because no Room call has
    // moved the buffer since `out` was taken.
    m_Used = out - m_Out.constData();
}

// Writes the same members as MediaToJson, sorted by hand; for example "audioCodecId" comes before
// "audioCodecInfo" because "d" sorts before "n".
void WriteMedia(IndentedJson& json, const MediaProperties* m)
{
    if (!m) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("audioBitRate").Integer(m->m_AudioBitRate);
    json.Key("audioCodec").String(m->m_AudioCodec);
    json.Key("audioCodecId").String(m->m_AudioCodecId);
    json.Key("audioCodecInfo").String(m->m_AudioCodecInfo);
    json.Key("audioCount").Integer(m->m_AudioCount);
    json.Key("audioFormat").String(m->m_AudioFormat);
    json.Key("audioFormatProfile").String(m->m_AudioFormatProfile);
    json.Key("audioFormatVersion").String(m->m_AudioFormatVersion);
    json.Key("channels").Integer(m->m_Channels);
    json.Key("displayAspectRatio").String(m->m_DisplayAspectRatio);
    json.Key("duration").Integer(m->m_Duration);
    json.Key("durationText").String(m->m_DurationString);
    json.Key("encodedDate").String(m->m_EncodedDate);
    json.Key("fileExtension").String(m->m_FileExtension);
    json.Key("fileModifiedDate").String(m->m_FileModifiedDate);
    json.Key("fileName").String(m->m_FileName);
    json.Key("fileSize").Integer(m->m_FileSize);
    json.Key("format").String(m->m_Format);
    json.Key("formatProfile").String(m->m_FormatProfile);
    json.Key("frameCount").Integer(m->m_FrameCount);
    json.Key("frameRate").Double(m->m_FrameRate);
    json.Key("height").Integer(m->m_Height);
    json.Key("samplingRate").Integer(m->m_SamplingRate);
    json.Key("videoBitRate").Integer(m->m_VideoBitRate);
    json.Key("videoBitRateMode").String(m->m_VideoBitRateMode);
    json.Key("videoCodec").String(m->m_VideoCodec);
    json.Key("videoCodecId").String(m->m_VideoCodecId);
    json.Key("videoCodecInfo").String(m->m_VideoCodecInfo);
    json.Key("videoCodecProfile").String(m->m_VideoCodecProfile);
    json.Key("videoCodecSettings").String(m->m_VideoCodecSettings);
    json.Key("videoCount").Integer(m->m_VideoCount);
    json.Key("width").Integer(m->m_Width);
    json.EndObject();
}

// "description" stands between "begin" and "end" because the keys are sorted, not because of the
// field order in ScenesToJson.
void WriteScenes(IndentedJson& json, const SceneList& scenes)
{
    json.BeginArray();
    for (const Scene& scene : scenes) {
        json.Item().BeginObject();
        json.Key("begin").Integer(scene.m_Begin);
        json.Key("description").String(scene.m_Beschreibung);
        json.Key("end").Integer(scene.m_End);
        json.EndObject();
    }
    json.EndArray();
}

void WriteTexts(IndentedJson& json, MetadataReader& records)
{
    json.BeginArray();
    // NextList gives the number of texts in the reader's next list, and exactly that many are
    // taken. A count of zero leaves an empty array.
    for (qsizetype count = records.NextList(); count > 0; --count)
        json.Item().String(records.NextText());
    json.EndArray();
}

// Straight from the stored bytes where the block has them: the dump neither keeps the records it
// decodes nor needs memory for more than one text of them.
void WriteMetadata(IndentedJson& json, const MetadataBlock& block)
{
    MetadataReader records(block);
    json.BeginArray();
    while (records.NextRecord()) {
        json.Item().BeginObject();
        json.Key("group").String(records.Group());
        // The reader moves forward and WriteTexts does not say which list it wants, so the order
        // of the calls decides: group, then names, then values. Swapping these lines would put the
        // names under "values".
        WriteTexts(json.Key("names"), records);
        WriteTexts(json.Key("values"), records);
        json.EndObject();
    }
    json.EndArray();
}

// Has to give the same hash, size and null case as ThumbnailToJson.
void WriteThumbnail(IndentedJson& json, const QByteArray& thumbnail)
{
    if (thumbnail.isEmpty()) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("sha256").String(
        QString::fromLatin1(QCryptographicHash::hash(thumbnail, QCryptographicHash::Sha256).toHex()));
    json.Key("size").Integer(thumbnail.size());
    json.EndObject();
}

// The members of EntryToJson in the order QJsonDocument writes them.
// `scratch` holds media records decoded for the moment (see MediaRecord::Peek).
void WriteEntry(IndentedJson& json, const CatalogueEntry& entry, MediaProperties& scratch)
{
    json.BeginObject();
    // Key returns the writer with the value still due; the function called next supplies it as an
    // array, an object or null.
    json.Key("cameraData");
    WriteMetadata(json, entry.m_Kameradaten);
    json.Key("date").BeginObject();
    json.Key("days").Double(entry.m_Datum.m_dt);
    json.Key("status").Integer(entry.m_Datum.m_status);
    json.Key("text").String(FormatListDate(entry.m_Datum));
    json.EndObject();
    json.Key("description").String(entry.m_Beschreibung);
    json.Key("fileName").String(entry.m_Dateiname);
    json.Key("folder").String(entry.m_Verzeichnis);
    json.Key("geoData");
    WriteMetadata(json, entry.m_Geodaten);
    json.Key("media");
    // The result may lie in `scratch`, which the next entry reuses, so it is written out at once
    // and not kept.
    WriteMedia(json, entry.m_Media.Peek(scratch));
    json.Key("origin").Integer(entry.m_Herkunft);
    json.Key("persons").String(entry.m_Personen);
    json.Key("places").String(entry.m_Orte);
    json.Key("scenes");
    WriteScenes(json, entry.m_Szenen);
    json.Key("thumbnail");
    WriteThumbnail(json, entry.m_Thumbnail);
    json.Key("type").String(entry.m_Typ);
    json.Key("volumeSerial").Integer(entry.m_VolumeSerial);
    json.EndObject();
}

} // namespace

QJsonObject EntryToJson(const CatalogueEntry& entry)
{
    // Built as nested objects and arrays that copy whole record lists, so the memory needed grows
    // with the entry. The volume serial is cast to qint64 to select the integer constructor of
    // QJsonValue.
    return QJsonObject{
        {u"folder"_s, entry.m_Verzeichnis},
        {u"fileName"_s, entry.m_Dateiname},
        {u"type"_s, entry.m_Typ},
        {u"volumeSerial"_s, qint64(entry.m_VolumeSerial)},
        {u"description"_s, entry.m_Beschreibung},
        {u"persons"_s, entry.m_Personen},
        {u"places"_s, entry.m_Orte},
        {u"date"_s, QJsonObject{{u"status"_s, entry.m_Datum.m_status},
                                {u"days"_s, entry.m_Datum.m_dt},
                                {u"text"_s, FormatListDate(entry.m_Datum)}}},
        {u"origin"_s, entry.m_Herkunft},
        {u"media"_s, MediaToJson(entry.m_Media.Get())},
        {u"scenes"_s, ScenesToJson(entry.m_Szenen)},
        {u"cameraData"_s, MetadataToJson(entry.m_Kameradaten)},
        {u"geoData"_s, MetadataToJson(entry.m_Geodaten)},
        {u"thumbnail"_s, ThumbnailToJson(entry.m_Thumbnail)},
    };
}

QJsonObject ProjectToJson(const EntryList& entries)
{
    // All entries are in memory together until the result is released; WriteProjectJson gives the
    // same structure without that.
    QJsonArray array;
    for (const CatalogueEntry* entry : entries)
        array.append(EntryToJson(*entry));
    return QJsonObject{{u"entryCount"_s, entries.GetSize()}, {u"entries"_s, array}};
}

bool WriteProjectJson(const EntryList& entries, QIODevice& out)
{
    IndentedJson json(out);
    json.BeginObject();
    json.Key("entries").BeginArray();
    // One record shared by all entries, so that each entry does not need a fresh one.
    MediaProperties scratch;
    for (const CatalogueEntry* entry : entries) {
        WriteEntry(json.Item(), *entry, scratch);
        // A failure shows up when a chunk is drained, so it may belong to an earlier entry.
        // Stopping here saves formatting the remaining entries for a device that has already
        // refused data.
        if (json.Failed())
            return false;
    }
    json.EndArray();
    // Follows the array because "entries" sorts before "entryCount", "i" coming before "y".
    json.Key("entryCount").Integer(entries.GetSize());
    json.EndObject();
    return json.Finish();
}
