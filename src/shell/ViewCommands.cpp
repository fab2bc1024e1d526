/*
 * Connects the list's commands to their handlers and to the rules that enable them, and builds the
 * list's context menu. Changed marks schedule a new evaluation of the rules. Handlers that open
 * dialogs first collect the marked entries, and those working on texts or metadata first broadcast
 * DlgToListe so that pending edits are included. Afterwards they redraw what changed and in most
 * cases return the focus to the list. Refreshing is shared by the refresh command and the step
 * after a paste.
 */
#include "shell/ViewCommands.h"

#include "annotate/DlgDelete.h"
#include "annotate/DlgErsetzen.h"
#include "annotate/DlgGruppe.h"
#include "catalogue/LumikatDoc.h"
#include "geo/DlgShowGeodaten.h"
#include "media/DlgProgressMetadaten.h"
#include "media/ProgressMetadaten.h"
#include "platform/SystemMountTable.h"
#include "playback/VlcLibrary.h"
#include "search/DlgSuchen.h"
#include "shell/ClipboardCommands.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/DlgLaufwerke.h"
#include "shell/DlgProgress.h"
#include "shell/DocumentCommands.h"
#include "shell/FileManager.h"
#include "shell/GuiMessages.h"
#include "shell/ListModel.h"
#include "shell/LumikatView.h"
#include "shell/MainFrame.h"
#include "shell/MessageBoxes.h"
#include "shell/StringTable.h"
#include "thumbnails/DlgMakeThumbnail.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

using namespace Qt::StringLiterals;
using namespace CommandIds;

CViewCommands::CViewCommands(CMainFrame& frame, CMediaReader* mediaReader)
    : QObject(&frame), m_Frame(frame), m_View(frame.View()), m_Commands(frame.Commands()),
      m_MediaReader(mediaReader)
{
    BindMarking();
    BindListOperations();
    BindRulesOfLaterWindows();
    BuildContextMenu();
    connect(&m_View, &CLumikatView::CommandRequested, &m_Commands, &CCommandTable::Execute);
    // The enable rules depend on the number of marked rows, so a change of marks must have them
    // evaluated again.
    connect(&m_View.Model(), &CListModel::MarksChanged, &m_Commands, &CCommandTable::ScheduleUpdate);
    // The clipboard part removes entries through RemoveMarked too, so that path asks for
    // confirmation as well.
    m_Clipboard = new CClipboardCommands(frame, [this] { RemoveMarked(); }, this);
    // Both arrive once the paste or drop is over.
    connect(m_Clipboard, &CClipboardCommands::PathsAdded, this, &CViewCommands::AfterPaste);
    connect(m_Clipboard, &CClipboardCommands::ProjectDropped, this,
            [this](const QString& path) { m_Frame.DocumentCommands().OpenProject(path); });
}

void CViewCommands::BindMarking()
{
    CListOperations& ops = m_View.Operations();
    CLumikatView& view = m_View;
    // Enabled while some row is unmarked: 10 rows with 9 marked enable it, 10 of 10 do not, and
    // neither does an empty list, where both counts are 0.
    m_Commands.Bind(
        kMarkAll, [&ops] { ops.Mark(CListOperations::markAll); },
        [&view] { return view.MarkedCount() != view.RowCount(); });
    m_Commands.Bind(
        kMarkNone, [&ops] { ops.Mark(CListOperations::markNone); },
        [&view] { return view.MarkedCount() > 0; });
    m_Commands.Bind(
        kMarkInvert, [&ops] { ops.Mark(CListOperations::markInvert); },
        [&view] { return view.RowCount() > 0; });
    m_Commands.Bind(
        kShowOnlyMarked, [&ops] { ops.ShowOnlyMarked(); }, [&view] { return view.MarkedCount() > 0; });
    m_Commands.Bind(
        kShowAll, [&ops] { ops.ShowAll(); }, [this] { return HasHiddenEntries(); });
    m_Commands.Bind(
        kCopyCell, [&view] { view.CopyCell(); }, [&view] { return view.RowCount() > 0; });
    // The list's keys are the list's own while it has the focus.
    for (int id : {kMarkAll, kMarkNone, kMarkInvert, kRemoveMarked, kCopyCell, kShowOnlyMarked})
        m_Commands.Action(id)->setShortcutContext(Qt::WidgetShortcut);
}

