#pragma once

#include "core/catalogue/MetadataRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QIODevice;

// Writes the geo records of one entry as a GPX 1.1 file with a single track. The track carries its
// line colour as the display colour of the Garmin track extension.
class GpxWriter
{
public:
    // `colourName` is a written name of the colour table ("Red"); `created` is the moment named in the
    // metadata text.
    GpxWriter(const QString& colourName, const QDateTime& created,
              const QString& makerAddress = DefaultMakerAddress());

    // The address of the maker's web site as the build names it (LUMIKAT_MAKER_URL), may be empty.
    static QString DefaultMakerAddress();

    // The whole file, UTF-8 with CR LF line ends. A track point whose latitude or longitude is not a
    // number is left out, and so are an elevation or a time that are not a number or an ISO
    // date-time, so that the file always stays valid GPX.
    QByteArray Document(const QString& trackName, const MetadataRecords& points) const;

    // Writes the file at `path`, the track named after the file's own name. The file is replaced only
    // once it was written completely. False, with `error` set to a German reason, when that failed.
    bool WriteFile(const QString& path, const MetadataRecords& points, QString& error) const;

private:
    QString Header() const;
    QString Metadata() const;
    QString TrackStart(const QString& trackName) const;
    static QString TrackPoint(const MetadataRecord& point);

    QString m_ColourName;
    QDateTime m_Created;
    QString m_MakerAddress;
};
