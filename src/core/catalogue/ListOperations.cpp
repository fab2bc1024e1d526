/*
 * Carries out the commands of the catalogue list on the master list, which owns the entries, the
 * displayed list, which points to those shown, and the view's row marks. Row numbers from the view
 * index the displayed list, so operations that change that list set the view's row count
 * afterwards and only then mark rows. Other panes learn of changes through the document's
 * broadcasts. A refresh runs in steps driven by the caller: PrepareRefresh, then RefreshStep until
 * it returns false, then FinishRefresh.
 */
#include "core/catalogue/ListOperations.h"

#include "core/catalogue/FolderRebase.h"
#include "core/catalogue/ListViewPort.h"
#include "core/catalogue/MediaReader.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/UserMessages.h"
#include "core/undo/RemovedEntriesStep.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The row after `row` that is marked, plus 1; 0 after the last.
qsizetype NextMarkedAfter(const QList<qsizetype>& marked, qsizetype row)
{
    // The binary search needs `marked` in ascending order. The added 1 leaves 0 free to mean
    // "none", since row 0 is a real row: with rows 2, 5 and 9 marked, row 5 gives 10 and row 9
    // gives 0.
    const auto it = std::upper_bound(marked.cbegin(), marked.cend(), row);
    return it == marked.cend() ? 0 : *it + 1;
}

// Deletes an entry's file; true when it is gone afterwards. A failure is reported.
bool DeleteEntryFile(const QString& path, UserMessages& messages)
{
    // A file that is already missing counts as deleted, so its entry can still leave the list.
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (file.remove())
        return true;
    messages.ShowMessage(u"Die Datei „%1“ konnte nicht gelöscht werden.\n%2"_s.arg(path, file.errorString()));
    return false;
}

} // namespace

ListOperations::ListOperations(ProjectDocument& doc, ListViewPort& view) : m_Doc(doc), m_View(view) {}

CatalogueEntry* ListOperations::SingleMarkedEntry() const
{
    if (m_View.MarkedCount() != 1)
        return nullptr;
    const qsizetype row = m_View.MarkedRows().constFirst();
    return row < m_Doc.DisplayedList().GetSize() ? m_Doc.DisplayedList()[row] : nullptr;
}

// Both messages carry a null entry when no row or more than one row is marked.
void ListOperations::AnnounceMarking()
{
    CatalogueEntry* entry = SingleMarkedEntry();
    m_Doc.Broadcast(PaneMessage::ListeToDlg, entry);
    m_Doc.Broadcast(PaneMessage::ListeMark, entry);
}

// Touches only the rows whose mark changes and announces the result once, after the loop.
void ListOperations::Mark(MarkMode mode)
{
    const qsizetype rows = m_Doc.DisplayedList().GetSize();
    for (qsizetype row = 0; row < rows; ++row) {
        if (m_View.IsMarked(row)) {
            if (mode == markNone || mode == markInvert)
                m_View.SetMarked(row, false);
        } else if (mode == markAll || mode == markInvert) {
            m_View.SetMarked(row, true);
        }
    }
    AnnounceMarking();
}

void ListOperations::ClickSelect(qsizetype row, bool shift, bool ctrl)
{
    const QList<qsizetype> marked = m_View.MarkedRows();
    const qsizetype rows = m_Doc.DisplayedList().GetSize();
    if (shift && !marked.isEmpty()) {
        // A click at or below the first marked row extends from that row; a click above it extends
        // up from the last marked one. With rows 3 to 6 marked, clicking 8 marks 3 to 8, clicking
        // 5 marks 3 to 5, and clicking 1 marks 1 to 6.
        const qsizetype first = row >= marked.constFirst() ? marked.constFirst() : row;
        const qsizetype last = row >= marked.constFirst() ? row : marked.constLast();
        for (qsizetype i = 0; i < rows; ++i)
            m_View.SetMarked(i, i >= first && i <= last);
    } else if (ctrl && !shift) {
        m_View.SetMarked(row, !m_View.IsMarked(row));
    } else {
        // Shift with nothing marked also ends up here, with or without Ctrl, and acts as a plain
        // click.
        for (qsizetype i : marked)
            m_View.SetMarked(i, false);
        m_View.SetMarked(row, true);
    }
    AnnounceMarking();
}

