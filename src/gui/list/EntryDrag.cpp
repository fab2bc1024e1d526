/*
 * Packs catalogue entries into one MIME object for the clipboard or a drag, and judges what may be
 * dropped. StartEntryDrag takes its data from MakeMimeData, and CanInsert accepts either of the
 * two formats that such a drag can carry.
 */
#include "gui/list/EntryDrag.h"

#include "core/catalogue/EntryTransfer.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace EntryDrag {

QMimeData* MakeMimeData(const QList<CatalogueEntry*>& entries, DriveProvider* drives, bool forClipboard)
{
    if (entries.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(EntryTransfer::MimeType(), EntryTransfer::Encode(entries, drives));
    const QStringList paths = EntryTransfer::FilePaths(entries, drives);
    // Without any file path the data still holds the entries in the program's own format, but
    // offers no file list.
    if (!paths.isEmpty()) {
        data->setData(QString::fromLatin1(EntryTransfer::kUriListMime), EntryTransfer::UriList(paths));
        if (forClipboard)
            data->setData(QString::fromLatin1(EntryTransfer::kGnomeCopiedFilesMime),
                          EntryTransfer::GnomeCopiedFiles(paths));
    }
    return data;
}

Qt::DropAction StartEntryDrag(QWidget* source, const QList<CatalogueEntry*>& entries, DriveProvider* drives)
{
    QMimeData* data = MakeMimeData(entries, drives, false);
    if (!data)
        return Qt::IgnoreAction;
    // The drag takes ownership of the data and Qt deletes the drag itself, so neither is freed
    // here.
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    drag->setDragCursor(QPixmap(u":/pictures/128.png"_s), Qt::CopyAction);
    drag->setDragCursor(QPixmap(u":/pictures/368.png"_s), Qt::IgnoreAction);
    return drag->exec(Qt::CopyAction, Qt::CopyAction);
}

bool CanInsert(const QMimeData& data)
{
    return data.hasFormat(EntryTransfer::MimeType()) ||
           data.hasFormat(QString::fromLatin1(EntryTransfer::kUriListMime));
}

// Climbs the parent chain, so a drag from any child widget of the list counts; a null or
// non-widget source gives false.
bool ComesFromList(const QObject* source, const QWidget& list)
{
    // The list drags from its viewport.
    for (auto* widget = qobject_cast<const QWidget*>(source); widget; widget = widget->parentWidget()) {
        if (widget == &list)
            return true;
    }
    return false;
}

} // namespace EntryDrag
