#include "core/catalogue/ListColumns.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/platform/TextForms.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace ListColumns {
namespace {

const MediaProperties kNoMedia;

QString Kbps(qint32 bitRate)
{
    // Integer division drops the remainder: 127999 gives "127 kbps", and 999 gives "0 kbps".
    return QString::number(bitRate / 1000) + u" kbps"_s;
}

// The name a DVD folder entry shows for its empty file name: the disc's folder, the one that holds
// "VIDEO_TS" when the entry is that folder.
QString DiscName(const QString& folder)
{
    // Skipping empty parts makes a trailing "/" harmless: "/media/Urlaub/VIDEO_TS/" splits into
    // "media", "Urlaub" and "VIDEO_TS", and the result is "Urlaub".
    const QStringList parts = QDir::fromNativeSeparators(folder).split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    // A path made of "VIDEO_TS" alone has no parent to name, so it falls through to its own name.
    if (parts.size() > 1 && parts.constLast().compare(u"VIDEO_TS"_s, Qt::CaseInsensitive) == 0)
        return parts.at(parts.size() - 2);
    return parts.constLast();
}

} // namespace

QString Header(int column)
{
    static const QString headers[kCount] = {
        u"Dateiname"_s,  u"Verzeichnis"_s,   u"Typ"_s,           u"Spieldauer"_s,  u"Datum"_s,
        u"Verhältnis"_s, u"Breite"_s,        u"Höhe"_s,          u"Bilder/Sek."_s, u"Video-Bitrate"_s,
        u"Bildanzahl"_s, u"Audio-Bitrate"_s, u"Anz. Geodaten"_s,
    };
    return column >= 0 && column < kCount ? headers[column] : QString();
}

bool IsRightAligned(int column)
{
    // The numeric columns start at "Breite"; duration, date and aspect ratio before it stay
    // left-aligned.
    return column >= 6;
}

QString CellText(CatalogueEntry& entry, int column, DriveProvider* drives)
{
    switch (column) {
    case 0:
        // Shown only: the stored entry keeps its empty file name.
        return entry.m_Dateiname.isEmpty() && entry.m_Typ == u"DVD"_s ? DiscName(entry.m_Verzeichnis)
                                                                      : entry.m_Dateiname;
    case 1:
        return entry.GetResolvedFolder(drives);
    case 2:
        return entry.m_Typ;
    case 4:
        return FormatListDate(entry.m_Datum);
    case 12:
        return QString::number(entry.GeoCount());
    }
    // Only the media columns decode the entry's stored media record: sorting a million rows by
    // name must not decode a million of them.
    const MediaProperties& media = entry.m_Media ? *entry.m_Media : kNoMedia;
    switch (column) {
    case 3:
        return FormatSceneTime(media.m_Duration);
    case 5:
        return media.m_DisplayAspectRatio;
    case 6:
        return QString::number(media.m_Width);
    case 7:
        return QString::number(media.m_Height);
    case 8:
        return FormatDecimal(media.m_FrameRate, 2);
    case 9:
        return Kbps(media.m_VideoBitRate);
    case 10:
        return QString::number(media.m_FrameCount);
    case 11:
        return Kbps(media.m_AudioBitRate);
    }
    return {};
}

} // namespace ListColumns
