/*
 * Moves added entries between the project and the step. Undo takes them out of both lists and
 * keeps them with their places; Redo puts them back at those places. m_Owns changes with each
 * move, so the destructor deletes the entries only while the addition is undone.
 */
#include "core/undo/AddedEntriesStep.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/undo/EntryCost.h"

AddedEntriesStep::AddedEntriesStep(const QList<CatalogueEntry*>& entries, QString text)
    : m_Entries(entries.cbegin(), entries.cend()), m_Text(std::move(text))
{
    // Counted whether the step owns the entries or not, so that the cost stays the same from push to
    // drop.
    for (const CatalogueEntry* entry : entries)
        m_Cost += EntryCost(*entry) + qsizetype(3 * sizeof(void*));
}

AddedEntriesStep::~AddedEntriesStep()
{
    if (m_Owns) {
        for (const EntryList::Placed& placed : std::as_const(m_Master))
            delete placed.m_Entry;
    }
}

UndoStep::Outcome AddedEntriesStep::Undo(ProjectDocument& doc)
{
    m_Displayed = doc.DisplayedList().TakeEntries(m_Entries);
    m_Master = doc.MasterList().TakeEntries(m_Entries);
    m_Owns = true;
    return {true, {}};
}

UndoStep::Outcome AddedEntriesStep::Redo(ProjectDocument& doc)
{
    doc.MasterList().InsertEntries(m_Master);
    doc.DisplayedList().InsertEntries(m_Displayed);
    m_Owns = false;
    Outcome outcome{true, {}};
    for (const EntryList::Placed& placed : std::as_const(m_Displayed))
        outcome.m_Marked.append(placed.m_Entry);
    // m_Entries stays filled, so the next Undo can find the same entries again and take their
    // places anew.
    m_Master.clear();
    m_Displayed.clear();
    return outcome;
}

qsizetype AddedEntriesStep::Cost() const
{
    return m_Cost;
}
