#include "core/catalogue/PathAdder.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/FileTypeTable.h"
#include "core/catalogue/FolderRebase.h"
#include "core/catalogue/ListOperations.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/FileKinds.h"
#include "core/platform/FolderListing.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString WithSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

PathAdder::PathAdder(ProjectDocument& doc, ListOperations& operations, const FileTypeTable& types)
    : m_Doc(doc), m_Operations(operations), m_Types(types)
{}

PathAdder::~PathAdder() = default;

int PathAdder::AddPaths(const QStringList& paths, QString& projectToOpen)
{
    m_Added = 0;
    m_Skipped.clear();
    m_PassedOver.clear();
    m_AlreadyThere = 0;
    m_Stopped = false;
    m_AcceptedTypes.clear();
    m_SinceShown.start();
    // One hash of what is there, so that a run stays linear in the project and in what it adds.
    m_Known.clear();
    m_Unknown.clear();
    if (const qsizetype size = m_Doc.MasterList().GetSize(); size > 0)
        m_Known.reserve(size);
    for (CatalogueEntry* entry : m_Doc.MasterList())
        m_Known.insert(entry->GetFullPath(&m_Doc));
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString& path = paths.at(i);
        m_PathsFollow = i + 1 < paths.size();
        if (!GoOn(path))
            break;
        KnowAddedPaths();
        const QFileInfo info(path);
        if (info.suffix().compare(u"pkat"_s, Qt::CaseInsensitive) == 0) {
            projectToOpen = path;
            ShowBatch();
            return m_Added;
        }
        if (FileKinds::IsUndecodableName(path)) {
            m_Skipped.append(UndecodableText(path));
            continue;
        }
        if (!info.exists() && !info.isSymLink()) {
            m_Skipped.append(u"„%1“ gibt es nicht; übergangen."_s.arg(QDir::toNativeSeparators(path)));
            continue;
        }
        if (info.isDir()) {
            m_VisitedFolders.clear();
            WalkFolder(WithSlash(path));
        } else {
            const qsizetype slash = path.lastIndexOf(u'/');
            const QString folder = path.left(slash + 1);
            const QString name = path.mid(slash + 1);
            const quint32 serial = SerialOfPath(path, m_Doc.DriveList());
            if (paths.size() == 1)
                AddNew(folder, name, CatalogueEntry::TypeOfFileName(name), serial);
            else
                TakeFile(folder, name, info.suffix(), serial);
        }
    }
    ShowBatch();
    m_Doc.Broadcast(PaneMessage::ListeChange);
    return m_Added;
}

int PathAdder::DvdTitleSetCount(const QFileInfoList& listing)
{
    QList<FolderItem> items;
    items.reserve(listing.size());
    for (const QFileInfo& info : listing)
        items.append({info.fileName(), info.isDir()});
    return DvdTitleSetCount(items);
}

int PathAdder::DvdTitleSetCount(const QList<FolderItem>& items)
{
    int ifo = 0;
    int bup = 0;
    for (const FolderItem& item : items) {
        if (item.m_IsFolder)
            return 0;
        const QString suffix = item.Suffix();
        if (suffix.compare(u"IFO"_s, Qt::CaseInsensitive) == 0)
            ++ifo;
        else if (suffix.compare(u"BUP"_s, Qt::CaseInsensitive) == 0)
            ++bup;
    }
    return ifo == bup ? ifo - 1 : 0;
}

bool PathAdder::IsDvdFolder(const QString& folder)
{
    FolderListing listing;
    return listing.Read(folder) && DvdTitleSetCount(listing.Items()) > 0;
}

void PathAdder::ShowBatch()
{
    if (m_Batch.empty())
        return;
    m_Operations.AddEntryObjects(std::move(m_Batch));
    m_Batch.clear();
    m_Doc.SetModifiedFlag();
    m_SinceShown.start();
}

bool PathAdder::GoOn(const QString& folder)
{
    // The list measures a sample of each batch of new rows for its column widths, so a few large
    // batches cost far less than one per folder; the clock keeps rows coming from a slow share.
    if (qsizetype(m_Batch.size()) >= kBatchRows || m_SinceShown.hasExpired(kBatchMs))
        ShowBatch();
    if (!m_Stopped && m_Progress && !m_Progress(folder, m_Added))
        m_Stopped = true;
    return !m_Stopped;
}

