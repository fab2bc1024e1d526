/*
 * Turns full paths into catalogue entries and metadata blocks into one line of text that tests can
 * compare.
 */
#include "support/ExifToolTestSupport.h"

using namespace Qt::StringLiterals;

EntrySet::EntrySet(const QStringList& paths)
{
    for (const QString& path : paths) {
        auto entry = std::make_unique<CatalogueEntry>();
        // The folder keeps its slash: "/a/b.jpg" gives "/a/" and "b.jpg". Without a slash the
        // index is -1, so the folder is empty.
        const qsizetype slash = path.lastIndexOf(u'/');
        entry->m_Verzeichnis = path.left(slash + 1);
        entry->m_Dateiname = path.mid(slash + 1);
        m_Owned.push_back(std::move(entry));
    }
}

// The pointers stay valid only while this set keeps its entries.
QList<CatalogueEntry*> EntrySet::Pointers() const
{
    QList<CatalogueEntry*> result;
    for (const auto& entry : m_Owned)
        result.append(entry.get());
    return result;
}

QString RecordsText(const MetadataBlock& block)
{
    QStringList records;
    for (const MetadataRecord& record : block.Records()) {
        QStringList pairs;
        for (qsizetype i = 0; i < record.m_Namen.size(); ++i)
            pairs.append(record.m_Namen.at(i) + u'=' + record.m_Werte.value(i));
        records.append(record.m_Gruppe + u'{' + pairs.join(u';') + u'}');
    }
    return records.join(u' ');
}
