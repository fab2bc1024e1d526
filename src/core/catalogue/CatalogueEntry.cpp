/*
 * Copies an entry and works out its folder, full path and displayed type. Resolving a folder
 * changes the entry: the rebased folder replaces the stored one, and later calls start from it.
 */
#include "core/catalogue/CatalogueEntry.h"

#include "core/catalogue/FolderRebase.h"

std::unique_ptr<CatalogueEntry> CatalogueEntry::Clone() const
{
    // The copy constructor is deleted, so a member added to the class has to be added here by
    // hand, or clones silently keep its default.
    auto copy = std::make_unique<CatalogueEntry>();
    copy->m_Media = m_Media;
    copy->m_Szenen = m_Szenen;
    copy->m_Kameradaten = m_Kameradaten;
    copy->m_Geodaten = m_Geodaten;
    copy->m_Dateiname = m_Dateiname;
    copy->m_Verzeichnis = m_Verzeichnis;
    copy->m_Typ = m_Typ;
    copy->m_VolumeSerial = m_VolumeSerial;
    copy->m_Beschreibung = m_Beschreibung;
    copy->m_Personen = m_Personen;
    copy->m_Orte = m_Orte;
    copy->m_Datum = m_Datum;
    copy->m_Herkunft = m_Herkunft;
    copy->m_Thumbnail = m_Thumbnail;
    copy->m_Exists = m_Exists;
    copy->m_Hidden = m_Hidden;
    return copy;
}

const QString& CatalogueEntry::GetResolvedFolder(DriveProvider* drives)
{
    if (!drives || m_VolumeSerial == 0)
        return m_Verzeichnis;
    // The first drive with the serial wins; if none carries it, the stored folder stays.
    for (const DriveInfo& drive : drives->DriveList()) {
        if (drive.m_Serial == m_VolumeSerial) {
            m_Verzeichnis = RebaseFolder(m_Verzeichnis, drive.m_RootPath);
            break;
        }
    }
    return m_Verzeichnis;
}

QString CatalogueEntry::GetFullPath(DriveProvider* drives)
{
    // No separator is put in between, so the folder has to end with its own.
    return GetResolvedFolder(drives) + m_Dateiname;
}

QString CatalogueEntry::TypeOfFileName(const QString& fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("DVD");
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "a.b.mpg" gives "mpg"; a name without a dot, or ending in one, gives an empty type.
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}
