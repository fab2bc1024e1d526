#include "core/undo/UndoOperations.h"

#include "core/catalogue/ListViewPort.h"
#include "core/catalogue/ProjectDocument.h"

#include <QSet>

UndoOperations::UndoOperations(ProjectDocument& doc, ListViewPort& view) : m_Doc(doc), m_View(view) {}

bool UndoOperations::CanUndo() const
{
    // Modified in the saved state of the history: an edit in the text pane that is not written back
    // yet, which Undo writes back and takes back.
    return m_Doc.History().CanUndo() || (m_Doc.IsModified() && m_Doc.History().IsClean());
}

bool UndoOperations::CanRedo() const
{
    return m_Doc.History().CanRedo();
}

void UndoOperations::Undo()
{
    // An edit still in the text pane is the latest change: written back, it is the step undone.
    m_Doc.Broadcast(PaneMessage::DlgToListe);
    if (!m_Doc.History().CanUndo())
        return;
    Apply([this] { return m_Doc.History().Undo(m_Doc); });
}

void UndoOperations::Redo()
{
    m_Doc.Broadcast(PaneMessage::DlgToListe);
    // A pending edit written back now is a new step and drops what could be redone.
    if (!m_Doc.History().CanRedo())
        return;
    Apply([this] { return m_Doc.History().Redo(m_Doc); });
}

template <typename Run> void UndoOperations::Apply(Run run)
{
    m_Doc.Broadcast(PaneMessage::ResetDlg);
    const UndoStep::Outcome outcome = run();
    m_Doc.SetModifiedFlag(!m_Doc.History().IsClean());
    const EntryList& displayed = m_Doc.DisplayedList();
    if (outcome.m_RowsChanged) {
        m_View.SetRowCount(0);
        m_View.SetRowCount(displayed.GetSize());
        const QSet<const CatalogueEntry*> marked(outcome.m_Marked.cbegin(), outcome.m_Marked.cend());
        if (!marked.isEmpty()) {
            for (qsizetype row = 0; row < displayed.GetSize(); ++row) {
                if (marked.contains(displayed[row]))
                    m_View.SetMarked(row, true);
            }
        }
    }
    m_View.RedrawAll();
    const QList<qsizetype> rows = m_View.MarkedRows();
    CatalogueEntry* single =
        rows.size() == 1 && rows.constFirst() < displayed.GetSize() ? displayed[rows.constFirst()] : nullptr;
    m_Doc.Broadcast(PaneMessage::ListeToDlg, single);
    m_Doc.Broadcast(PaneMessage::ListeMark, single);
    m_Doc.Broadcast(PaneMessage::ListeChange);
    if (!rows.isEmpty())
        m_View.ScrollToRow(rows.constFirst());
}