void ListOperations::ShowFirstMarkedRow()
{
    const QList<qsizetype> marked = m_View.MarkedRows();
    if (!marked.isEmpty())
        m_View.ScrollToRow(marked.constFirst());
}

void ListOperations::ShowOnlyMarked()
{
    m_Doc.Broadcast(PaneMessage::ResetDlg);
    for (CatalogueEntry* entry : m_Doc.MasterList())
        entry->m_Hidden = 0;
    EntryList& displayed = m_Doc.DisplayedList();
    QList<CatalogueEntry*> kept;
    for (qsizetype row = 0; row < displayed.GetSize(); ++row) {
        if (m_View.IsMarked(row))
            kept.append(displayed[row]);
        else
            displayed[row]->m_Hidden = 1;
    }
    displayed.Assign(kept);
    // The kept rows were the marked ones and stay marked at their new places.
    m_View.SetRowCount(0);
    m_View.SetRowCount(kept.size());
    for (qsizetype row = 0; row < kept.size(); ++row)
        m_View.SetMarked(row, true);
    m_View.RedrawAll();
    m_Doc.Broadcast(PaneMessage::ListeChange);
}

// Returning entries are appended in master-list order, not put back at their former rows. Rows
// already shown keep their numbers, and clearing the flag keeps a second call from adding an entry
// twice.
void ListOperations::ShowAll()
{
    EntryList& displayed = m_Doc.DisplayedList();
    for (CatalogueEntry* entry : m_Doc.MasterList()) {
        if (entry->m_Hidden) {
            entry->m_Hidden = 0;
            displayed.Add(entry);
        }
    }
    m_View.SetRowCount(displayed.GetSize());
    m_View.RedrawAll();
    m_Doc.Broadcast(PaneMessage::ListeChange);
}

bool ListOperations::HasHiddenEntries() const
{
    for (const CatalogueEntry* entry : m_Doc.MasterList()) {
        if (entry->m_Hidden)
            return true;
    }
    return false;
}

void ListOperations::RemoveMarked(bool deleteFiles, UserMessages& messages)
{
    const QList<qsizetype> marked = m_View.MarkedRows();
    if (marked.isEmpty())
        return;
    // Pending edits reach their entries first: an entry whose file stays keeps them.
    m_Doc.Broadcast(PaneMessage::DlgToListe);
    m_Doc.Broadcast(PaneMessage::ResetDlg);

    // The files go first: an entry leaves the project only when its file is gone, so that nothing
    // on the disk is left without its entry.
    EntryList& displayed = m_Doc.DisplayedList();
    QSet<const CatalogueEntry*> removed;
    QSet<const CatalogueEntry*> kept;
    // This loop only sorts the entries into the two sets. Neither list changes until it is done,
    // so the marked row numbers stay valid throughout.
    for (auto it = marked.crbegin(); it != marked.crend(); ++it) {
        CatalogueEntry* entry = displayed[*it];
        if (deleteFiles && !DeleteEntryFile(entry->GetFullPath(&m_Doc), messages))
            kept.insert(entry);
        else
            removed.insert(entry);
    }
    // If no file could be deleted, the lists, the history and the modified flag stay as they were.
    if (!removed.isEmpty()) {
        // One pass over each list keeps removal linear however many rows are marked.
        if (deleteFiles) {
            // The displayed list drops its pointers before the master list deletes the entries.
            // After that the pointers in `removed` must not be followed.
            displayed.RemoveEntries(removed);
            m_Doc.MasterList().RemoveEntries(removed);
            // Deleted files do not come back: neither does any step that points to their entries.
            m_Doc.History().Clear(false);
        } else {
            // Nothing is deleted on this path: the master list gives up ownership and the entries
            // move into the undo step. Positions are taken from both lists because an entry's
            // place in one need not match its place in the other.
            QList<EntryList::Placed> shown = displayed.TakeEntries(removed);
            QList<EntryList::Placed> owned = m_Doc.MasterList().TakeEntries(removed);
            m_Doc.History().Push(std::make_unique<RemovedEntriesStep>(std::move(owned), std::move(shown)));
        }
        m_Doc.SetModifiedFlag();
    }

    // The entries whose files could not be deleted stay marked, so the user sees which ones remain.
    m_View.SetRowCount(0);
    m_View.SetRowCount(displayed.GetSize());
    for (qsizetype row = 0; row < displayed.GetSize(); ++row)
        m_View.SetMarked(row, kept.contains(displayed[row]));
    AnnounceMarking();
    m_Doc.Broadcast(PaneMessage::ListeChange);
}

