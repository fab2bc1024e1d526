#pragma once

#include "core/undo/UndoStep.h"

#include <QList>

// A change of some fields of some entries, kept as the changes `Fields` describes (EntryTexts: each
// changed field with its old and new value; the others: their group of fields old and new), so that
// undoing a replace over many entries costs memory in proportion to what it changed.
template <typename Fields> class FieldChangeStep : public UndoStep
{
public:
    using Change = typename Fields::Change;

    FieldChangeStep(QString text, QList<Change> changes)
        : m_Text(std::move(text)), m_Changes(std::move(changes))
    {
        for (const Change& change : m_Changes)
            m_Cost += change.Cost();
    }

    QString Text() const override { return m_Text; }
    Outcome Undo(ProjectDocument&) override
    {
        for (const Change& change : m_Changes)
            change.Undo();
        return {};
    }
    Outcome Redo(ProjectDocument&) override
    {
        for (const Change& change : m_Changes)
            change.Redo();
        return {};
    }
    qsizetype Cost() const override { return m_Cost; }
    qsizetype ChangeCount() const { return m_Changes.size(); }

private:
    QString m_Text;
    QList<Change> m_Changes;
    qsizetype m_Cost = 0;
};
