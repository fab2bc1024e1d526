#pragma once

#include "core/catalogue/MarkedRowCursor.h"
#include "core/catalogue/ProgressRecord.h"

#include <memory>
#include <QString>

class ProjectDocument;
class CatalogueEntry;
class ListViewPort;
class MediaReader;
class UserMessages;

// The operations of the catalogue list: marking, showing only marked rows, removing, the existence
// test, the refresh steps and making entries. Marked rows are the selected rows of the list, which
// index the document's displayed list. Every change is announced to the panes through the document.
class ListOperations
{
public:
    enum MarkMode
    {
        markAll = 1,
        markNone = 2,
        markInvert = 3
    };
    enum RefreshBits
    {
        mediaBit = 1,
        dateBit = 2
    };

    ListOperations(ProjectDocument& doc, ListViewPort& view);

    // The entry of the only marked row; null unless exactly one row is marked.
    CatalogueEntry* SingleMarkedEntry() const;

    void Mark(MarkMode mode);
    // A click in the thumbnail grid: Shift extends from the marked range, Ctrl toggles.
    void ClickSelect(qsizetype row, bool shift, bool ctrl);
    void ShowFirstMarkedRow();
    void ShowOnlyMarked();
    void ShowAll();
    bool HasHiddenEntries() const;

    // Removes the marked rows from the project, keeping the order of the others. With `deleteFiles`
    // the entries' files are deleted first: a file that does not exist is passed over, one that cannot
    // be deleted is reported and its entry stays in the project, marked. A removal without deleting
    // is a step of the history; deleted files do not come back, so deleting ends the history.
    void RemoveMarked(bool deleteFiles, UserMessages& messages);

    // Marks every displayed entry as existing or missing.
    void ExistenceTest();

    // Refreshing the marked rows: Prepare asks the panes for pending edits and returns the record
    // for the progress display; each Step does one row and returns whether rows remain; Finish
    // announces the entry that was current before.
    ProgressRecord PrepareRefresh(CatalogueEntry*& current);
    bool RefreshStep(int bits, ProgressRecord& record, MediaReader* reader);
    void FinishRefresh(CatalogueEntry* current);

    // Hands out the next marked row after `cursor`.
    void GetSelectedItem(MarkedRowCursor& cursor);

    // Appends a new entry for a file, or for a DVD folder (ending in "/"), to both lists and marks
    // its row; rows marked before stay marked.
    CatalogueEntry* AddFileEntry(const QString& path);
    // A new entry for a file whose folder (ending in "/"), type and volume the caller knows, for
    // AddEntryObjects: the files of a folder tree share their folder's text and serial.
    static std::unique_ptr<CatalogueEntry> NewFileEntry(const QString& folder, const QString& name,
                                                        const QString& type, quint32 volumeSerial);
    CatalogueEntry* AddDvdEntry(const QString& folder);
    // Appends entries made elsewhere (the clipboard) and marks their rows, in one go however many they
    // are; the caller sets the modified flag.
    void AddEntryObjects(std::vector<std::unique_ptr<CatalogueEntry>> entries);

private:
    void AnnounceMarking();
    CatalogueEntry* AppendEntry(std::unique_ptr<CatalogueEntry> entry);
    // Shows and marks the rows from `first` to the end of the displayed list.
    void ShowAppendedRows(qsizetype first);
    void RefreshEntry(CatalogueEntry& entry, const QString& path, int bits, MediaReader* reader);

    ProjectDocument& m_Doc;
    ListViewPort& m_View;
};
