#pragma once

#include "core/catalogue/ArchiveReader.h"
#include "core/catalogue/MetadataRecord.h"

#include <optional>
#include <QString>

class MetadataBlock;

// Walks the records of a metadata block text by text without decoding the block into records, for
// writers that only pass the texts on (the JSON dump): a stored block is read where it lies, one text
// at a time into the same memory, so that memory stays flat however large the block is. Per record:
// NextRecord(), Group(), then NextList() and NextText() for the names, then again for the values.
// The block must stay unchanged while a reader walks it.
class MetadataReader
{
public:
    explicit MetadataReader(const MetadataBlock& block);

    // Moves to the next record; false after the last one.
    bool NextRecord();
    const QString& Group() const { return *m_Group; }
    // Starts the next list of the current record (the names, then the values) and tells its length.
    qsizetype NextList();
    // The next text of the current list; valid until the next call.
    const QString& NextText();

private:
    const MetadataRecords* m_Records = nullptr; // decoded records, or null for stored bytes
    std::optional<ArchiveReader> m_In;
    qint64 m_Left = 0;       // records not yet begun
    qsizetype m_Record = -1; // of m_Records
    int m_List = 0;          // lists begun in the current record
    const QStringList* m_Texts = nullptr;
    qsizetype m_Text = 0;
    const QString* m_Group = &m_GroupBuffer;
    QString m_Buffer;
    QString m_GroupBuffer;
};
