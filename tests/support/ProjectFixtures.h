#pragma once

#include "core/catalogue/EntryList.h"

#include <memory>
#include <QByteArray>
#include <QString>

// Project bytes put together by hand, the way older releases wrote them.
class ByteBuilder
{
public:
    ByteBuilder& U8(quint8 v);
    ByteBuilder& U16(quint16 v);
    ByteBuilder& I32(qint32 v);
    ByteBuilder& I64(qint64 v);
    ByteBuilder& Dbl(double v);
    ByteBuilder& Raw(const QByteArray& bytes);
    // A string in the wide form the writer uses, with the shortest length prefix.
    ByteBuilder& WStr(const QString& text);
    // A string of 8-bit characters with a one-byte length (below 255 characters).
    ByteBuilder& AStr(const QByteArray& bytes);
    // A metadata block with no records.
    ByteBuilder& EmptyMetadata();

    const QByteArray& Data() const { return m_Data; }

private:
    QByteArray m_Data;
};

// An entry with every stored member set to a non-default value that depends on `seed`.
std::unique_ptr<CatalogueEntry> MakeFullEntry(int seed);

QByteArray WriteProjectBytes(const EntryList& entries);
bool ReadProjectBytes(const QByteArray& bytes, EntryList& entries);

// Compares every member that the project file stores.
void ExpectSameEntry(const CatalogueEntry& expected, const CatalogueEntry& actual);