void CViewCommands::BindListOperations()
{
    CLumikatView& view = m_View;
    const auto marked = [&view] {
        return view.MarkedCount() > 0;
    };
    m_Commands.Bind(
        kRemoveMarked, [this] { RemoveMarked(); }, marked);
    // The handler uses the single marked entry without testing it. It relies on the rule below,
    // which requires such an entry and an existing file.
    m_Commands.Bind(
        kReveal,
        [this] {
            RevealInFileManager(m_View.Operations().SingleMarkedEntry()->GetFullPath(&m_Frame.Document()));
        },
        [this] {
            CListData* entry = m_View.Operations().SingleMarkedEntry();
            return entry && QFileInfo::exists(entry->GetFullPath(&m_Frame.Document()));
        });
    m_Commands.Bind(
        kExistenceTest,
        [this] {
            m_View.Operations().ExistenceTest();
            FocusList();
        },
        [&view] { return view.RowCount() > 0; });
    m_Commands.Bind(
        kRefresh, [this] { AskAndRefresh(); }, marked);
    m_Commands.Bind(
        kCameraData, [this] { RefreshMetadata(CProgressMetadaten::kamera); }, marked);
    m_Commands.Bind(
        kGeoData, [this] { RefreshMetadata(CProgressMetadaten::geo); }, marked);
    m_Commands.Bind(kRefreshDrives, [this] {
        m_Frame.Document().RebuildDriveList();
        m_View.RedrawAll();
    });
    // Stored as a maker, not as a table, so each opening of the drives dialog works on a newly
    // created table.
    m_MountTable = [] {
        return std::unique_ptr<CMountTable>(std::make_unique<CSystemMountTable>());
    };
    m_Commands.Bind(kDrives, [this] {
        // Declared before the dialog, which is given a reference to it, so the table is destroyed
        // after the dialog.
        const std::unique_ptr<CMountTable> table = m_MountTable();
        CDlgLaufwerke dialog(*table, &m_Frame);
        dialog.exec();
    });
    m_Commands.Bind(
        kMakeThumbnails, [this] { MakeThumbnails(); }, marked);
}

void CViewCommands::MakeThumbnails()
{
    CVlcLibrary* player = m_Frame.Player();
    // The dialog takes the player by reference, so a missing or unloaded player must end the
    // command here.
    if (!player || !player->IsLoaded()) {
        m_Frame.ShowPlayerMissing();
        return;
    }
    const QList<CListData*> entries = m_View.MarkedEntries();
    auto* dialog = new CDlgMakeThumbnail(*player, m_Frame.Document(), m_Frame.Strings(), entries,
                                         m_Frame.ThumbnailCell(), &m_Frame);
    connect(dialog, &CDlgMakeThumbnail::ThumbnailStored, this, [this](CListData* entry) {
        // The dialog does not block, so the displayed list may have changed since it was started.
        // The row is therefore looked up anew for each stored thumbnail, and an entry no longer
        // displayed is skipped.
        const qsizetype row = m_Frame.Document().DisplayedList().IndexOf(entry);
        if (row >= 0)
            m_View.RedrawRow(row);
    });
    dialog->show();
    // Started after the connection is made, so that no stored thumbnail goes unnoticed.
    dialog->Start();
}

void CViewCommands::BindRulesOfLaterWindows()
{
    CLumikatView& view = m_View;
    CLumikatDoc& doc = m_Frame.Document();
    const auto marked = [&view] {
        return view.MarkedCount() > 0;
    };
    const auto rows = [&view] {
        return view.RowCount() > 0;
    };
    m_Commands.Bind(
        kGroupTexts, [this] { EditMarkedEntries<CDlgGruppe>(); }, marked);
    m_Commands.Bind(
        kReplace, [this] { EditMarkedEntries<CDlgErsetzen>(); }, marked);
    // Only a rule is set and no handler: the command stands for a menu, which is usable once the
    // list has rows.
    m_Commands.SetEnableRule(kListMenu, rows);
    m_Commands.Bind(
        kShowGeoData, [this] { CDlgShowGeodaten::Open(m_Frame, m_View.Operations().SingleMarkedEntry()); },
        [&view] { return view.MarkedCount() == 1; });
    m_Commands.Bind(
        kSearch, [this] { Search(); }, [&doc] { return !doc.MasterList().IsEmpty(); });
    // Lets the view open the same search dialog without the sorting and column fitting that Search
    // adds.
    m_View.m_ChooseShownEntries = [this] { RunSearchDialog(); };
}

void CViewCommands::BuildContextMenu()
{
    m_ContextMenu = new QMenu(&m_View);
    const QList<int> items{kMarkAll,  kMarkNone, kMarkInvert,     0,       kRemoveMarked, 0, kReveal,
                           kCopyCell, 0,         kShowOnlyMarked, kShowAll};
    for (int id : items) {
        if (id == 0)
            m_ContextMenu->addSeparator();
        else
            m_ContextMenu->addAction(m_Commands.Action(id));
    }
    // The menu is shown right away: its states must be current when it opens.
    connect(m_ContextMenu, &QMenu::aboutToShow, &m_Commands, &CCommandTable::UpdateCommandUI);
    m_View.SetContextMenu(m_ContextMenu);
}

// Remembers the answer for one generation of the model, because the rule of kShowAll asks on every
// update. If the answer was found at generation 7, calls at 7 reuse it and the first call at 8
// asks the list again. A change that hides or shows entries must therefore move the generation, or
// the command keeps its old state.
bool CViewCommands::HasHiddenEntries()
{
    if (m_HiddenGeneration != m_View.Model().Generation()) {
        m_HasHidden = m_View.Operations().HasHiddenEntries();
        m_HiddenGeneration = m_View.Model().Generation();
    }
    return m_HasHidden;
}

void CViewCommands::FocusList()
{
    m_View.setFocus();
}

