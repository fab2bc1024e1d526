#pragma once

#include "core/media/ExifToolReport.h"

#include <atomic>
#include <optional>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class DriveProvider;
class CatalogueEntry;
class MetadataBlock;
class UserMessages;
class MetadataBlock;

// What the metadata progress dialog does, without the dialog: it collects the marked entries, runs
// ExifTool over them, keeps the texts and counts the dialog shows, and parses ExifTool's output into
// the entries' camera data (mode 1) or geo data (mode 2). The records read are appended; nothing an
// entry held before is removed.
class MetadataRefresh : public QObject
{
    Q_OBJECT

public:
    enum Mode : int
    {
        kamera = 1,
        geo = 2
    };

    // What ExifTool produced (in one or several processes, joined as one run would have written it):
    // every output line and how many file headers were announced
    // before a cancel stopped the reading; per entry the name ExifTool was given for its file (empty
    // for a file left out; no list at all when the entries' own paths were given), why files were
    // left out, and ExifTool's own summary and error lines.
    struct Output
    {
        QStringList m_Lines;
        int m_Announced = 0;
        QStringList m_Arguments = {};
        QStringList m_LeftOut = {};
        ExifToolReport m_Report = {};
    };

    // `title` is the first line at the start ("Kameradaten aktualisieren" or "Geodaten aktualisieren").
    MetadataRefresh(int mode, const QString& title, UserMessages& messages, DriveProvider* drives,
                    QObject* parent = nullptr);

    // Takes the entries of the marked rows in row order and their full paths. False when there are
    // none: the dialog then closes at once and nothing runs.
    bool Open(const QList<CatalogueEntry*>& entries);

    // Runs ExifTool over the collected paths that are regular files (see ExifToolFiles), a process per
    // core over a part of them each (see ExifToolRuns). Reads no entry, so a worker thread may call it;
    // each file header reaches OnHeaderRead (queued when it was read on another thread than this
    // object's). Nothing when ExifTool could not be started (the reason was
    // shown).
    std::optional<Output> ReadOutput();
    // Applies an output to the entries, then reports the files left out and, unless cancelled,
    // ExifTool's failures; user-interface thread.
    void Parse(const Output& output);
    // ReadOutput and Parse on the calling thread, for callers without a dialog.
    bool Run();
    // How many ExifTool processes share the files; 0 (the default) picks by the files and the cores.
    void SetRunCount(int runs) { m_RunCount = runs; }

    // Parsers of the two modes. The records of every entry ExifTool answered for are replaced by what
    // it says now; the other entries keep theirs.
    void KameradatenAktualisieren(const Output& output);
    void GeodatenAktualisieren(const Output& output);
    // The entries the last parse replaced the records of.
    const QSet<const CatalogueEntry*>& AnsweredEntries() const { return m_Answered; }
    // What the last parse found, in one line: "Geodaten für 2 von 54 Einträgen gefunden".
    QString FoundText() const;

    // Progress announced while ExifTool's output is read.
    void OnHeaderRead(const QString& name, int counter);

    // "Abbrechen" while the worker runs asks CancelQuestion; a Yes calls Cancel.
    static QString CancelQuestion();
    void Cancel() { m_Cancel = true; }
    bool IsCancelled() const { return m_Cancel; }
    bool IsRunning() const { return m_Running; }

    static QString Caption();
    int GetMode() const { return m_Mode; }
    int Count() const { return m_Count; }
    int Done() const { return m_Done; }
    // done × 100 / count, 0 when there is nothing to do.
    int Percent() const;
    QString PercentText() const;
    const QString& Line1() const { return m_Line1; }
    const QString& Line2() const { return m_Line2; }
    const QStringList& Paths() const { return m_Paths; }

Q_SIGNALS:
    // Something the dialog shows changed.
    void Changed();

private:
    void ShowFile(const QString& name, int done);
    // The header names of the entries' files for the arguments given (see HeaderPath).
    void TakeArguments(const Output& output);
    // The index of the entry a file header belongs to: the first from `next` on whose file the header
    // names exactly. ExifTool prints no header for a file it cannot read, so such entries are passed
    // over. -1 when no entry matches; `next` moves past the entry taken (or by one when none matches).
    qsizetype EntryForHeader(const QString& name, qsizetype& next) const;
    void ReportProblems(const Output& output);
    // The entry whose file was the only one given, else -1: ExifTool prints no header line when it
    // reads a single file.
    qsizetype SingleGiven() const;
    // Index past the run of lines equal to lines[i] that directly follow it.
    static qsizetype SkipRepeats(const QStringList& lines, qsizetype i);
    bool StopAtHeader(int fileCounter, const Output& output) const;
    // Where a walk over ExifTool's output stands: the first entry the next header may belong to,
    // and the number of file headers read.
    struct OutputWalk
    {
        qsizetype m_Next = 0;
        int m_Files = 0;
    };
    // The records of `block` of an entry ExifTool answered for are replaced by what it says now; the
    // first answer of a walk empties them.
    void Answered(CatalogueEntry& entry, MetadataBlock CatalogueEntry::*block);
    // Shows the processing step `title` and starts a walk at the first line.
    OutputWalk BeginWalk(const QString& title);
    // At the header of file `name`: false when the walk ends there (after a cancel, or past the last
    // entry); else shows the file and gives the index of its entry, -1 with syntax error 1 of
    // `method` when no entry has that name.
    bool EnterFile(const QString& name, const Output& output, const char* method, OutputWalk& walk,
                   qsizetype& index);
    // The camera record values go to, and the name stored last; kept across file headers.
    struct CameraRecord
    {
        MetadataBlock* m_Block = nullptr;
        qsizetype m_Index = -1;
        QString m_PreviousName;
        // For a file given through a link: the link's name and folder as ExifTool reports them,
        // each with the file's own.
        QHash<QString, QString> m_RealNames;
    };
    QHash<QString, QString> RealNames(qsizetype entry) const;
    // False on a group line without its closing marker.
    bool AddCameraLine(const QString& line, CatalogueEntry& entry, CameraRecord& record);
    void AddGeoLine(const QString& line, CatalogueEntry& entry);

    int m_Mode;
    int m_Count = 0;
    int m_Done = 0;
    QString m_Line1;
    QString m_Line2;
    QList<CatalogueEntry*> m_Entries;
    QStringList m_Paths;
    // Per entry, what ExifTool was given and what its headers say for it; empty when not given.
    QStringList m_Given;
    QStringList m_HeaderNames;
    std::atomic_bool m_Running = false;
    QSet<const CatalogueEntry*> m_Answered;
    std::atomic_bool m_Cancel = false;
    UserMessages& m_Messages;
    DriveProvider* m_Drives;
    int m_RunCount = 0;
};
