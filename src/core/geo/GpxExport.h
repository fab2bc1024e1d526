#pragma once

#include <functional>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class CatalogueEntry;
class Profile;

// The rules of the dialog "GPX-Dateien schreiben": its settings, the checks of the output folder, the
// output name of an entry and the writing of one GPX file per entry with geo data.
class GpxExport
{
public:
    static constexpr QStringView kKeinVerzeichnis = u"Kein Ausgabeverzeichnis angegeben.";
    static constexpr QStringView kVerzeichnisFehlt = u"Ausgabeverzeichnis kann nicht angelegt werden.";
    static constexpr QStringView kNichtGebildet = u"Folgende Ausgabedateien konnten nicht gebildet werden:";

    // Called before each entry: rows done so far (1 for the first), all rows, and the output path of
    // this entry (empty for an entry without geo data, which is only counted).
    using Progress = std::function<void(int done, int count, const QString& outputPath)>;

    explicit GpxExport(Profile& profile);

    // "Verz", "Zusatz" and "Linienfarbe" from the profile; a colour outside the table reads as "Rot".
    void ReadSettings();

    QString m_Verz;
    QString m_Zusatz;
    // Index into the colour table; -1 when no colour is selected.
    int m_Linienfarbe;

    // "Start": PrepareFolder(), then the settings are written. False with the German message when the
    // run cannot start.
    bool Start(QString& message);
    // The checks of "Start" without writing the settings: the folder must be given and must exist
    // after creating it and its parents; no colour selected gives "Red", index 0.
    bool PrepareFolder(QString& message);

    // Writes the GPX files of `entries` in order into the folder; files that fail are collected.
    // An output name that an earlier entry of the run took already (the same file name in two
    // folders, DVD entries without a name) gets " (2)", " (3)", ... before ".gpx", so that no file
    // of the run replaces another. Call after Start() or PrepareFolder() returned true.
    void Run(const QList<CatalogueEntry*>& entries, const Progress& progress = {});

    // folder (ending in a separator) + file name without its extension + "_" + suffix + ".gpx";
    // the "_" only with a suffix. A "/" or NUL in the name or the suffix becomes "_".
    static QString OutputPath(const QString& folder, const QString& fileName, const QString& suffix);

    const QStringList& FailedFiles() const { return m_FailedFiles; }
    const QStringList& WrittenFiles() const { return m_WrittenFiles; }
    // The message after a run with failed files: the heading, then each path, each line ended by
    // CR LF. Empty when nothing failed.
    QString FailureMessage() const;

    // The moment named in the files; the current time unless set.
    void SetCreated(const QDateTime& created) { m_Created = created; }

private:
    void Write(const QString& path, const CatalogueEntry& entry);
    static QString FileNamePart(QString text);
    // `path`, or the first of its numbered forms not in `taken`; the result is added to `taken`.
    static QString DistinctPath(const QString& path, QSet<QString>& taken);

    Profile& m_Profile;
    QString m_Folder; // the output folder of the run, ending in a separator
    QString m_ColourName;
    QStringList m_FailedFiles;
    QStringList m_WrittenFiles;
    QDateTime m_Created;
};
