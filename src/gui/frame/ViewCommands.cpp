/*
 * Carries out the commands that work on the catalogue list: marking, filtering, removing,
 * refreshing, editing texts, searching and making thumbnails. The constructor binds every command
 * with its enable rule, builds the context menu from the same actions and connects the clipboard's
 * results. Operations that change entries follow one pattern: let the panes write their pending
 * edits where needed, capture the old field values, run a dialog, push the difference as one undo
 * step and redraw. The capture must come before the dialog and the push after it. Changed marks
 * schedule a command update, because most rules depend on the number of marked rows.
 */
#include "gui/frame/ViewCommands.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/media/MetadataRefresh.h"
#include "core/platform/Profile.h"
#include "core/platform/ProgramOptions.h"
#include "core/platform/SystemMountTable.h"
#include "core/player/VlcLibrary.h"
#include "core/undo/EntryMetadata.h"
#include "core/undo/EntryProperties.h"
#include "core/undo/EntryTexts.h"
#include "core/undo/EntryThumbnail.h"
#include "core/undo/FieldCapture.h"
#include "gui/annotate/GroupTextsDialog.h"
#include "gui/annotate/RemoveEntriesDialog.h"
#include "gui/annotate/ReplaceDialog.h"
#include "gui/frame/ClipboardCommands.h"
#include "gui/geo/MapDialog.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/FileManager.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "gui/kit/ProgressDialog.h"
#include "gui/kit/StringTable.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/ListModel.h"
#include "gui/media/MetadataProgressDialog.h"
#include "gui/search/SearchDialog.h"
#include "gui/thumbnails/MakeThumbnailsDialog.h"
#include "gui/tools/DrivesDialog.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// How long the status bar says what a camera or geo refresh found.
constexpr int kFoundShownMs = 30000;

} // namespace

ViewCommands::ViewCommands(const CommandContext& context, const Services& services)
    : QObject(&context.m_Window), m_Ctx(context), m_Services(services)
{
    // The binding steps come before the context menu, which takes its actions from the command
    // table.
    BindMarking();
    BindListOperations();
    BindRulesOfLaterWindows();
    BuildContextMenu();
    connect(&m_Ctx.m_View, &CatalogueView::CommandRequested, &m_Ctx.m_Commands, &CommandTable::Execute);
    connect(&m_Ctx.m_View.Model(), &ListModel::MarksChanged, &m_Ctx.m_Commands,
            &CommandTable::ScheduleUpdate);
    // Removal from the clipboard commands goes through RemoveMarked as well, so the user meets the
    // same confirmation dialog there.
    m_Clipboard = new ClipboardCommands(
        m_Ctx, m_Services.m_FileTypes, [this] { RemoveMarked(); }, this);
    // Both arrive once the paste or drop is over.
    connect(m_Clipboard, &ClipboardCommands::PathsAdded, this, &ViewCommands::AfterPaste);
    connect(m_Clipboard, &ClipboardCommands::ProjectDropped, this, &ViewCommands::ProjectDropped);
}

void ViewCommands::BindMarking()
{
    // The lambdas below capture these two by reference. They refer to the view's own objects, not
    // to locals, so they stay valid after this method returns, for as long as the view lives.
    ListOperations& ops = m_Ctx.m_View.Operations();
    CatalogueView& view = m_Ctx.m_View;
    // Comparing the two counts covers the empty list too: 3 of 5 rows marked enables the command,
    // 5 of 5 and 0 of 0 disable it.
    m_Ctx.m_Commands.Bind(
        kMarkAll, [&ops] { ops.Mark(ListOperations::markAll); },
        [&view] { return view.MarkedCount() != view.RowCount(); });
    m_Ctx.m_Commands.Bind(
        kMarkNone, [&ops] { ops.Mark(ListOperations::markNone); },
        [&view] { return view.MarkedCount() > 0; });
    m_Ctx.m_Commands.Bind(
        kMarkInvert, [&ops] { ops.Mark(ListOperations::markInvert); },
        [&view] { return view.RowCount() > 0; });
    m_Ctx.m_Commands.Bind(
        kShowOnlyMarked,
        [this, &ops] {
            // The text kept in m_ShownBy names what reduced the list; an accepted search
            // overwrites it in RunSearchDialog.
            ops.ShowOnlyMarked();
            m_ShownBy = u"Nur markierte Zeilen"_s;
        },
        [&view] { return view.MarkedCount() > 0; });
    m_Ctx.m_Commands.Bind(
        kShowAll, [&ops] { ops.ShowAll(); }, [this] { return HasHiddenEntries(); });
    m_Ctx.m_Commands.Bind(
        kCopyCell, [&view] { view.CopyCell(); }, [&view] { return view.RowCount() > 0; });
    // The list's keys are the list's own while it has the focus.
    for (int id : {kMarkAll, kMarkNone, kMarkInvert, kRemoveMarked, kCopyCell, kShowOnlyMarked})
        m_Ctx.m_Commands.Action(id)->setShortcutContext(Qt::WidgetShortcut);
}

