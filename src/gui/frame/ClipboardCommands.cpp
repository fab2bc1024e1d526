#include "gui/frame/ClipboardCommands.h"

#include "core/catalogue/EntryTransfer.h"
#include "core/catalogue/FileTypeTable.h"
#include "core/catalogue/PathAdder.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/MessageList.h"
#include "core/platform/SettingsKeys.h"
#include "core/undo/AddedEntriesStep.h"
#include "gui/kit/BusyProgress.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/EntryDrag.h"
#include "gui/list/ListModel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMimeData>
#include <QStatusBar>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Enough lines to say what happened without a box taller than the screen.
constexpr qsizetype kMaxMessageLines = 20;
constexpr int kNotesShownMs = 30000;

// A line no longer than this keeps a box quick to lay out, however long a pasted path was.
constexpr qsizetype kMaxLineLength = 240;

// `text` with its middle cut out when it is longer than head + 1 + tail characters.
QString MiddleCut(const QString& text, qsizetype head, qsizetype tail)
{
    if (text.size() <= head + 1 + tail)
        return text;
    return text.left(head) + u'…' + text.right(tail);
}

QString SkippedMessage(const QStringList& skipped)
{
    QStringList lines = skipped;
    for (qsizetype i = 0; i < std::min(lines.size(), kMaxMessageLines); ++i)
        lines[i] = MiddleCut(lines[i], kMaxLineLength / 2, kMaxLineLength / 2 - 1);
    return MessageList(lines, kMaxMessageLines);
}

} // namespace

ClipboardCommands::ClipboardCommands(const CommandContext& context, FileTypeTable& fileTypes,
                                     std::function<void()> removeMarked, QObject* parent)
    : QObject(parent), m_Ctx(context), m_FileTypes(fileTypes), m_RemoveMarked(std::move(removeMarked))
{
    m_AskFiles = [this](const QString& folder) {
        return QFileDialog::getOpenFileNames(&m_Ctx.m_Window, u"Dateien hinzufügen"_s, folder);
    };
    m_AskFolder = [this](const QString& folder) {
        return QFileDialog::getExistingDirectory(&m_Ctx.m_Window, u"Ordner hinzufügen"_s, folder);
    };
    BindCommands();
    m_Ctx.m_View.m_InsertData = [this](const QMimeData& data) {
        return InsertData(data);
    };
}

void ClipboardCommands::BindCommands()
{
    CatalogueView& view = m_Ctx.m_View;
    const auto marked = [&view] {
        return view.MarkedCount() > 0;
    };
    m_Ctx.m_Commands.Bind(
        kCopy, [this] { Copy(); }, marked);
    m_Ctx.m_Commands.Bind(
        kCut, [this] { Cut(); }, marked);
    // Asking the clipboard can mean a round trip to another program: its state is read when it
    // changes, not on every pass.
    m_Ctx.m_Commands.Bind(
        kPaste, [this] { Paste(); }, [this] { return m_ClipboardHasEntries; });
    m_Ctx.m_Commands.Bind(
        kClearClipboard, [this] { Empty(); }, [this] { return m_ClipboardHasData; });
    m_Ctx.m_Commands.Bind(kAddFiles, [this] { AddFiles(); });
    m_Ctx.m_Commands.Bind(kAddFolder, [this] { AddFolder(); });
    ReadClipboard();
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        ReadClipboard();
        m_Ctx.m_Commands.ScheduleUpdate();
    });
}

void ClipboardCommands::ReadClipboard()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    m_ClipboardHasData = data && !data->formats().isEmpty();
    m_ClipboardHasEntries = data && EntryDrag::CanInsert(*data);
}

void ClipboardCommands::Copy()
{
    ProjectDocument& doc = m_Ctx.m_Doc;
    // The text pane's pending edits reach the entries before they are copied.
    doc.Broadcast(PaneMessage::DlgToListe);
    if (QMimeData* data = EntryDrag::MakeMimeData(m_Ctx.m_View.MarkedEntries(), &doc, true))
        QApplication::clipboard()->setMimeData(data);
}

void ClipboardCommands::Cut()
{
    if (m_Ctx.m_View.MarkedCount() == 0)
        return;
    Copy();
    // "Abbrechen" keeps the rows; they are on the clipboard all the same.
    m_RemoveMarked();
}

void ClipboardCommands::Paste()
{
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        InsertData(*data);
}

void ClipboardCommands::Empty()
{
    QApplication::clipboard()->clear();
}

void ClipboardCommands::AddFiles()
{
    const QStringList files = m_AskFiles(LastFolder());
    if (files.isEmpty())
        return;
    RememberFolder(QFileInfo(files.constFirst()).absolutePath());
    InsertPaths(files);
}

void ClipboardCommands::AddFolder()
{
    const QString folder = m_AskFolder(LastFolder());
    if (folder.isEmpty())
        return;
    RememberFolder(folder);
    InsertPaths({folder});
}

