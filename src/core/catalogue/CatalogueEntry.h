#pragma once

#include "core/catalogue/MediaRecord.h"
#include "core/catalogue/MetadataBlock.h"
#include "core/catalogue/Scene.h"
#include "core/platform/DriveInfo.h"
#include "core/platform/OleDate.h"

#include <memory>
#include <QByteArray>
#include <QString>

// One catalogue entry: a media file or a DVD folder with everything the project knows about it.
class CatalogueEntry
{
public:
    enum Herkunft : quint8
    {
        unbekannt = 0,
        eigenerFilm = 1,
        ausDemInternet = 2,
        gekaufterFilm = 3
    };

    CatalogueEntry() = default;
    CatalogueEntry(const CatalogueEntry&) = delete;
    CatalogueEntry& operator=(const CatalogueEntry&) = delete;

    // A deep copy (media properties, scenes, metadata and thumbnail included).
    std::unique_ptr<CatalogueEntry> Clone() const;

    // Re-bases the stored folder onto the drive that carries the entry's volume now, keeps the result
    // and returns it. No provider (no document) or serial 0: the stored folder as it is.
    const QString& GetResolvedFolder(DriveProvider* drives);
    // The resolved folder followed by the file name; the folder alone for a DVD-folder entry.
    QString GetFullPath(DriveProvider* drives);

    bool IsDvd() const { return m_Dateiname.isEmpty(); }
    qint32 GeoCount() const { return qint32(m_Geodaten.RecordCount()); }
    quint32 ThumbnailSize() const { return quint32(m_Thumbnail.size()); }

    // The type shown for a file name: its extension from the last dot without leading dots, or "DVD"
    // for the empty file name of a DVD-folder entry.
    static QString TypeOfFileName(const QString& fileName);

    MediaRecord m_Media;
    SceneList m_Szenen;
    MetadataBlock m_Kameradaten{MetadataBlock::kamera};
    MetadataBlock m_Geodaten{MetadataBlock::geo};
    QString m_Dateiname;
    QString m_Verzeichnis;
    QString m_Typ;
    quint32 m_VolumeSerial = 0;
    QString m_Beschreibung;
    QString m_Personen;
    QString m_Orte;
    OleDate m_Datum;
    quint8 m_Herkunft = unbekannt;
    QByteArray m_Thumbnail; // JPEG bytes; empty when there is none
    int m_Exists = 1;       // in memory only: the file was found at the last test
    int m_Hidden = 0;       // in memory only: hidden by "show only marked rows"
};
