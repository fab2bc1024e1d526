/*
 * Carries out the commands on the catalogue list: marking, hiding, removing, refreshing and
 * adding. Marks are row numbers held by the view and entries belong to the document; the two meet
 * in the rule that row n shows element n of the displayed list, so the row count is set anew
 * whenever that list changes. Broadcasts tell the panes what happened. A refresh runs as
 * PrepareRefresh, then RefreshStep until it returns false, then FinishRefresh.
 */
#include "catalogue/ListOperations.h"

#include "catalogue/FolderRebase.h"
#include "catalogue/ListViewPort.h"
#include "catalogue/LumikatDoc.h"
#include "catalogue/MediaReader.h"
#include "platform/UserMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The row after `row` that is marked, plus 1; 0 after the last.
qsizetype NextMarkedAfter(const QList<qsizetype>& marked, qsizetype row)
{
    // The search relies on ascending rows. With 2, 5 and 9 marked, row 5 gives 10 (row 9 plus 1)
    // and row 9 gives 0.
    const auto it = std::upper_bound(marked.cbegin(), marked.cend(), row);
    return it == marked.cend() ? 0 : *it + 1;
}

// Deletes an entry's file; true when it is gone afterwards. A failure is reported.
bool DeleteEntryFile(const QString& path, CUserMessages& messages)
{
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (file.remove())
        return true;
    messages.ShowMessage(u"Die Datei „%1“ konnte nicht gelöscht werden.\n%2"_s.arg(path, file.errorString()));
    return false;
}

} // namespace

CListOperations::CListOperations(CLumikatDoc& doc, CListViewPort& view) : m_Doc(doc), m_View(view) {}

// Null when no row or more than one is marked, and also when the marked row lies beyond the
// displayed list.
CListData* CListOperations::SingleMarkedEntry() const
{
    if (m_View.MarkedCount() != 1)
        return nullptr;
    const qsizetype row = m_View.MarkedRows().constFirst();
    return row < m_Doc.DisplayedList().GetSize() ? m_Doc.DisplayedList()[row] : nullptr;
}

void CListOperations::AnnounceMarking()
{
    CListData* entry = SingleMarkedEntry();
    m_Doc.Broadcast(PaneMessage::ListeToDlg, entry);
    m_Doc.Broadcast(PaneMessage::ListeMark, entry);
}

void CListOperations::Mark(MarkMode mode)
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

// A shift click marks one unbroken range and clears the rest. With rows 3 and 7 marked, a click on
// 5 marks 3 to 5, and a click on 1 marks 1 to 7. Ctrl alone toggles the row. Shift with nothing
// marked acts as a plain click, which leaves just this row marked.
void CListOperations::ClickSelect(qsizetype row, bool shift, bool ctrl)
{
    const QList<qsizetype> marked = m_View.MarkedRows();
    const qsizetype rows = m_Doc.DisplayedList().GetSize();
    if (shift && !marked.isEmpty()) {
        const qsizetype first = row >= marked.constFirst() ? marked.constFirst() : row;
        const qsizetype last = row >= marked.constFirst() ? row : marked.constLast();
        for (qsizetype i = 0; i < rows; ++i)
            m_View.SetMarked(i, i >= first && i <= last);
    } else if (ctrl && !shift) {
        m_View.SetMarked(row, !m_View.IsMarked(row));
    } else {
        for (qsizetype i : marked)
            m_View.SetMarked(i, false);
        m_View.SetMarked(row, true);
    }
    AnnounceMarking();
}

void CListOperations::ShowFirstMarkedRow()
{
    const QList<qsizetype> marked = m_View.MarkedRows();
    if (!marked.isEmpty())
        m_View.ScrollToRow(marked.constFirst());
}

