#pragma once

#include <QList>
#include <Qt>

class DriveProvider;
class CatalogueEntry;
class QObject;
class QMimeData;
class QWidget;

// Entries leaving a window, by the clipboard or by dragging: whole entries in the program's own format
// for another program window, and their file paths for file managers. The list and the thumbnail
// pane drag through the same function.
namespace EntryDrag {

// The data for `entries` (null when there are none). With `forClipboard` the file manager's marker
// of copied files is added, so that pasting there copies the files.
QMimeData* MakeMimeData(const QList<CatalogueEntry*>& entries, DriveProvider* drives, bool forClipboard);

// Drags `entries` out of `source` with the copy effect only, the pointer showing whether they can be
// dropped where it is; returns once the drag ended.
Qt::DropAction StartEntryDrag(QWidget* source, const QList<CatalogueEntry*>& entries, DriveProvider* drives);

// Whether a drop may bring `data` into the catalogue: whole entries or file paths.
bool CanInsert(const QMimeData& data);
// Whether a drag started in `list` itself (`source` is the drag's source widget, null for another
// program): its rows would only come back as copies. Rows dragged from a pane may be dropped.
bool ComesFromList(const QObject* source, const QWidget& list);

} // namespace EntryDrag