void ViewCommands::BindListOperations()
{
    CatalogueView& view = m_Ctx.m_View;
    const auto marked = [&view] {
        return view.MarkedCount() > 0;
    };
    m_Ctx.m_Commands.Bind(
        kRemoveMarked, [this] { RemoveMarked(); }, marked);
    m_Ctx.m_Commands.Bind(
        kReveal,
        [this] {
            RevealInFileManager(m_Ctx.m_View.Operations().SingleMarkedEntry()->GetFullPath(&m_Ctx.m_Doc));
        },
        [this] {
            // Needs a single marked entry whose file can be found now. The check looks at the file
            // system each time the rule is evaluated, so a file on a drive that is not mounted
            // leaves the command disabled.
            CatalogueEntry* entry = m_Ctx.m_View.Operations().SingleMarkedEntry();
            return entry && QFileInfo::exists(entry->GetFullPath(&m_Ctx.m_Doc));
        });
    m_Ctx.m_Commands.Bind(
        kExistenceTest,
        [this] {
            m_Ctx.m_View.TestExistence();
            FocusList();
        },
        [&view] { return view.RowCount() > 0; });
    m_Ctx.m_Commands.Bind(
        kRefresh, [this] { AskAndRefresh(); }, marked);
    m_Ctx.m_Commands.Bind(
        kCameraData, [this] { RefreshMetadata(MetadataRefresh::kamera); }, marked);
    m_Ctx.m_Commands.Bind(
        kGeoData, [this] { RefreshMetadata(MetadataRefresh::geo); }, marked);
    m_Ctx.m_Commands.Bind(kRefreshDrives, [this] {
        m_Ctx.m_Doc.RebuildDriveList();
        m_Ctx.m_View.RedrawAll();
    });
    // A replaceable factory rather than a table: each opening of the drives dialog reads a new
    // one.
    m_MountTable = [] {
        return std::unique_ptr<MountTable>(std::make_unique<SystemMountTable>());
    };
    m_Ctx.m_Commands.Bind(kDrives, [this] {
        // Declared before the dialog that is given a reference to it, so it is destroyed after the
        // dialog.
        const std::unique_ptr<MountTable> table = m_MountTable();
        DrivesDialog dialog(*table, &m_Ctx.m_Window);
        dialog.exec();
    });
    m_Ctx.m_Commands.Bind(
        kMakeThumbnails, [this] { MakeThumbnails(); }, marked);
}

