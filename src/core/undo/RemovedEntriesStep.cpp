/*
 * Moves removed entries between the step and the project. The step starts as their owner; Undo
 * gives ownership up and Redo takes it back. Both lists stay filled after Undo, since Text counts
 * m_Master and Redo builds from it the set of entries to take out again.
 */
#include "core/undo/RemovedEntriesStep.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/undo/EntryCost.h"

using namespace Qt::StringLiterals;

RemovedEntriesStep::RemovedEntriesStep(QList<EntryList::Placed> master, QList<EntryList::Placed> displayed)
    : m_Master(std::move(master)), m_Displayed(std::move(displayed))
{
    // Reckoned once: the history sums the costs when steps come and go.
    for (const EntryList::Placed& placed : std::as_const(m_Master))
        m_Cost += EntryCost(*placed.m_Entry) + qsizetype(2 * sizeof(EntryList::Placed));
}

RemovedEntriesStep::~RemovedEntriesStep()
{
    if (m_Owns) {
        for (const EntryList::Placed& placed : std::as_const(m_Master))
            delete placed.m_Entry;
    }
}

QString RemovedEntriesStep::Text() const
{
    return Counted(m_Master.size(), u"Entfernen eines Eintrags"_s, u"Entfernen von %1 Einträgen"_s);
}

QSet<const CatalogueEntry*> RemovedEntriesStep::Entries() const
{
    QSet<const CatalogueEntry*> entries;
    entries.reserve(m_Master.size());
    for (const EntryList::Placed& placed : m_Master)
        entries.insert(placed.m_Entry);
    return entries;
}

UndoStep::Outcome RemovedEntriesStep::Undo(ProjectDocument& doc)
{
    doc.MasterList().InsertEntries(m_Master);
    doc.DisplayedList().InsertEntries(m_Displayed);
    m_Owns = false;
    Outcome outcome{true, {}};
    outcome.m_Marked.reserve(m_Displayed.size());
    // Marks come from the displayed list's places, so an entry that was only in the master list
    // comes back unmarked.
    for (const EntryList::Placed& placed : std::as_const(m_Displayed))
        outcome.m_Marked.append(placed.m_Entry);
    return outcome;
}

UndoStep::Outcome RemovedEntriesStep::Redo(ProjectDocument& doc)
{
    // Has to be built before m_Master is overwritten below, and serves both lists, whose places
    // are taken afresh.
    const QSet<const CatalogueEntry*> entries = Entries();
    m_Displayed = doc.DisplayedList().TakeEntries(entries);
    m_Master = doc.MasterList().TakeEntries(entries);
    m_Owns = true;
    return {true, {}};
}

qsizetype RemovedEntriesStep::Cost() const
{
    return m_Cost;
}
