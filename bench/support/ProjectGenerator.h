#pragma once

#include <memory>
#include <QString>
#include <QStringList>
#include <random>

class CatalogueEntry;
class EntryList;

// Makes a plausible project of camera films: media properties as the media-information library
// reports them, three scenes, a short GPS track and two groups of camera data per entry, files grouped
// into event folders. The same seed always gives the same project.
class ProjectGenerator
{
public:
    static constexpr qsizetype kDefaultCount = 100000;

    explicit ProjectGenerator(quint32 seed = 20210714);

    std::unique_ptr<CatalogueEntry> MakeEntry(qsizetype index);
    void Fill(EntryList& entries, qsizetype count);

    // Generates `count` entries and saves them; false with a German message on failure.
    static bool WriteProject(const QString& path, qsizetype count, QString& error);

private:
    int Pick(int from, int to); // inclusive
    const QString& PickOf(const QStringList& list);
    void AddMedia(CatalogueEntry& entry, const QString& fileName, const QString& stamp, qint64 durationMs);
    void AddScenes(CatalogueEntry& entry, qint64 durationMs);
    void AddGeo(CatalogueEntry& entry, double latitude, double longitude, const QString& day,
                int secondOfDay);
    void AddCamera(CatalogueEntry& entry, qint64 durationMs);

    std::mt19937 m_Random;
    QString m_Folder;
    QString m_Places;
    int m_Camera = 0;
    int m_Year = 2014;
    int m_DayOfYear = 1;
    double m_Latitude = 48.0;
    double m_Longitude = 11.0;
};
