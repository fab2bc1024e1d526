#pragma once

#include "core/catalogue/EntryList.h"
#include "core/undo/UndoStep.h"

// Entries added to the project (files, folders, pasted or dropped entries). The project owns them
// while the addition stands; undoing takes them out of both lists into the step.
class AddedEntriesStep : public UndoStep
{
public:
    // `entries`: what was added, all in the project now. `text` names the step.
    AddedEntriesStep(const QList<CatalogueEntry*>& entries, QString text);
    ~AddedEntriesStep() override;

    QString Text() const override { return m_Text; }
    Outcome Undo(ProjectDocument& doc) override;
    Outcome Redo(ProjectDocument& doc) override;
    qsizetype Cost() const override;

private:
    QSet<const CatalogueEntry*> m_Entries;
    QList<EntryList::Placed> m_Master;
    QList<EntryList::Placed> m_Displayed;
    QString m_Text;
    qsizetype m_Cost = 0;
    bool m_Owns = false;
};
