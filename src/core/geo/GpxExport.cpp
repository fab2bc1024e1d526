#include "core/geo/GpxExport.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/geo/GeoKeys.h"
#include "core/geo/GpxColours.h"
#include "core/geo/GpxWriter.h"
#include "core/platform/AppFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

GpxExport::GpxExport(Profile& profile) : m_Linienfarbe(GpxColours::kDefaultIndex), m_Profile(profile) {}

void GpxExport::ReadSettings()
{
    m_Verz = m_Profile.GetString(GeoKeys::kVerz);
    m_Zusatz = m_Profile.GetString(GeoKeys::kZusatz);
    const int colour = m_Profile.GetInt(GeoKeys::kLinienfarbe);
    m_Linienfarbe = GpxColours::IsValidIndex(colour) ? colour : GpxColours::kDefaultIndex;
}

bool GpxExport::Start(QString& message)
{
    if (!PrepareFolder(message))
        return false;
    m_Profile.WriteInt(GeoKeys::kLinienfarbe, m_Linienfarbe);
    m_Profile.WriteString(GeoKeys::kVerz, m_Verz);
    m_Profile.WriteString(GeoKeys::kZusatz, m_Zusatz);
    return true;
}

bool GpxExport::PrepareFolder(QString& message)
{
    m_FailedFiles.clear();
    m_WrittenFiles.clear();
    if (m_Verz.isEmpty()) {
        message = kKeinVerzeichnis.toString();
        return false;
    }
    // An existing folder is taken even where a new one of that name would be refused.
    CreateFolderPath(m_Verz);
    if (!QFileInfo(m_Verz).isDir()) {
        message = kVerzeichnisFehlt.toString();
        return false;
    }
    if (GpxColours::IsValidIndex(m_Linienfarbe)) {
        m_ColourName = GpxColours::kTable[size_t(m_Linienfarbe)].m_Written.toString();
    } else {
        // The files get "Red" while index 0 ("Schwarz") is what the settings keep.
        m_ColourName = GpxColours::kTable[GpxColours::kDefaultIndex].m_Written.toString();
        m_Linienfarbe = 0;
    }
    m_Folder = m_Verz;
    if (!m_Folder.endsWith(u'/') && !m_Folder.endsWith(QDir::separator()))
        m_Folder += u'/';
    return true;
}

void GpxExport::Run(const QList<CatalogueEntry*>& entries, const Progress& progress)
{
    QSet<QString> taken;
    const int count = int(entries.size());
    for (int i = 0; i < count; ++i) {
        const CatalogueEntry& entry = *entries.at(i);
        const bool hasTrack = !entry.m_Geodaten.IsEmpty();
        const QString path =
            hasTrack ? DistinctPath(OutputPath(m_Folder, entry.m_Dateiname, m_Zusatz), taken) : QString();
        if (progress)
            progress(i + 1, count, path);
        if (hasTrack)
            Write(path, entry);
    }
}

void GpxExport::Write(const QString& path, const CatalogueEntry& entry)
{
    const QDateTime created = m_Created.isValid() ? m_Created : QDateTime::currentDateTime();
    QString error;
    if (GpxWriter(m_ColourName, created).WriteFile(path, entry.m_Geodaten.Records(), error))
        m_WrittenFiles.append(path);
    else
        m_FailedFiles.append(path);
}

QString GpxExport::OutputPath(const QString& folder, const QString& fileName, const QString& suffix)
{
    const QString name = FileNamePart(fileName);
    const qsizetype dot = name.lastIndexOf(u'.');
    QString path = folder + (dot < 0 ? name : name.left(dot));
    if (!suffix.isEmpty())
        path += u'_' + FileNamePart(suffix);
    return path + u".gpx"_s;
}

QString GpxExport::FileNamePart(QString text)
{
    // A project file is outside input: a stored name like "../../x" must not lead the output out of
    // the chosen folder, and a NUL would cut the name where the system reads it.
    text.replace(u'/', u'_');
    text.replace(QChar(u'\0'), u'_');
    return text;
}

QString GpxExport::DistinctPath(const QString& path, QSet<QString>& taken)
{
    // Compared without case: the folder may lie on a file system that ignores it (a FAT stick).
    const QString stem = path.chopped(4); // ".gpx"
    QString candidate = path;
    for (int n = 2; taken.contains(candidate.toCaseFolded()); ++n)
        candidate = stem + u" (%1).gpx"_s.arg(n);
    taken.insert(candidate.toCaseFolded());
    return candidate;
}

QString GpxExport::FailureMessage() const
{
    if (m_FailedFiles.isEmpty())
        return {};
    QString text = kNichtGebildet.toString() + u"\r\n"_s;
    for (const QString& path : m_FailedFiles)
        text += QDir::toNativeSeparators(path) + u"\r\n"_s;
    return text;
}