// Tests on the calling thread and returns only after the last displayed entry; hidden entries keep
// their earlier result.
void ListOperations::ExistenceTest()
{
    for (CatalogueEntry* entry : m_Doc.DisplayedList())
        entry->m_Exists = QFileInfo::exists(entry->GetFullPath(&m_Doc)) ? 1 : 0;
    m_View.RedrawAll();
}

// `current` is null unless exactly one row is marked; the caller keeps it for FinishRefresh.
ProgressRecord ListOperations::PrepareRefresh(CatalogueEntry*& current)
{
    m_Doc.Broadcast(PaneMessage::DlgToListe);
    current = SingleMarkedEntry();
    ProgressRecord record;
    record.m_Total = m_View.MarkedCount();
    record.m_Line1 = u"Liste wird aktualisiert …"_s;
    return record;
}

// Refreshes one marked row per call. m_Next is a row number plus 1, and 0 means either not started
// or finished, which m_Done tells apart. With rows 2 and 5 marked, the first call handles row 2,
// sets m_Next to 6 and returns true; the second handles row 5, sets it to 0 and returns false. A
// further call finds m_Done at 2 and does nothing.
bool ListOperations::RefreshStep(int bits, ProgressRecord& record, MediaReader* reader)
{
    // The marks are read anew for each step, so a change between steps affects the rows still to
    // come.
    const QList<qsizetype> marked = m_View.MarkedRows();
    if (record.m_Total == 0) {
        record.m_Total = marked.size();
        record.m_Done = 0;
    }
    if (record.m_Next == 0)
        record.m_Next = record.m_Done == 0 && !marked.isEmpty() ? marked.constFirst() + 1 : 0;
    if (record.m_Next == 0 || record.m_Next > m_Doc.DisplayedList().GetSize())
        return false;

    const qsizetype row = record.m_Next - 1;
    record.m_Next = NextMarkedAfter(marked, row);
    ++record.m_Done;
    CatalogueEntry& entry = *m_Doc.DisplayedList()[row];
    record.m_Line2 = entry.GetFullPath(&m_Doc);
    RefreshEntry(entry, record.m_Line2, bits, reader);
    m_View.RedrawRow(row);
    return record.m_Next != 0;
}

void ListOperations::RefreshEntry(CatalogueEntry& entry, const QString& path, int bits, MediaReader* reader)
{
    const QFileInfo info(path);
    // A missing file changes only the existence flag; the stored media data and date are kept.
    if (!info.exists()) {
        entry.m_Exists = 0;
        return;
    }
    entry.m_Exists = 1;
    if ((bits & mediaBit) && reader) {
        reader->ReadMediaProperties(path, entry.m_Media.Edit());
    }
    if (bits & dateBit) {
        // This must follow the media reading, so that a record read just now supplies the date.
        // Without a valid date there, the file's modification time is used, and if that is invalid
        // too, the old date stays.
        const OleDate mediaDate =
            entry.m_Media ? OleDate::Parse(entry.m_Media->m_FileModifiedDate) : OleDate::Invalid();
        if (mediaDate.m_status == OleDate::valid)
            entry.m_Datum = mediaDate;
        else if (const QDateTime modified = info.lastModified(); modified.isValid())
            entry.m_Datum = OleDate::FromDateTime(modified);
    }
    m_Doc.SetModifiedFlag();
}

void ListOperations::FinishRefresh(CatalogueEntry* current)
{
    m_Doc.Broadcast(PaneMessage::ListeToDlg, current);
    m_View.FitColumnWidths();
}

