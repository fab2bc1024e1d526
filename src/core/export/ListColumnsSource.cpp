/*
 * Presents an entry list as a table for export, computing each cell when it is asked for. A
 * display column below the size of m_Order is translated through it into a list column, whose
 * header and text come from ListColumns. Columns from there on are the user's own texts, counted
 * from 0 again. The entries are held by reference, so the row count follows the list as it is now.
 */
#include "core/export/ListColumnsSource.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/EntryList.h"
#include "core/catalogue/ListColumns.h"
#include "core/platform/TextForms.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

QString OriginText(quint8 origin)
{
    static const QString names[] = {u"unbekannt"_s, u"eigener Film"_s, u"aus dem Internet"_s,
                                    u"gekaufter Film"_s};
    // The number is unsigned, so one bound is enough; 4 and above give an empty text.
    return origin < std::size(names) ? names[origin] : QString();
}

// One line a scene: "00:01:05–00:01:40 Anschnitt der Torte"; a time not set is left out.
QString ScenesText(const SceneList& scenes)
{
    QStringList lines;
    for (const Scene& scene : scenes) {
        QString times;
        // Zero is a valid time, the very start of the film. With only an end of 100 seconds the
        // line starts with the dash: "–00:01:40 ...".
        if (scene.m_Begin >= 0)
            times = FormatSceneTime(scene.m_Begin);
        if (scene.m_End >= 0)
            times += u'–' + FormatSceneTime(scene.m_End);
        lines.append(times.isEmpty() ? scene.m_Beschreibung : times + u' ' + scene.m_Beschreibung);
    }
    return lines.join(u'\n');
}

QString OwnText(const CatalogueEntry& entry, qsizetype index)
{
    // The cases follow the order of OwnTextHeaders(); change both together, or texts end up under
    // the wrong heading.
    switch (index) {
    case 0:
        return entry.m_Beschreibung;
    case 1:
        return entry.m_Personen;
    case 2:
        return entry.m_Orte;
    case 3:
        return OriginText(entry.m_Herkunft);
    case 4:
        return ScenesText(entry.m_Szenen);
    default:
        return {};
    }
}

} // namespace

ListColumnsSource::ListColumnsSource(const EntryList& entries, DriveProvider* drives, QList<int> order,
                                     bool ownTexts)
    : m_Entries(entries), m_Drives(drives), m_Order(std::move(order)), m_OwnTexts(ownTexts)
{}

const QStringList& ListColumnsSource::OwnTextHeaders()
{
    static const QStringList headers{u"Beschreibung"_s, u"Personen"_s, u"Orte"_s, u"Herkunft"_s, u"Szenen"_s};
    return headers;
}

QList<int> ListColumnsSource::DefaultOrder()
{
    QList<int> order;
    for (int column = 0; column < ListColumns::kCount; ++column)
        order.append(column);
    return order;
}

QString ListColumnsSource::Header(int column) const
{
    // With 13 list columns, column 14 is own text 1, "Personen"; an index past the last heading
    // gives an empty string.
    if (column >= m_Order.size())
        return OwnTextHeaders().value(column - m_Order.size());
    return ListColumns::Header(m_Order.value(column, -1));
}

qsizetype ListColumnsSource::RowCount() const
{
    return m_Entries.GetSize();
}

QString ListColumnsSource::CellText(qsizetype row, int column) const
{
    CatalogueEntry& entry = *m_Entries.GetAt(row);
    if (column >= m_Order.size())
        return OwnText(entry, column - m_Order.size());
    // The order maps position to list column: with {2, 0, 1}, display column 0 shows list column
    // 2.
    return ListColumns::CellText(entry, m_Order.value(column, -1), m_Drives);
}
