#pragma once

#include "core/catalogue/CatalogueEntry.h"
#include "core/undo/FieldChangeStep.h"

#include <functional>
#include <memory>
#include <QList>
#include <QSet>

// Takes some fields of the entries an operation is about to change; afterwards Finish makes the step
// of what changed. The fields taken before are held only until then.
template <typename Fields> class FieldCapture
{
public:
    using Namer = std::function<QString(qsizetype changed)>;

    FieldCapture() = default;
    explicit FieldCapture(const QList<CatalogueEntry*>& entries) { Add(entries); }

    void Add(const QList<CatalogueEntry*>& entries)
    {
        m_Before.reserve(m_Before.size() + entries.size());
        for (CatalogueEntry* entry : entries)
            m_Before.append({entry, Fields::Of(*entry)});
    }
    bool IsEmpty() const { return m_Before.isEmpty(); }

    // The step of the changed entries, named by `name` for their count; null when none changed.
    // `alive`, when given, holds the entries still in the project: the others are left out (an
    // operation running beside the user's may outlast a removal).
    std::unique_ptr<UndoStep> Finish(const Namer& name, const QSet<const CatalogueEntry*>* alive = nullptr)
    {
        QList<typename Fields::Change> changes;
        qsizetype changed = 0;
        for (auto& [entry, before] : m_Before) {
            if (alive && !alive->contains(entry))
                continue;
            Fields after = Fields::Of(*entry);
            const qsizetype count = changes.size();
            Fields::Change::Compare(entry, before, after, changes);
            changed += changes.size() > count ? 1 : 0;
        }
        m_Before.clear();
        if (changes.isEmpty())
            return nullptr;
        return std::make_unique<FieldChangeStep<Fields>>(name(changed), std::move(changes));
    }

private:
    struct Before
    {
        CatalogueEntry* m_Entry;
        Fields m_Fields;
    };
    QList<Before> m_Before;
};
