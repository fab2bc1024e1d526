/*
 * Serves the texts of a block from one of two sources: decoded records, walked by index, or the
 * stored bytes, decoded piece by piece in the order they lie. On stored bytes nothing is passed
 * over for the caller, so both lists of a record, and every text in them, must be taken before the
 * next NextRecord().
 */
#include "core/catalogue/MetadataReader.h"

#include "core/catalogue/MetadataBlock.h"

MetadataReader::MetadataReader(const MetadataBlock& block)
{
    if (block.Stored().IsEmpty()) {
        m_Records = &block.Records();
        m_Left = m_Records->size();
        return;
    }
    m_Left = block.Stored().RecordCount();
    m_In.emplace(block.Stored().Bytes());
    m_In->Skip(4 + 4 + 8); // block version, list version, count
}

bool MetadataReader::NextRecord()
{
    if (m_Left <= 0)
        return false;
    --m_Left;
    m_List = 0;
    if (m_Records) {
        m_Group = &m_Records->at(++m_Record).m_Gruppe;
        return true;
    }
    m_In->ReadInt32(); // record version
    m_In->ReadStringInto(m_GroupBuffer);
    m_Group = &m_GroupBuffer;
    // A failed read ends the walk just as the last record does.
    return !m_In->Failed();
}

qsizetype MetadataReader::NextList()
{
    const int list = m_List++;
    if (m_Records) {
        const MetadataRecord& record = m_Records->at(m_Record);
        m_Texts = list == 0 ? &record.m_Namen : &record.m_Werte;
        m_Text = 0;
        return m_Texts->size();
    }
    return qsizetype(m_In->ReadListCount());
}

const QString& MetadataReader::NextText()
{
    if (m_Records)
        return m_Texts->at(m_Text++);
    m_In->ReadStringInto(m_Buffer);
    return m_Buffer;
}