void CListOperations::ShowOnlyMarked()
{
    m_Doc.Broadcast(PaneMessage::ResetDlg);
    for (CListData* entry : m_Doc.MasterList())
        entry->m_Hidden = 0;
    CListDataArray& displayed = m_Doc.DisplayedList();
    QList<CListData*> kept;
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

// Hidden entries are added at the end of the displayed list, in the order of the master list;
// those already shown keep their places.
void CListOperations::ShowAll()
{
    CListDataArray& displayed = m_Doc.DisplayedList();
    for (CListData* entry : m_Doc.MasterList()) {
        if (entry->m_Hidden) {
            entry->m_Hidden = 0;
            displayed.Add(entry);
        }
    }
    m_View.SetRowCount(displayed.GetSize());
    m_View.RedrawAll();
    m_Doc.Broadcast(PaneMessage::ListeChange);
}

bool CListOperations::HasHiddenEntries() const
{
    for (const CListData* entry : m_Doc.MasterList()) {
        if (entry->m_Hidden)
            return true;
    }
    return false;
}

void CListOperations::RemoveMarked(bool deleteFiles, CUserMessages& messages)
{
    const QList<qsizetype> marked = m_View.MarkedRows();
    if (marked.isEmpty())
        return;
    // Pending edits reach their entries first: an entry whose file stays keeps them.
    m_Doc.Broadcast(PaneMessage::DlgToListe);
    m_Doc.Broadcast(PaneMessage::ResetDlg);

    // The files go first: an entry leaves the project only when its file is gone, so that nothing
    // on the disk is left without its entry.
    CListDataArray& displayed = m_Doc.DisplayedList();
    QSet<const CListData*> removed;
    QSet<const CListData*> kept;
    // The loop only sorts the entries into two sets. Neither list changes meanwhile, so the marked
    // row numbers stay valid to the end.
    for (auto it = marked.crbegin(); it != marked.crend(); ++it) {
        CListData* entry = displayed[*it];
        if (deleteFiles && !DeleteEntryFile(entry->GetFullPath(&m_Doc), messages))
            kept.insert(entry);
        else
            removed.insert(entry);
    }
    if (!removed.isEmpty()) {
        // One pass over each list keeps removal linear however many rows are marked.
        displayed.RemoveEntries(removed);
        // This list owns the entries and deletes them, so the displayed list had to drop its
        // pointers before. From here on the pointers in `removed` must not be followed.
        m_Doc.MasterList().RemoveEntries(removed);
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

// Only displayed entries are tested; hidden ones keep their last result.
void CListOperations::ExistenceTest()
{
    for (CListData* entry : m_Doc.DisplayedList())
        entry->m_Exists = QFileInfo::exists(entry->GetFullPath(&m_Doc)) ? 1 : 0;
    m_View.RedrawAll();
}

CProgressRecord CListOperations::PrepareRefresh(CListData*& current)
{
    // Pending edits are written to their entries before the refresh changes those entries;
    // FinishRefresh later loads `current` back into the panes.
    m_Doc.Broadcast(PaneMessage::DlgToListe);
    current = SingleMarkedEntry();
    CProgressRecord record;
    record.m_Total = m_View.MarkedCount();
    record.m_Line1 = u"Liste wird aktualisiert ..."_s;
    return record;
}

// Refreshes one marked entry per call and returns whether another follows, so the last entry is
// done by the call that returns false. m_Next holds the row plus 1. With rows 2 and 5 marked, the
// first call refreshes row 2, sets m_Next to 6 and returns true; the second refreshes row 5, sets
// it to 0 and returns false.
bool CListOperations::RefreshStep(int bits, CProgressRecord& record, CMediaReader* reader)
{
    const QList<qsizetype> marked = m_View.MarkedRows();
    if (record.m_Total == 0) {
        record.m_Total = marked.size();
        record.m_Done = 0;
    }
    // Zero stands for both "not begun" and "finished"; m_Done tells them apart, so a call after
    // the last entry does not start over.
    if (record.m_Next == 0)
        record.m_Next = record.m_Done == 0 && !marked.isEmpty() ? marked.constFirst() + 1 : 0;
    if (record.m_Next == 0 || record.m_Next > m_Doc.DisplayedList().GetSize())
        return false;

    const qsizetype row = record.m_Next - 1;
    record.m_Next = NextMarkedAfter(marked, row);
    ++record.m_Done;
    CListData& entry = *m_Doc.DisplayedList()[row];
    record.m_Line2 = entry.GetFullPath(&m_Doc);
    RefreshEntry(entry, record.m_Line2, bits, reader);
    m_View.RedrawRow(row);
    return record.m_Next != 0;
}

void CListOperations::RefreshEntry(CListData& entry, const QString& path, int bits, CMediaReader* reader)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        // A missing file changes only this flag: the stored media properties and date stay, and
        // the document is not flagged as modified.
        entry.m_Exists = 0;
        return;
    }
    entry.m_Exists = 1;
    if ((bits & mediaBit) && reader) {
        if (!entry.m_pMediaInfo)
            entry.m_pMediaInfo = std::make_unique<CMediaInfoData>();
        reader->ReadMediaProperties(path, *entry.m_pMediaInfo);
    }
    if (bits & dateBit) {
        // This follows the media step so that a date just read is the one used. If it does not
        // parse, the file's own modification time serves, and if that is invalid too, the entry
        // keeps its date.
        const COleDate mediaDate = entry.m_pMediaInfo
                                       ? COleDate::Parse(entry.m_pMediaInfo->m_FileModifiedDate)
                                       : COleDate::Invalid();
        if (mediaDate.m_status == COleDate::valid)
            entry.m_Datum = mediaDate;
        else if (const QDateTime modified = info.lastModified(); modified.isValid())
            entry.m_Datum = COleDate::FromDateTime(modified);
    }
    m_Doc.SetModifiedFlag();
}

void CListOperations::FinishRefresh(CListData* current)
{
    m_Doc.Broadcast(PaneMessage::ListeToDlg, current);
    m_View.FitColumnWidths();
}

// Hands out the marked entries one by one, starting with a cursor whose m_Next is 0. After the
// last entry m_Next is 0 again, so the caller must stop there; another call would begin with the
// first marked row.
void CListOperations::GetSelectedItem(CSelectedItemCursor& cursor)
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
        // The marks reach beyond the displayed list, so the cursor returns to its starting state.
        cursor = CSelectedItemCursor{};
        return;
    }
    cursor.m_Next = NextMarkedAfter(marked, row);
    cursor.m_Entry = m_Doc.DisplayedList()[row];
    cursor.m_Path = cursor.m_Entry->GetFullPath(&m_Doc);
}