void PathAdder::WalkFolder(const QString& folder)
{
    if (!GoOn(folder))
        return;
    // A folder that cannot be listed would look empty; names that are not UTF-8 would make entries
    // that never find their file.
    FolderListing listing;
    if (!listing.Read(folder)) {
        m_Skipped.append(u"Der Ordner „%1“ kann nicht geöffnet werden und wurde übergangen: %2"_s.arg(
            QDir::toNativeSeparators(folder), listing.Error()));
        return;
    }
    // A link back up the tree leads to a folder already walked: its device and inode say so.
    if (!m_VisitedFolders.insert({listing.Device(), listing.Inode()}).second)
        return;
    for (const QString& name : listing.Undecodable())
        m_Skipped.append(UndecodableText(folder + name));

    // A DVD folder holds only files and becomes one entry.
    const QList<FolderItem>& items = listing.Items();
    if (!items.isEmpty() && DvdTitleSetCount(items) > 0 && m_Types.IsTypeAccepted(u"DVD"_s)) {
        if (AddDvd(folder))
            m_Doc.Broadcast(PaneMessage::ListeChange);
        return;
    }
    const quint32 serial = SerialOfPath(folder, m_Doc.DriveList());
    for (const FolderItem& item : items) {
        if (m_Stopped)
            return;
        if (item.m_IsFolder)
            WalkFolder(folder + item.m_Name + u'/');
        else
            TakeFile(folder, item.m_Name, item.Suffix(), serial);
    }
}

void PathAdder::TakeFile(const QString& folder, const QString& name, const QString& suffix, quint32 serial)
{
    // A tree holds few types among many files: each is looked up in the table once, and its entries
    // share the text of the type.
    auto known = m_AcceptedTypes.constFind(suffix);
    if (known == m_AcceptedTypes.cend())
        known = m_AcceptedTypes.insert(suffix, m_Types.IsTypeAccepted(suffix));
    if (*known)
        AddNew(folder, name, known.key(), serial);
    else
        ++m_PassedOver[suffix.isEmpty() ? u"ohne Endung"_s : suffix.toUpper()];
}

bool PathAdder::IsKnown(const QString& path)
{
    if (m_Known.isEmpty() || !m_Known.contains(path))
        return false;
    ++m_AlreadyThere;
    return true;
}

bool PathAdder::AddNew(const QString& folder, const QString& name, const QString& type, quint32 serial)
{
    // Within one path's walk every file is met once (no folder is walked twice), so only what was known
    // before it needs a look; what it adds becomes known when another path follows.
    if (IsKnown(folder + name))
        return false;
    m_Batch.push_back(ListOperations::NewFileEntry(folder, name, type, serial));
    if (m_PathsFollow)
        m_Unknown.append({folder, name});
    ++m_Added;
    return true;
}

bool PathAdder::AddDvd(const QString& folder)
{
    if (IsKnown(folder))
        return false;
    ShowBatch();
    m_Operations.AddDvdEntry(folder);
    if (m_PathsFollow)
        m_Unknown.append({folder, QString()});
    ++m_Added;
    return true;
}

void PathAdder::KnowAddedPaths()
{
    for (const auto& [folder, name] : std::as_const(m_Unknown))
        m_Known.insert(folder + name);
    m_Unknown.clear();
}

QStringList PathAdder::Notes() const
{
    QStringList notes;
    if (m_AlreadyThere == 1)
        notes.append(u"1 Datei war schon im Projekt und wurde nicht noch einmal aufgenommen."_s);
    else if (m_AlreadyThere > 1)
        notes.append(u"%1 Dateien waren schon im Projekt und wurden nicht noch einmal aufgenommen."_s.arg(
            m_AlreadyThere));
    if (const QString passedOver = PassedOverTypes(); !passedOver.isEmpty())
        notes.append(passedOver);
    return notes;
}

QString PathAdder::PassedOverTypes() const
{
    int files = 0;
    QStringList types;
    // QMap runs in key order, so nine MKV and two ISO files give 11 in all and the text "ISO (2),
    // MKV (9)".
    for (auto it = m_PassedOver.cbegin(); it != m_PassedOver.cend(); ++it) {
        files += it.value();
        types.append(u"%1 (%2)"_s.arg(it.key()).arg(it.value()));
    }
    if (files == 0)
        return {};
    return u"%1 übersprungen – Dateityp nicht ausgewählt: %2"_s.arg(
        files == 1 ? u"1 Datei"_s : u"%1 Dateien"_s.arg(files), types.join(u", "_s));
}

QString PathAdder::UndecodableText(const QString& path)
{
    return u"„%1“ wurde übergangen: Der Name ist kein gültiges UTF-8."_s.arg(QDir::toNativeSeparators(path));
}
