#include "app/cli/ProjectJson.h"

#include "catalogue/ListDataArray.h"
#include "platform/TextForms.h"

#include <QCryptographicHash>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

QJsonValue MediaToJson(const CMediaInfoData* m)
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

QJsonArray ScenesToJson(const CArraySzene& scenes)
{
    QJsonArray array;
    for (const CSzene& scene : scenes) {
        array.append(QJsonObject{
            {u"begin"_s, scene.m_Begin}, {u"end"_s, scene.m_End}, {u"description"_s, scene.m_Beschreibung}});
    }
    return array;
}

QJsonArray MetadataToJson(const CMetadaten& block)
{
    QJsonArray array;
    for (const CPropValue& record : block.m_Records) {
        array.append(QJsonObject{{u"group"_s, record.m_Gruppe},
                                 {u"names"_s, QJsonArray::fromStringList(record.m_Namen)},
                                 {u"values"_s, QJsonArray::fromStringList(record.m_Werte)}});
    }
    return array;
}

QJsonValue ThumbnailToJson(const QByteArray& thumbnail)
{
    if (thumbnail.isEmpty())
        return QJsonValue::Null;
    const QByteArray hash = QCryptographicHash::hash(thumbnail, QCryptographicHash::Sha256).toHex();
    return QJsonObject{{u"size"_s, thumbnail.size()}, {u"sha256"_s, QString::fromLatin1(hash)}};
}

} // namespace

QJsonObject EntryToJson(const CListData& entry)
{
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
        {u"media"_s, MediaToJson(entry.m_pMediaInfo.get())},
        {u"scenes"_s, ScenesToJson(entry.m_Szenen)},
        {u"cameraData"_s, MetadataToJson(entry.m_Kameradaten)},
        {u"geoData"_s, MetadataToJson(entry.m_Geodaten)},
        {u"thumbnail"_s, ThumbnailToJson(entry.m_Thumbnail)},
    };
}

QJsonObject ProjectToJson(const CListDataArray& entries)
{
    QJsonArray array;
    for (const CListData* entry : entries)
        array.append(EntryToJson(*entry));
    return QJsonObject{{u"entryCount"_s, entries.GetSize()}, {u"entries"_s, array}};
}
