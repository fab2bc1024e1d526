#pragma once

#include <QList>
#include <Qt>

class DriveProvider;
class CatalogueEntry;
class QDropEvent;
class QMimeData;
class QWidget;

// Entries leaving a window, by the clipboard or by dragging: whole entries in the program's own format
// for another program window, and their file paths for file managers. The list and the thumbnail
// pane drag through the same function.
namespace EntryDrag {

// The data for `entries` (null when there are none). With `forClipboard` the file manager's marker
// of copied files is added, so that pasting there copies the files.
QMimeData* MakeMimeData(const QList<CatalogueEntry*>& entries, DriveProvider* drives, bool forClipboard);

// Drags `entries` out of `source` with the copy effect only; returns once the drag ended.
Qt::DropAction StartEntryDrag(QWidget* source, const QList<CatalogueEntry*>& entries, DriveProvider* drives);

// Whether a drop may bring `data` into the catalogue: whole entries or file paths.
bool CanInsert(const QMimeData& data);
// Whether a drag over `target` started in its window or one of that window's panes: its rows would
// only come back as copies.
bool ComesFromOwnWindow(const QDropEvent& event, const QWidget& target);

} // namespace EntryDrag
