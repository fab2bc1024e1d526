#include "gui/list/EntryDrag.h"

#include "core/catalogue/EntryTransfer.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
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
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    return drag->exec(Qt::CopyAction, Qt::CopyAction);
}

bool CanInsert(const QMimeData& data)
{
    return data.hasFormat(EntryTransfer::MimeType()) ||
           data.hasFormat(QString::fromLatin1(EntryTransfer::kUriListMime));
}

bool ComesFromOwnWindow(const QDropEvent& event, const QWidget& target)
{
    // Walked by parents rather than compared by window: a floating pane is a window of its own.
    const QWidget* frame = target.window();
    for (auto* widget = qobject_cast<const QWidget*>(event.source()); widget;
         widget = widget->parentWidget()) {
        if (widget == frame)
            return true;
    }
    return false;
}

} // namespace EntryDrag
