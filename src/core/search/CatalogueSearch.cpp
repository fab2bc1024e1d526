#include "core/search/CatalogueSearch.h"

#include "core/catalogue/ListViewPort.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/search/PageResult.h"

namespace {

// Applies one page result to `include`; true when the remaining pages cannot change it.
bool CombineStep(quint32 pageResult, bool undSeiten, bool& include)
{
    const bool passes = PageResult::Passes(pageResult);
    // A page without text criteria that passes neither adds nor removes the entry.
    if (passes && PageResult::HasNoTextCriteria(pageResult))
        return false;
    if (!passes) {
        include = false;
        return undSeiten;
    }
    if (undSeiten)
        return false;
    include = true;
    return true;
}

// Asks the processor to fetch memory that a later step reads; a hint only.
inline void Prefetch(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    Q_UNUSED(address);
#endif
}

} // namespace

void CatalogueSearch::ReadCriteria(const Input& input)
{
    m_Allgemein.ReadCriteria(input.m_Allgemein);
    m_Weitere.ReadCriteria(input.m_Weitere);
    m_UndSeiten = input.m_UndSeiten;
    m_Umdrehen = input.m_Umdrehen;
}

bool CatalogueSearch::Includes(CatalogueEntry& entry, DriveProvider* drives) const
{
    bool include = true;
    if (!CombineStep(m_Allgemein.TestEntry(entry), m_UndSeiten, include))
        CombineStep(m_Weitere.TestEntry(entry, drives), m_UndSeiten, include);
    return include != m_Umdrehen;
}

bool CatalogueSearch::Combine(const QList<quint32>& pageResults, bool undSeiten, bool umdrehen)
{
    bool include = true;
    for (const quint32 result : pageResults) {
        if (CombineStep(result, undSeiten, include))
            break;
    }
    return include != umdrehen;
}

QList<CatalogueEntry*> CatalogueSearch::Collect(ProjectDocument& doc, const ListViewPort& view,
                                                Scope scope) const
{
    const EntryList& source = scope == currentProject ? doc.MasterList() : doc.DisplayedList();
    QList<CatalogueEntry*> found;
    const auto take = [&](CatalogueEntry* entry) {
        if (Includes(*entry, &doc))
            found.append(entry);
    };
    if (scope == markedRows) {
        for (const qsizetype row : view.MarkedRows()) {
            if (row >= 0 && row < source.GetSize())
                take(source[row]);
        }
    } else {
        // Entries and their texts lie all over the heap, and testing one takes long enough that the
        // processor would wait for each of them in turn: fetch the entries a few steps ahead, and their
        // descriptions once the entries have arrived.
        constexpr qsizetype kEntryAhead = 16;
        constexpr qsizetype kTextAhead = 4;
        const qsizetype count = source.GetSize();
        for (qsizetype i = 0; i < count; ++i) {
            if (i + kEntryAhead < count)
                Prefetch(&source[i + kEntryAhead]->m_Beschreibung);
            if (i + kTextAhead < count)
                Prefetch(source[i + kTextAhead]->m_Beschreibung.constData());
            take(source[i]);
        }
    }
    return found;
}

void CatalogueSearch::Filter(ProjectDocument& doc, ListViewPort& view, Scope scope) const
{
    doc.Broadcast(PaneMessage::ResetDlg);
    const QList<CatalogueEntry*> found = Collect(doc, view, scope);
    // An entry that "show only marked" had hidden is shown again by the search; clearing its flag keeps
    // "show all" from appending it a second time.
    for (CatalogueEntry* entry : found)
        entry->m_Hidden = 0;
    doc.DisplayedList().Assign(found);
    // Marks index rows, and the rows now show other entries: keeping them would mark entries the user
    // never chose, for the next removal among others.
    view.SetRowCount(0);
    view.SetRowCount(found.size());
    view.RedrawAll();
    doc.Broadcast(PaneMessage::ListeChange);
}
