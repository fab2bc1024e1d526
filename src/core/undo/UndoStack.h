#pragma once

#include "core/undo/UndoStep.h"

#include <memory>
#include <vector>

// The project's history of changes. Steps below the index are done, those from it on were undone
// and can be redone; a new step drops them. Past the memory budget the oldest steps go. The stack
// remembers where the project was saved, so that undoing back to it leaves nothing unsaved.
class UndoStack
{
public:
    static constexpr qsizetype kDefaultBudget = qsizetype(256) * 1024 * 1024;

    explicit UndoStack(qsizetype budget = kDefaultBudget) : m_Budget(budget) {}
    UndoStack(const UndoStack&) = delete;
    UndoStack& operator=(const UndoStack&) = delete;
    ~UndoStack();

    // Takes a step that has been done already; null is ignored.
    void Push(std::unique_ptr<UndoStep> step);

    bool CanUndo() const { return m_Index > 0; }
    bool CanRedo() const { return m_Index < qsizetype(m_Steps.size()); }
    // The name of the step that Undo or Redo would take; empty when there is none.
    QString UndoText() const;
    QString RedoText() const;
    UndoStep::Outcome Undo(ProjectDocument& doc);
    UndoStep::Outcome Redo(ProjectDocument& doc);

    // The project was saved (or opened) in the state the stack is in now.
    void SetClean() { m_Clean = m_Index; }
    // Whether the project is in its saved state again.
    bool IsClean() const { return m_Clean == m_Index; }
    // Forgets every step. `clean`: the project is in its saved state now; otherwise no state of the
    // history is the saved one any more.
    void Clear(bool clean);

    // Counts the clearings: an operation running beside the user's that began before the last one
    // must not push a step about entries of another project.
    quint64 Generation() const { return m_Generation; }

    qsizetype Count() const { return qsizetype(m_Steps.size()); }
    qsizetype Index() const { return m_Index; }
    qsizetype Cost() const { return m_Cost; }
    qsizetype Budget() const { return m_Budget; }

private:
    void DropRedoSteps();
    void DropOldestOverBudget();

    // Oldest first. A step going away never touches the entries it points to; it deletes only those
    // it owns (removed rows, undone additions), which no other step can reach any more.
    std::vector<std::unique_ptr<UndoStep>> m_Steps;
    qsizetype m_Index = 0;
    qsizetype m_Clean = 0; // -1: the saved state is no longer in the history
    qsizetype m_Cost = 0;
    qsizetype m_Budget;
    quint64 m_Generation = 0;
};
