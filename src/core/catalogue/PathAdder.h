#pragma once

#include <functional>
#include <memory>
#include <QElapsedTimer>
#include <QFileInfoList>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <set>
#include <utility>
#include <vector>

class CatalogueEntry;
class FileTypeTable;
struct FolderItem;
class ListOperations;
class ProjectDocument;

// Makes entries from dropped or pasted paths: single files, whole folder trees and DVD folders.
class PathAdder
{
public:
    PathAdder(ProjectDocument& doc, ListOperations& operations, const FileTypeTable& types);
    ~PathAdder();

    // Adds the paths in their order and returns how many entries were made. A file or DVD folder whose
    // path is already in the project (or came up before in the same run) is not added again. A project file
    // among them stops the work: its path is left in `projectToOpen` for the caller to open, and the
    // announcement of the changed list is then the caller's. Otherwise the list change is announced.
    int AddPaths(const QStringList& paths, QString& projectToOpen);
    // Called with each path and folder before it is taken and the number of entries made so far;
    // when it answers false, the work stops there and what was added stays.
    void SetProgress(std::function<bool(const QString& folder, int added)> progress)
    {
        m_Progress = std::move(progress);
    }
    // What the last AddPaths passed over, one German message each: paths that do not exist, folders
    // that cannot be opened (no permission, too deep for a path) and names that are not UTF-8, which
    // would make entries that never find their file. The rest was added.
    const QStringList& Skipped() const { return m_Skipped; }
    // What the last AddPaths passed over without a fault, a line each: the files already in the
    // project ("3 Dateien waren schon im Projekt …") and those whose type is not ticked ("9 Dateien
    // übersprungen – Dateityp nicht ausgewählt: MKV (9)"). Empty when there were none.
    QStringList Notes() const;

    // The number of title sets when `folder` is a DVD video folder (only files, as many ".BUP" as
    // ".IFO" files, and more than the menu's own), else 0 or less.
    static int DvdTitleSetCount(const QFileInfoList& listing);
    static int DvdTitleSetCount(const QList<FolderItem>& items);
    static bool IsDvdFolder(const QString& folder);

private:
    void WalkFolder(const QString& folder);
    // Adds the file when its type is ticked, else counts it as passed over.
    void TakeFile(const QString& folder, const QString& name, const QString& suffix, quint32 serial);
    // Adds an entry for the file or the DVD folder unless the project has one; true when it was added.
    bool AddNew(const QString& folder, const QString& name, const QString& type, quint32 serial);
    bool AddDvd(const QString& folder);
    // Whether the path was known before the path now being added; counts it as already there.
    bool IsKnown(const QString& path);
    // Puts the entries added for the paths before into the known ones.
    void KnowAddedPaths();
    // Appends the entries made since the last call to the lists, in one change of the shown rows: a
    // list control that hears of each row alone takes far longer than the walk. Done when the batch
    // is large or has waited long, before a DVD entry, and when the work ends or stops.
    void ShowBatch();
    static constexpr qsizetype kBatchRows = 20'000;
    static constexpr qint64 kBatchMs = 250;
    QString PassedOverTypes() const;
    static QString UndecodableText(const QString& path);

    ProjectDocument& m_Doc;
    ListOperations& m_Operations;
    const FileTypeTable& m_Types;
    bool GoOn(const QString& folder);

    std::set<std::pair<quint64, quint64>> m_VisitedFolders; // device and inode: no folder is walked twice
    std::function<bool(const QString&, int)> m_Progress;
    bool m_Stopped = false;
    int m_Added = 0;
    QStringList m_Skipped;
    QMap<QString, int> m_PassedOver;      // by upper-case type
    QHash<QString, bool> m_AcceptedTypes; // by suffix as it stands, for this run
    QSet<QString> m_Known;                // the full paths of the project's entries
    // Folder and name of what was added for the path now being added, not yet in m_Known.
    QList<std::pair<QString, QString>> m_Unknown;
    bool m_PathsFollow = false; // whether the path now being added is not the last
    std::vector<std::unique_ptr<CatalogueEntry>> m_Batch;
    QElapsedTimer m_SinceShown;
    int m_AlreadyThere = 0;
};