void ViewCommands::MakeThumbnails()
{
    VlcLibrary* player = m_Services.m_Player;
    if (!player || !player->IsLoaded()) {
        MessageBoxes::Inform(&m_Ctx.m_Window, m_Ctx.m_Strings.Str(382));
        return;
    }
    const QList<CatalogueEntry*> entries = m_Ctx.m_View.MarkedEntries();
    auto* dialog = new MakeThumbnailsDialog(*player, m_Ctx.m_Doc, m_Ctx.m_Strings, entries,
                                            m_Services.m_ThumbnailCell(), &m_Ctx.m_Window);
    connect(dialog, &MakeThumbnailsDialog::ThumbnailStored, this, [this](CatalogueEntry* entry) {
        // An entry can be in the project without being displayed, for instance after a search. Its
        // index is then negative and there is no row to redraw.
        const qsizetype row = m_Ctx.m_Doc.DisplayedList().IndexOf(entry);
        if (row >= 0)
            m_Ctx.m_View.RedrawRow(row);
    });
    // The window runs beside the user's work: its step comes when it is gone, for the entries that
    // are still in the project then.
    auto before = std::make_shared<FieldCapture<EntryThumbnail>>(entries);
    // Remembered to recognise the history again when the window has gone. If the generation
    // differs by then, the captured entries no longer belong to this history and no step is
    // pushed.
    const quint64 generation = m_Ctx.m_Doc.History().Generation();
    // The shared pointer keeps the captured thumbnails alive after this method has returned.
    // Naming `this` as the receiver ends the connection if this object is destroyed before the
    // dialog.
    connect(dialog, &QObject::destroyed, this, [this, before, generation] {
        ProjectDocument& doc = m_Ctx.m_Doc;
        if (doc.History().Generation() != generation)
            return;
        // Built from the project's full list, so entries merely hidden by a filter still count as
        // present. Entries removed meanwhile are missing from it; their addresses are only
        // compared here, not followed.
        const QSet<const CatalogueEntry*> alive(doc.MasterList().begin(), doc.MasterList().end());
        doc.History().Push(before->Finish(
            [](qsizetype count) {
                return UndoStep::Counted(count, u"Miniaturbild eines Eintrags"_s,
                                         u"Miniaturbilder von %1 Einträgen"_s);
            },
            &alive));
        m_Ctx.m_Commands.ScheduleUpdate();
    });
    // show() returns at once, unlike the exec() used by the other dialogs here, so everything
    // after the work has to happen in the handlers connected above.
    dialog->show();
    dialog->Start();
}

void ViewCommands::BindRulesOfLaterWindows()
{
    CatalogueView& view = m_Ctx.m_View;
    ProjectDocument& doc = m_Ctx.m_Doc;
    const auto marked = [&view] {
        return view.MarkedCount() > 0;
    };
    const auto rows = [&view] {
        return view.RowCount() > 0;
    };
    m_Ctx.m_Commands.Bind(
        kGroupTexts,
        [this] {
            EditMarkedEntries<GroupTextsDialog>(u"Gruppentexte für einen Eintrag"_s,
                                                u"Gruppentexte für %1 Einträge"_s);
        },
        marked);
    m_Ctx.m_Commands.Bind(
        kReplace,
        [this] {
            EditMarkedEntries<ReplaceDialog>(u"Ersetzen in einem Eintrag"_s, u"Ersetzen in %1 Einträgen"_s);
        },
        marked);
    // Only a rule is set: the menu button has no action of its own here.
    m_Ctx.m_Commands.SetEnableRule(kListMenu, rows);
    m_Ctx.m_Commands.Bind(
        kShowGeoData,
        [this] {
            MapDialog::Open(m_Ctx.m_Window, m_Ctx.m_Doc, m_Ctx.m_Profile, m_Services.m_Relay,
                            m_Ctx.m_View.Operations().SingleMarkedEntry());
        },
        [&view] { return view.MarkedCount() == 1; });
    // The rule asks the full list, not the displayed rows. A search that leaves 0 of 300 entries
    // showing can therefore be followed by another one.
    m_Ctx.m_Commands.Bind(
        kSearch, [this] { Search(); }, [&doc] { return !doc.MasterList().IsEmpty(); });
    // The list can open the search itself. This way skips what Search adds around the dialog: the
    // broadcast before it, the sorting, the column widths and the focus.
    m_Ctx.m_View.m_ChooseShownEntries = [this] {
        RunSearchDialog();
    };
}

void ViewCommands::BuildContextMenu()
{
    m_ContextMenu = new QMenu(&m_Ctx.m_View);
    // Command numbers in menu order; 0 stands for a separator. The actions are the command table's
    // own, so their enabled state and texts are shared with the other places that show them.
    const QList<int> items{kMarkAll,  kMarkNone, kMarkInvert,     0,       kRemoveMarked, 0, kReveal,
                           kCopyCell, 0,         kShowOnlyMarked, kShowAll};
    for (int id : items) {
        if (id == 0)
            m_ContextMenu->addSeparator();
        else
            m_ContextMenu->addAction(m_Ctx.m_Commands.Action(id));
    }
    // The menu is shown right away: its states must be current when it opens.
    connect(m_ContextMenu, &QMenu::aboutToShow, &m_Ctx.m_Commands, &CommandTable::UpdateCommandUI);
    m_Ctx.m_View.SetContextMenu(m_ContextMenu);
}

