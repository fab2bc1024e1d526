#pragma once

#include "catalogue/ListDataArray.h"

#include <memory>
#include <QByteArray>
#include <QString>

// Project bytes put together by hand, the way older releases wrote them.
class CBytes
{
public:
    CBytes& U8(quint8 v);
    CBytes& U16(quint16 v);
    CBytes& I32(qint32 v);
    CBytes& I64(qint64 v);
    CBytes& Dbl(double v);
    CBytes& Raw(const QByteArray& bytes);
    // A string in the wide form the writer uses, with the shortest length prefix.
    CBytes& WStr(const QString& text);
    // A string of 8-bit characters with a one-byte length (below 255 characters).
    CBytes& AStr(const QByteArray& bytes);
    // A metadata block with no records.
    CBytes& EmptyMetadata();

    const QByteArray& Data() const { return m_Data; }

private:
    QByteArray m_Data;
};

// An entry with every stored member set to a non-default value that depends on `seed`.
std::unique_ptr<CListData> MakeFullEntry(int seed);

QByteArray WriteProjectBytes(const CListDataArray& entries);
bool ReadProjectBytes(const QByteArray& bytes, CListDataArray& entries);

// Compares every member that the project file stores.
void ExpectSameEntry(const CListData& expected, const CListData& actual);