void CViewCommands::RemoveMarked()
{
    const qsizetype count = m_View.MarkedCount();
    // Also reached through the clipboard's callback, so the empty case is tested here and not left
    // to the command's rule.
    if (count == 0)
        return;
    CDlgDelete dialog(m_Frame.Strings().Str(380).replace(u"%d"_s, QString::number(count)), m_Frame.Strings(),
                      &m_Frame);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_View.Operations().RemoveMarked(dialog.DeleteFiles(), m_Frame.Messages());
    FocusList();
}

// Works for any dialog that can be built from document, entries, strings and parent, and that
// reports through Changed() whether it altered entries.
template<typename Dialog>
void CViewCommands::EditMarkedEntries()
{
    CLumikatDoc& doc = m_Frame.Document();
    CListData* single = m_View.Operations().SingleMarkedEntry();
    // The text pane's pending edits reach the entries before the dialog reads them.
    doc.Broadcast(PaneMessage::DlgToListe);
    // The rows are turned into entries before the dialog opens, so it holds the entries themselves
    // and not positions in the list.
    QList<CListData*> entries;
    for (qsizetype row : m_View.MarkedRows())
        entries.append(doc.DisplayedList()[row]);
    Dialog dialog(doc, entries, m_Frame.Strings(), &m_Frame);
    dialog.exec();
    // Changed() decides, not the result of exec(), so changes made before the dialog was dismissed
    // are shown as well.
    if (dialog.Changed()) {
        m_View.RedrawAll();
        // The text pane shows the entry anew, without writing its old texts back.
        if (single) {
            doc.Broadcast(PaneMessage::ResetDlg);
            doc.Broadcast(PaneMessage::ListeToDlg, single);
        }
        m_Commands.ScheduleUpdate();
    }
    FocusList();
}

bool CViewCommands::RunSearchDialog()
{
    CDlgSuchen dialog(m_Frame.Document(), m_View, m_Frame.Profile(), m_Frame.Strings(), &m_Frame);
    return dialog.exec() == QDialog::Accepted;
}

void CViewCommands::Search()
{
    // The text pane's pending edits must be in the entries before they are searched.
    m_Frame.Document().Broadcast(PaneMessage::DlgToListe);
    // Sorting and fitting follow an accepted dialog only; the focus returns to the list either
    // way.
    if (RunSearchDialog()) {
        m_View.Sort(0, true);
        m_View.FitColumnWidths();
    }
    FocusList();
}

void CViewCommands::AskAndRefresh()
{
    // The question is answered before the refresh starts, and the answer only chooses whether
    // dates are included. Answering no does not cancel: the media data is refreshed all the same.
    Refresh(true, MessageBoxes::AskYesNo(&m_Frame, m_Frame.Strings().Str(424), false));
    FocusList();
}

// Runs in three parts that must keep this order: PrepareRefresh makes the progress record, the
// dialog works through it by calling RefreshStep, and FinishRefresh ends the run.
void CViewCommands::Refresh(bool media, bool date)
{
    CListOperations& ops = m_View.Operations();
    // Passed to PrepareRefresh, which can set it, and handed on to FinishRefresh.
    CListData* current = nullptr;
    const CProgressRecord record = ops.PrepareRefresh(current);
    // Combines the two choices into one value: media without date gives mediaBit alone, both give
    // the two bits together, neither gives 0.
    const int bits = (media ? CListOperations::mediaBit : 0) | (date ? CListOperations::dateBit : 0);
    CDlgProgress dialog(
        record, [&ops, bits, this](CProgressRecord& r) { return ops.RefreshStep(bits, r, m_MediaReader); },
        &m_Frame);
    // Blocks until the dialog closes, so the step function's reference to the list operations
    // stays valid and FinishRefresh runs after the last step.
    dialog.exec();
    ops.FinishRefresh(current);
}

void CViewCommands::RefreshMetadata(int mode)
{
    CLumikatDoc& doc = m_Frame.Document();
    doc.Broadcast(PaneMessage::DlgToListe);
    CListOperations& ops = m_View.Operations();
    // Taken before the dialog runs, so the same entry can be sent back to the text pane
    // afterwards.
    CListData* current = ops.SingleMarkedEntry();
    const QList<CListData*> entries = m_View.MarkedEntries();
    // The document counts as modified from the start, even if the dialog is then closed early;
    // with no marked entries the flag is left alone.
    if (!entries.isEmpty())
        doc.SetModifiedFlag();
    const QString title = m_Frame.Strings().Str(mode == CProgressMetadaten::kamera ? 852 : 853);
    CDlgProgressMetadaten dialog(mode, title, entries, &doc, m_Frame.Messages(), &m_Frame);
    dialog.exec();
    // Sends the entry to the text pane again, as its data may have changed during the run.
    doc.Broadcast(PaneMessage::ListeToDlg, current);
    m_View.RedrawAll();
    m_View.FitColumnWidths();
    FocusList();
}

void CViewCommands::AfterPaste()
{
    // No question here: dates are included in each case, and media data depends on the option.
    Refresh(m_Frame.Options().m_MediadatenBilden, true);
    FocusList();
}
