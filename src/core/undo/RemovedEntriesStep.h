#pragma once

#include "core/catalogue/EntryList.h"
#include "core/undo/UndoStep.h"

// Rows removed from the project. While the removal stands, the step owns the entries; undoing puts
// them back at their places in both lists and hands them back to the project.
class RemovedEntriesStep : public UndoStep
{
public:
    // `master` and `displayed`: the removed entries with their places, as EntryList::TakeEntries
    // gave them; the step owns the entries from now on.
    RemovedEntriesStep(QList<EntryList::Placed> master, QList<EntryList::Placed> displayed);
    ~RemovedEntriesStep() override;

    QString Text() const override;
    Outcome Undo(ProjectDocument& doc) override;
    Outcome Redo(ProjectDocument& doc) override;
    qsizetype Cost() const override;

private:
    QSet<const CatalogueEntry*> Entries() const;

    QList<EntryList::Placed> m_Master;
    QList<EntryList::Placed> m_Displayed;
    qsizetype m_Cost = 0;
    bool m_Owns = true;
};