QString ClipboardCommands::LastFolder() const
{
    const QString folder = m_Ctx.m_Profile.GetString(SettingsKeys::kLetzterOrdner);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void ClipboardCommands::RememberFolder(const QString& folder)
{
    m_Ctx.m_Profile.WriteString(SettingsKeys::kLetzterOrdner, folder);
}

bool ClipboardCommands::InsertData(const QMimeData& data)
{
    m_Ctx.m_Window.activateWindow();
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

void ClipboardCommands::InsertEntries(const QByteArray& payload)
{
    ProjectDocument& doc = m_Ctx.m_Doc;
    ListOperations& ops = m_Ctx.m_View.Operations();
    std::vector<std::unique_ptr<CatalogueEntry>> entries;
    qint64 failedAt = 0;
    // A large paste tells how far it is and can be called off before anything is inserted.
    BusyProgress progress(&m_Ctx.m_Window, u"Einträge einfügen"_s);
    const QString declared = QLocale().toString(qMax(0, EntryTransfer::DeclaredCount(payload)));
    const bool complete = EntryTransfer::Decode(payload, entries, &failedAt, [&](qsizetype read) {
        return progress.Tick(u"%1 von %2 Einträgen gelesen"_s.arg(QLocale().toString(read), declared));
    });
    if (!complete && failedAt < 0)
        return;
    const qsizetype count = qsizetype(entries.size());
    ops.Mark(ListOperations::markNone);
    QList<CatalogueEntry*> added;
    added.reserve(count);
    for (const std::unique_ptr<CatalogueEntry>& entry : entries)
        added.append(entry.get());
    // They keep everything they carried: no properties are read and no refresh follows.
    ops.AddEntryObjects(std::move(entries));
    if (count > 0) {
        doc.History().Push(std::make_unique<AddedEntriesStep>(
            added, UndoStep::Counted(count, u"Einfügen eines Eintrags"_s, u"Einfügen von %1 Einträgen"_s)));
        doc.SetModifiedFlag();
        m_Ctx.m_View.setFocus();
    }
    doc.Broadcast(PaneMessage::ListeChange);
    doc.Broadcast(PaneMessage::ListeToDlg, ops.SingleMarkedEntry());
    m_Ctx.m_Commands.ScheduleUpdate();
    if (!complete)
        ShowLater(EntryTransfer::BrokenMessage(failedAt, count));
}

void ClipboardCommands::InsertPaths(const QStringList& paths)
{
    m_Ctx.m_View.Operations().Mark(ListOperations::markNone);
    const qsizetype firstNew = m_Ctx.m_Doc.MasterList().GetSize();
    QString project;
    PathAdder adder(m_Ctx.m_Doc, m_Ctx.m_View.Operations(), m_FileTypes);
    {
        BusyProgress progress(&m_Ctx.m_Window, u"Dateien hinzufügen"_s);
        adder.SetProgress([&progress](const QString& folder, int added) {
            // A deep folder keeps its start and its own name.
            const QString where = MiddleCut(QDir::toNativeSeparators(folder), 30, 59);
            return progress.Tick(u"%1 Einträge aufgenommen, durchsucht wird:\n%2"_s.arg(added).arg(where));
        });
        adder.AddPaths(paths, project);
    }
    PushAddition(firstNew);
    m_Ctx.m_View.setFocus();
    // Where the user looks after a drop, without a box for every folder of mixed files.
    if (const QStringList notes = adder.Notes(); !notes.isEmpty())
        m_Ctx.m_Window.statusBar()->showMessage(notes.join(u"  ·  "_s), kNotesShownMs);
    const QString skipped = adder.Skipped().isEmpty() ? QString() : SkippedMessage(adder.Skipped());
    // Opening a project and refreshing the new rows run dialogs: not inside a drop.
    QMetaObject::invokeMethod(
        this,
        [this, skipped, project] {
            if (!skipped.isEmpty())
                m_Ctx.m_Messages.ShowMessage(skipped);
            if (!project.isEmpty())
                Q_EMIT ProjectDropped(project);
            Q_EMIT PathsAdded();
        },
        Qt::QueuedConnection);
}

void ClipboardCommands::PushAddition(qsizetype firstNew)
{
    // New entries are appended to the master list: those from `firstNew` on.
    const EntryList& master = m_Ctx.m_Doc.MasterList();
    if (master.GetSize() <= firstNew)
        return;
    const QList<CatalogueEntry*> added(master.begin() + firstNew, master.end());
    m_Ctx.m_Doc.History().Push(std::make_unique<AddedEntriesStep>(
        added, UndoStep::Counted(added.size(), u"Hinzufügen einer Datei"_s, u"Hinzufügen von %1 Dateien"_s)));
}

void ClipboardCommands::ShowLater(const QString& text)
{
    QMetaObject::invokeMethod(
        this, [this, text] { m_Ctx.m_Messages.ShowMessage(text); }, Qt::QueuedConnection);
}
