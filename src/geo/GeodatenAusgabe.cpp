/*
 * Writes a GPX file for each entry that has track records. Start has to succeed before Run: it
 * checks the folder, saves the settings and prepares the folder path and colour name that Run
 * works with. Run sorts the output paths into written and failed ones, and FailureMessage turns
 * the failed ones into a text for the user.
 */
#include "geo/GeodatenAusgabe.h"

#include "catalogue/ListData.h"
#include "geo/GeoKeys.h"
#include "geo/GpxColours.h"
#include "geo/GpxWriter.h"
#include "platform/AppFolders.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

CGeodatenAusgabe::CGeodatenAusgabe(CProfile& profile)
    : m_Linienfarbe(GpxColours::kDefaultIndex), m_Profile(profile)
{}

void CGeodatenAusgabe::ReadSettings()
{
    m_Verz = m_Profile.GetString(GeoKeys::kVerz);
    m_Zusatz = m_Profile.GetString(GeoKeys::kZusatz);
    const int colour = m_Profile.GetInt(GeoKeys::kLinienfarbe);
    m_Linienfarbe = GpxColours::IsValidIndex(colour) ? colour : GpxColours::kDefaultIndex;
}

bool CGeodatenAusgabe::Start(QString& message)
{
    if (!PrepareFolder(message))
        return false;
    // Saved after the folder check, so a refused start leaves the stored settings as they were.
    m_Profile.WriteInt(GeoKeys::kLinienfarbe, m_Linienfarbe);
    m_Profile.WriteString(GeoKeys::kVerz, m_Verz);
    m_Profile.WriteString(GeoKeys::kZusatz, m_Zusatz);
    return true;
}

bool CGeodatenAusgabe::PrepareFolder(QString& message)
{
    // Cleared before the checks, so that even a refused start shows no results of an earlier run.
    m_FailedFiles.clear();
    m_WrittenFiles.clear();
    if (m_Verz.isEmpty()) {
        message = kKeinVerzeichnis.toString();
        return false;
    }
    // An existing folder is taken even where a new one of that name would be refused.
    CreateFolderPath(m_Verz);
    // The folder's presence decides, not the outcome of the creation; a plain file of that name is
    // refused too.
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

void CGeodatenAusgabe::Run(const QList<CListData*>& entries, const Progress& progress)
{
    const int count = int(entries.size());
    for (int i = 0; i < count; ++i) {
        const CListData& entry = *entries.at(i);
        const bool hasTrack = !entry.m_Geodaten.m_Records.isEmpty();
        const QString path = hasTrack ? OutputPath(m_Folder, entry.m_Dateiname, m_Zusatz) : QString();
        // Reported before the file is written, and with an empty path for an entry without
        // records, so that the count still reaches the total.
        if (progress)
            progress(i + 1, count, path);
        if (hasTrack)
            Write(path, entry);
    }
}

void CGeodatenAusgabe::Write(const QString& path, const CListData& entry)
{
    // Without a preset time, each file gets the moment it is written.
    const QDateTime created = m_Created.isValid() ? m_Created : QDateTime::currentDateTime();
    QString error;
    if (CGpxWriter(m_ColourName, created).WriteFile(path, entry.m_Geodaten.m_Records, error))
        m_WrittenFiles.append(path);
    else
        m_FailedFiles.append(path);
}

QString CGeodatenAusgabe::OutputPath(const QString& folder, const QString& fileName, const QString& suffix)
{
    // Only the name's last part: a project file is outside input, and a stored name like
    // "../../x" must not lead the output out of the chosen folder.
    const QString name = fileName.mid(fileName.lastIndexOf(u'/') + 1);
    // The last dot counts: "Urlaub.2.mp4" with the suffix "neu" becomes "Urlaub.2_neu.gpx".
    const qsizetype dot = name.lastIndexOf(u'.');
    QString path = folder + (dot < 0 ? name : name.left(dot));
    if (!suffix.isEmpty())
        path += u'_' + suffix;
    return path + u".gpx"_s;
}

QString CGeodatenAusgabe::FailureMessage() const
{
    if (m_FailedFiles.isEmpty())
        return {};
    QString text = kNichtGebildet.toString() + u"\r\n"_s;
    for (const QString& path : m_FailedFiles)
        text += QDir::toNativeSeparators(path) + u"\r\n"_s;
    return text;
}
