#pragma once

#include <QList>
#include <QString>

class CatalogueEntry;
class ProjectDocument;

// One change of the catalogue that can be taken back and made again. A step remembers only what it
// changed and finds its entries by their addresses, never by rows: rows move with every sort and
// search, an entry stays where it is as long as the project or a step owns it.
class UndoStep
{
public:
    // What a step did to the lists: whether rows came or went, and the entries to mark then.
    struct Outcome
    {
        bool m_RowsChanged = false;
        QList<CatalogueEntry*> m_Marked;
    };

    virtual ~UndoStep() = default;

    // The step's name as the tool tips show it: "Ersetzen in 29 Einträgen".
    virtual QString Text() const = 0;
    virtual Outcome Undo(ProjectDocument& doc) = 0;
    virtual Outcome Redo(ProjectDocument& doc) = 0;
    // About how many bytes the step holds beyond the entries that the project holds anyway.
    virtual qsizetype Cost() const = 0;

    // `one` for a single entry, else `many` with the count for "%1".
    static QString Counted(qsizetype count, const QString& one, const QString& many)
    {
        return count == 1 ? one : many.arg(count);
    }
};