// The master list takes ownership and the displayed list gets the bare pointer, which is fetched
// before the move empties `entry`. The new row is marked in addition to those already marked. The
// modified flag is left to the callers.
CListData* CListOperations::AppendEntry(std::unique_ptr<CListData> entry)
{
    CListData* added = entry.get();
    m_Doc.MasterList().Add(std::move(entry));
    m_Doc.DisplayedList().Add(added);
    const qsizetype row = m_Doc.DisplayedList().GetSize() - 1;
    m_View.SetRowCount(row + 1);
    m_View.SetMarked(row, true);
    m_View.WidenColumnsFor(row);
    return added;
}

CListData* CListOperations::AddFileEntry(const QString& path)
{
    auto entry = std::make_unique<CListData>();
    // "/mnt/usb/a.avi" splits into "/mnt/usb/" and "a.avi". Without a slash the index is -1, so
    // the folder is empty and the whole text is the name.
    const qsizetype slash = path.lastIndexOf(u'/');
    entry->m_Verzeichnis = path.left(slash + 1);
    entry->m_Dateiname = path.mid(slash + 1);
    entry->m_Typ = CListData::TypeOfFileName(entry->m_Dateiname);
    entry->m_VolumeSerial = SerialOfPath(path, m_Doc.DriveList());
    CListData* added = AppendEntry(std::move(entry));
    m_Doc.SetModifiedFlag();
    return added;
}

CListData* CListOperations::AddDvdEntry(const QString& folder)
{
    auto entry = std::make_unique<CListData>();
    // A DVD is stored as a folder without a file name, and the folder gets its final slash before
    // the serial number is looked up with it.
    entry->m_Verzeichnis = folder.endsWith(u'/') ? folder : folder + u'/';
    entry->m_Typ = u"DVD"_s;
    entry->m_VolumeSerial = SerialOfPath(entry->m_Verzeichnis, m_Doc.DriveList());
    CListData* added = AppendEntry(std::move(entry));
    m_Doc.SetModifiedFlag();
    return added;
}

// Unlike the two methods above, this one does not flag the document as modified; a caller that
// needs the flag sets it.
CListData* CListOperations::AddEntryObject(std::unique_ptr<CListData> entry)
{
    return AppendEntry(std::move(entry));
}
