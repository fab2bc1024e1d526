#pragma once

#include "core/undo/UndoStep.h"

#include <QList>

// A change of some fields of some entries: for each entry that changed, the fields before and
// after, so that undoing a replace over many entries costs memory in proportion to what it changed.
// `Fields` is a value of the fields a kind of change touches (EntryTexts, EntryProperties, ...).
template <typename Fields> class FieldChangeStep : public UndoStep
{
public:
    struct Change
    {
        CatalogueEntry* m_Entry;
        Fields m_Old;
        Fields m_New;
    };

    FieldChangeStep(QString text, QList<Change> changes)
        : m_Text(std::move(text)), m_Changes(std::move(changes))
    {
        for (const Change& change : m_Changes)
            m_Cost += qsizetype(sizeof(CatalogueEntry*)) + change.m_Old.Cost() + change.m_New.Cost();
    }

    QString Text() const override { return m_Text; }
    Outcome Undo(ProjectDocument&) override
    {
        for (const Change& change : m_Changes)
            change.m_Old.ApplyTo(*change.m_Entry);
        return {};
    }
    Outcome Redo(ProjectDocument&) override
    {
        for (const Change& change : m_Changes)
            change.m_New.ApplyTo(*change.m_Entry);
        return {};
    }
    qsizetype Cost() const override { return m_Cost; }
    qsizetype ChangeCount() const { return m_Changes.size(); }

private:
    QString m_Text;
    QList<Change> m_Changes;
    qsizetype m_Cost = 0;
};
