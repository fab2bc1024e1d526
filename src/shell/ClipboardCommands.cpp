/*
 * Connects copy, cut, paste and clearing the clipboard to the list of entries. Paste and the
 * view's insert hook both end in InsertData(), which prefers the program's own entry format and
 * otherwise takes file paths from a URI list. The commands are enabled from the marked rows and
 * from two flags that follow the clipboard's change signal. Messages and follow-up work that may
 * open dialogs are queued to run after the insertion has returned.
 */
#include "shell/ClipboardCommands.h"

#include "catalogue/EntryTransfer.h"
#include "catalogue/LumikatDoc.h"
#include "catalogue/PathAdder.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/EntryDrag.h"
#include "shell/GuiMessages.h"
#include "shell/ListModel.h"
#include "shell/LumikatView.h"
#include "shell/MainFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Enough lines to say what happened without a box taller than the screen.
constexpr qsizetype kMaxMessageLines = 20;

// With 25 skipped paths the text shows the first 20 and "… und 5 weitere."; with exactly 20 no
// extra line is added.
QString SkippedMessage(const QStringList& skipped)
{
    QString text = skipped.mid(0, kMaxMessageLines).join(u'\n');
    if (skipped.size() > kMaxMessageLines)
        text += u"\n… und %1 weitere."_s.arg(skipped.size() - kMaxMessageLines);
    return text;
}

} // namespace

CClipboardCommands::CClipboardCommands(CMainFrame& frame, std::function<void()> removeMarked, QObject* parent)
    : QObject(parent), m_Frame(frame), m_View(frame.View()), m_Commands(frame.Commands()),
      m_RemoveMarked(std::move(removeMarked))
{
    BindCommands();
    // The hook captures this object, so the view may call it only while the object exists.
    m_View.m_InsertData = [this](const QMimeData& data) {
        return InsertData(data);
    };
}

void CClipboardCommands::BindCommands()
{
    CLumikatView& view = m_View;
    const auto marked = [&view] {
        return view.MarkedCount() > 0;
    };
    m_Commands.Bind(
        kCopy, [this] { Copy(); }, marked);
    m_Commands.Bind(
        kCut, [this] { Cut(); }, marked);
    // Asking the clipboard can mean a round trip to another program: its state is read when it
    // changes, not on every pass.
    m_Commands.Bind(
        kPaste, [this] { Paste(); }, [this] { return m_ClipboardHasEntries; });
    m_Commands.Bind(
        kClearClipboard, [this] { Empty(); }, [this] { return m_ClipboardHasData; });
    // The signal reports only later changes, so the present content is read once here.
    ReadClipboard();
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        ReadClipboard();
        m_Commands.ScheduleUpdate();
    });
}

// The two flags differ: plain text, for example, sets m_ClipboardHasData and so allows clearing,
// while pasting also needs content that EntryDrag::CanInsert() accepts. Both are false when there
// is no data object.
void CClipboardCommands::ReadClipboard()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    m_ClipboardHasData = data && !data->formats().isEmpty();
    m_ClipboardHasEntries = data && EntryDrag::CanInsert(*data);
}

void CClipboardCommands::Copy()
{
    CLumikatDoc& doc = m_Frame.Document();
    // The text pane's pending edits reach the entries before they are copied.
    doc.Broadcast(PaneMessage::DlgToListe);
    // The clipboard takes ownership of the data object. When none is made, its earlier content
    // stays.
    if (QMimeData* data = EntryDrag::MakeMimeData(m_View.MarkedEntries(), &doc, true))
        QApplication::clipboard()->setMimeData(data);
}

void CClipboardCommands::Cut()
{
    if (m_View.MarkedCount() == 0)
        return;
    // The copy has to be made while the rows are still in the list.
    Copy();
    // "Abbrechen" keeps the rows; they are on the clipboard all the same.
    m_RemoveMarked();
}

void CClipboardCommands::Paste()
{
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        InsertData(*data);
}

void CClipboardCommands::Empty()
{
    QApplication::clipboard()->clear();
}

// Returns whether the data held something to insert. The entry format wins over paths when both
// are present, and it counts as handled even if its payload turns out to be incomplete.
bool CClipboardCommands::InsertData(const QMimeData& data)
{
    m_Frame.activateWindow();
    if (data.hasFormat(EntryTransfer::MimeType())) {
        InsertEntries(data.data(EntryTransfer::MimeType()));
        return true;
    }
    const QString uriList = QString::fromLatin1(EntryTransfer::kUriListMime);
    const QStringList paths = EntryTransfer::PathsOfUriList(data.data(uriList));
    if (paths.isEmpty())
        return false;
    InsertPaths(paths);
    return true;
}

void CClipboardCommands::InsertEntries(const QByteArray& payload)
{
    CLumikatDoc& doc = m_Frame.Document();
    CListOperations& ops = m_View.Operations();
    std::vector<std::unique_ptr<CListData>> entries;
    qint64 failedAt = 0;
    // A damaged payload can still yield the entries read before the break; they are inserted, and
    // the message at the end reports the position and how many were recovered.
    const bool complete = EntryTransfer::Decode(payload, entries, &failedAt);
    const qsizetype count = qsizetype(entries.size());
    // Dropping the old marks first keeps them out of SingleMarkedEntry() below.
    ops.Mark(CListOperations::markNone);
    // They keep everything they carried: no properties are read and no refresh follows.
    for (std::unique_ptr<CListData>& entry : entries)
        ops.AddEntryObject(std::move(entry));
    if (count > 0) {
        doc.SetModifiedFlag();
        m_View.setFocus();
    }
    // Both broadcasts go out even when no entry was decoded, since the marks have changed in any
    // case.
    doc.Broadcast(PaneMessage::ListeChange);
    doc.Broadcast(PaneMessage::ListeToDlg, ops.SingleMarkedEntry());
    m_Commands.ScheduleUpdate();
    if (!complete)
        ShowLater(EntryTransfer::BrokenMessage(failedAt, count));
}

void CClipboardCommands::InsertPaths(const QStringList& paths)
{
    m_View.Operations().Mark(CListOperations::markNone);
    QString project;
    CPathAdder adder(m_Frame.Document(), m_View.Operations(), m_Frame.FileTypes());
    // A project among the paths comes back in `project` and is left for the queued step below.
    adder.AddPaths(paths, project);
    m_View.setFocus();
    // Built now because the adder is gone by the time the queued step runs; the lambda keeps
    // copies of both strings.
    const QString skipped = adder.Skipped().isEmpty() ? QString() : SkippedMessage(adder.Skipped());
    // Opening a project and refreshing the new rows run dialogs: not inside a drop.
    QMetaObject::invokeMethod(
        this,
        [this, skipped, project] {
            // The skipped paths are reported before a project is opened. PathsAdded() is emitted
            // in every case, even when all paths were skipped.
            if (!skipped.isEmpty())
                m_Frame.Messages().ShowMessage(skipped);
            if (!project.isEmpty())
                Q_EMIT ProjectDropped(project);
            Q_EMIT PathsAdded();
        },
        Qt::QueuedConnection);
}

void CClipboardCommands::ShowLater(const QString& text)
{
    // With this object as context, Qt drops the queued call if the object is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, text] { m_Frame.Messages().ShowMessage(text); }, Qt::QueuedConnection);
}