bool ViewCommands::HasHiddenEntries()
{
    // The answer is kept until the list model's generation changes. The enable rule of "show all"
    // calls this at each update, and asking the operations each time would repeat the work for an
    // unchanged list.
    if (m_HiddenGeneration != m_Ctx.m_View.Model().Generation()) {
        m_HasHidden = m_Ctx.m_View.Operations().HasHiddenEntries();
        m_HiddenGeneration = m_Ctx.m_View.Model().Generation();
    }
    return m_HasHidden;
}

void ViewCommands::FocusList()
{
    m_Ctx.m_View.setFocus();
}

void ViewCommands::RemoveMarked()
{
    const qsizetype count = m_Ctx.m_View.MarkedCount();
    // Also reached through the clipboard commands, not only through the command with its enable
    // rule, so an empty marking is caught here.
    if (count == 0)
        return;
    // The text resource holds "%d" for the number, which is filled in by plain replacement. The
    // dialog also decides whether the files themselves are deleted.
    RemoveEntriesDialog dialog(m_Ctx.m_Strings.Str(380).replace(u"%d"_s, QString::number(count)),
                               m_Ctx.m_Strings, &m_Ctx.m_Window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_Ctx.m_View.Operations().RemoveMarked(dialog.DeleteFiles(), m_Ctx.m_Messages);
    FocusList();
}

template <typename Dialog>
void ViewCommands::EditMarkedEntries(const QString& stepOne, const QString& stepMany)
{
    ProjectDocument& doc = m_Ctx.m_Doc;
    // Taken before the dialog runs; it decides below whether the text pane has an entry to show
    // again.
    CatalogueEntry* single = m_Ctx.m_View.Operations().SingleMarkedEntry();
    // The text pane's pending edits reach the entries before the dialog reads them.
    doc.Broadcast(PaneMessage::DlgToListe);
    QList<CatalogueEntry*> entries;
    // Marked rows are positions in the displayed list, not in the full one, and are turned into
    // entries here because the dialog and the capture work on entries.
    for (qsizetype row : m_Ctx.m_View.MarkedRows())
        entries.append(doc.DisplayedList()[row]);
    // Captured after the broadcast, so that the text pane's pending edits belong to the old state
    // and are not undone together with this step.
    FieldCapture<EntryTexts> before(entries);
    Dialog dialog(doc, entries, m_Ctx.m_Strings, &m_Ctx.m_Window);
    dialog.exec();
    // Asks for actual changes instead of the dialog's result: changes already made count even if
    // the dialog is then closed by cancelling.
    if (dialog.Changed()) {
        // Everything the dialog did, however often its button was pressed, is one step.
        doc.History().Push(
            before.Finish([&](qsizetype count) { return UndoStep::Counted(count, stepOne, stepMany); }));
        m_Ctx.m_View.RedrawAll();
        // The text pane shows the entry anew, without writing its old texts back.
        if (single) {
            doc.Broadcast(PaneMessage::ResetDlg);
            doc.Broadcast(PaneMessage::ListeToDlg, single);
        }
        m_Ctx.m_Commands.ScheduleUpdate();
    }
    FocusList();
}

bool ViewCommands::RunSearchDialog()
{
    SearchDialog dialog(m_Ctx.m_Doc, m_Ctx.m_View, m_Ctx.m_Profile, m_Ctx.m_Strings, &m_Ctx.m_Window);
    // On cancelling, m_ShownBy keeps the name of the filter that is still in effect.
    const bool searched = dialog.exec() == QDialog::Accepted;
    if (searched)
        m_ShownBy = u"Suche"_s;
    return searched;
}

void ViewCommands::Search()
{
    m_Ctx.m_Doc.Broadcast(PaneMessage::DlgToListe);
    if (RunSearchDialog()) {
        // Sorting and column widths are redone only after an accepted search; a cancelled one
        // leaves the list's look alone.
        m_Ctx.m_View.Sort(0, true);
        m_Ctx.m_View.FitColumnWidths();
    }
    FocusList();
}

void ViewCommands::AskAndRefresh()
{
    // The question is an argument, so it is answered before Refresh starts. The answer decides
    // only about the date; the media data are refreshed either way.
    Refresh(true, MessageBoxes::AskYesNo(&m_Ctx.m_Window, m_Ctx.m_Strings.Str(424), false), true);
    FocusList();
}

void ViewCommands::Refresh(bool media, bool date, bool asStep)
{
    ListOperations& ops = m_Ctx.m_View.Operations();
    CatalogueEntry* current = nullptr;
    // `current` is passed through from here to FinishRefresh, which ends what this call began; the
    // two belong together around the dialog.
    const ProgressRecord record = ops.PrepareRefresh(current);
    // Stays empty unless a step is wanted. AfterPaste passes false, and then nothing is captured
    // or pushed.
    FieldCapture<EntryProperties> before;
    if (asStep)
        before.Add(m_Ctx.m_View.MarkedEntries());
    // Both flags travel as one number to each RefreshStep. After a paste with m_MediadatenBilden
    // off, media is false and date true, so only dateBit is set.
    const int bits = (media ? ListOperations::mediaBit : 0) | (date ? ListOperations::dateBit : 0);
    ProgressDialog dialog(
        record,
        [&ops, bits, this](ProgressRecord& r) { return ops.RefreshStep(bits, r, m_Services.m_MediaReader); },
        &m_Ctx.m_Window);
    // The result is not evaluated: the step is pushed after a cancelled run too, so that entries
    // refreshed up to then can be taken back.
    dialog.exec();
    if (asStep)
        m_Ctx.m_Doc.History().Push(before.Finish([](qsizetype count) {
            return UndoStep::Counted(count, u"Aktualisieren eines Eintrags"_s,
                                     u"Aktualisieren von %1 Einträgen"_s);
        }));
    ops.FinishRefresh(current);
}

void ViewCommands::RefreshMetadata(int mode)
{
    ProjectDocument& doc = m_Ctx.m_Doc;
    doc.Broadcast(PaneMessage::DlgToListe);
    ListOperations& ops = m_Ctx.m_View.Operations();
    CatalogueEntry* current = ops.SingleMarkedEntry();
    const QList<CatalogueEntry*> entries = m_Ctx.m_View.MarkedEntries();
    // Set before the dialog and regardless of its outcome, but not when no entry is marked.
    if (!entries.isEmpty())
        doc.SetModifiedFlag();
    const QString title = m_Ctx.m_Strings.Str(mode == MetadataRefresh::kamera ? 852 : 853);
    // As in EditMarkedEntries, captured after the pane's edits have reached the entries and before
    // the dialog changes them.
    FieldCapture<EntryMetadata> before(entries);
    MetadataProgressDialog dialog(mode, title, entries, &doc, m_Ctx.m_Messages, &m_Ctx.m_Window);
    // The finding is shown only for a completed run, while the undo step below is pushed in both
    // cases.
    if (dialog.exec() == QDialog::Accepted && !entries.isEmpty())
        m_Ctx.m_Window.statusBar()->showMessage(dialog.Progress().FoundText(), kFoundShownMs);
    const bool camera = mode == MetadataRefresh::kamera;
    doc.History().Push(before.Finish([camera](qsizetype count) {
        return camera
                   ? UndoStep::Counted(count, u"Kameradaten eines Eintrags"_s,
                                       u"Kameradaten von %1 Einträgen"_s)
                   : UndoStep::Counted(count, u"Geodaten eines Eintrags"_s, u"Geodaten von %1 Einträgen"_s);
    }));
    doc.Broadcast(PaneMessage::ListeToDlg, current);
    m_Ctx.m_View.RedrawAll();
    m_Ctx.m_View.FitColumnWidths();
    FocusList();
}

// Runs the same refresh as the command, without its question: the date is always included, and the
// media data follow the user's option.
void ViewCommands::AfterPaste()
{
    // Part of the addition: undoing that takes the refreshed entries out as they are.
    Refresh(m_Ctx.m_Options.m_MediadatenBilden, true, false);
    FocusList();
}
