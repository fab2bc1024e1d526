/*
 * Keeps done and undone steps in one vector split by m_Index: Undo lowers the index and runs the
 * step it passes, Redo raises it. Push cuts off the undone tail, adds the step's cost and trims
 * the oldest steps. m_Clean counts positions in the same vector, so dropping steps has to shift or
 * void it.
 */
#include "core/undo/UndoStack.h"

UndoStack::~UndoStack()
{
    Clear(false);
}

void UndoStack::Push(std::unique_ptr<UndoStep> step)
{
    if (!step)
        return;
    DropRedoSteps();
    m_Cost += step->Cost();
    m_Steps.push_back(std::move(step));
    m_Index = Count();
    DropOldestOverBudget();
}

QString UndoStack::UndoText() const
{
    return CanUndo() ? m_Steps[size_t(m_Index - 1)]->Text() : QString();
}

QString UndoStack::RedoText() const
{
    return CanRedo() ? m_Steps[size_t(m_Index)]->Text() : QString();
}

UndoStep::Outcome UndoStack::Undo(ProjectDocument& doc)
{
    if (!CanUndo())
        return {};
    --m_Index;
    return m_Steps[size_t(m_Index)]->Undo(doc);
}

UndoStep::Outcome UndoStack::Redo(ProjectDocument& doc)
{
    if (!CanRedo())
        return {};
    ++m_Index;
    return m_Steps[size_t(m_Index - 1)]->Redo(doc);
}

void UndoStack::Clear(bool clean)
{
    DropRedoSteps();
    m_Steps.clear();
    m_Index = 0;
    m_Cost = 0;
    m_Clean = clean ? 0 : -1;
    ++m_Generation;
}

void UndoStack::DropRedoSteps()
{
    while (Count() > m_Index) {
        m_Cost -= m_Steps.back()->Cost();
        m_Steps.pop_back();
    }
    // With m_Index 2, a saved state at 4 is gone with the dropped steps, while one at 2 stays.
    if (m_Clean > m_Index)
        m_Clean = -1;
}

void UndoStack::DropOldestOverBudget()
{
    // The newest step stays however large it is: what was just done can always be undone.
    qsizetype dropped = 0;
    while (m_Cost > m_Budget && Count() - dropped > 1) {
        m_Cost -= m_Steps[size_t(dropped)]->Cost();
        m_Steps[size_t(dropped)].reset();
        ++dropped;
    }
    if (dropped == 0)
        return;
    m_Steps.erase(m_Steps.begin(), m_Steps.begin() + dropped);
    m_Index -= dropped;
    // With three steps dropped, a saved state at 5 moves to 2 and one at 3 to 0; one at 2 can no
    // longer be reached.
    m_Clean = m_Clean >= dropped ? m_Clean - dropped : -1;
}