// Each call delivers one marked row and moves the cursor on. After the last row m_Next is 0 again,
// so the caller must stop there or the walk restarts: with rows 1 and 4 marked, the calls leave
// m_Next at 5, then 0, and a third would deliver row 1 again.
void ListOperations::GetSelectedItem(MarkedRowCursor& cursor)
{
    const QList<qsizetype> marked = m_View.MarkedRows();
    if (cursor.m_Next == 0) {
        if (marked.isEmpty()) {
            cursor.m_Entry = nullptr;
            cursor.m_Path.clear();
            return;
        }
        cursor.m_Next = marked.constFirst() + 1;
    }
    const qsizetype row = cursor.m_Next - 1;
    if (row >= m_Doc.DisplayedList().GetSize()) {
        cursor = MarkedRowCursor{};
        return;
    }
    cursor.m_Next = NextMarkedAfter(marked, row);
    cursor.m_Entry = m_Doc.DisplayedList()[row];
    cursor.m_Path = cursor.m_Entry->GetFullPath(&m_Doc);
}

CatalogueEntry* ListOperations::AppendEntry(std::unique_ptr<CatalogueEntry> entry)
{
    // Taken before the move, which leaves `entry` empty; the displayed list needs the plain
    // pointer.
    CatalogueEntry* added = entry.get();
    m_Doc.MasterList().Add(std::move(entry));
    m_Doc.DisplayedList().Add(added);
    ShowAppendedRows(m_Doc.DisplayedList().GetSize() - 1);
    return added;
}

// Expects the entries to be in the displayed list already. With 10 rows before and 3 added,
// `first` is 10 and rows 10 to 12 are marked, in addition to earlier marks.
void ListOperations::ShowAppendedRows(qsizetype first)
{
    const qsizetype rows = m_Doc.DisplayedList().GetSize();
    // One change of the row count for all of them: the list control handles each change as a whole.
    m_View.SetRowCount(rows);
    for (qsizetype row = first; row < rows; ++row)
        m_View.SetMarked(row, true);
    m_View.WidenColumnsFor(first, rows - first);
}

CatalogueEntry* ListOperations::AddFileEntry(const QString& path)
{
    // The folder keeps its closing slash: "/mnt/a/b.avi" splits into "/mnt/a/" and "b.avi".
    // Without a slash the index is -1, so the folder is empty and the name is the whole path.
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString name = path.mid(slash + 1);
    CatalogueEntry* added =
        AppendEntry(NewFileEntry(path.left(slash + 1), name, CatalogueEntry::TypeOfFileName(name),
                                 SerialOfPath(path, m_Doc.DriveList())));
    m_Doc.SetModifiedFlag();
    return added;
}

std::unique_ptr<CatalogueEntry> ListOperations::NewFileEntry(const QString& folder, const QString& name,
                                                             const QString& type, quint32 volumeSerial)
{
    auto entry = std::make_unique<CatalogueEntry>();
    entry->m_Verzeichnis = folder;
    entry->m_Dateiname = name;
    entry->m_Typ = type;
    entry->m_VolumeSerial = volumeSerial;
    return entry;
}

CatalogueEntry* ListOperations::AddDvdEntry(const QString& folder)
{
    auto entry = std::make_unique<CatalogueEntry>();
    // The folder gets a closing slash, as in file entries. The file name stays empty, which
    // together with the type "DVD" makes the list show the disc's folder name instead.
    entry->m_Verzeichnis = folder.endsWith(u'/') ? folder : folder + u'/';
    entry->m_Typ = u"DVD"_s;
    entry->m_VolumeSerial = SerialOfPath(entry->m_Verzeichnis, m_Doc.DriveList());
    CatalogueEntry* added = AppendEntry(std::move(entry));
    m_Doc.SetModifiedFlag();
    return added;
}

void ListOperations::AddEntryObjects(std::vector<std::unique_ptr<CatalogueEntry>> entries)
{
    // Must be read before the loop, as it marks where the new rows begin. The view is updated once
    // after all entries are in; the modified flag is left to the caller.
    const qsizetype first = m_Doc.DisplayedList().GetSize();
    for (std::unique_ptr<CatalogueEntry>& entry : entries) {
        CatalogueEntry* added = entry.get();
        m_Doc.MasterList().Add(std::move(entry));
        m_Doc.DisplayedList().Add(added);
    }
    ShowAppendedRows(first);
}
