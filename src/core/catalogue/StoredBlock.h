#pragma once

#include "core/catalogue/StoredSlab.h"

#include <memory>
#include <QByteArray>

class ArchiveWriter;

// The bytes of a metadata block as it was read from a project, packed (see MetadataPacker) into a
// form that gives them back exactly: lists of property names that recur through a project are kept
// once per project, and texts of characters below U+0100 at one byte per character, which makes a
// typical block a quarter of its size. The packed bytes lie in a slab of the project. Immutable once
// made, so copies may be read on several threads.
class StoredBlock
{
public:
    // Operations of the packed form, after the 16 header bytes, which stay as they are. Each is followed
    // by a number in groups of 7 bits, the lowest first, the high bit set on all but the last.
    enum Op : char
    {
        opBytes = 1,      // length, then that many bytes as they are
        opPiece = 2,      // index of a piece of the project
        opLatin1Text = 3, // length below 255, then the characters: a wide text of that length
    };

    StoredBlock() = default;
    // `size` packed bytes at `data` within `slab`; `writerForm` tells whether the bytes are exactly what
    // the writer writes for the records they hold.
    StoredBlock(std::shared_ptr<const StoredSlab> slab, const char* data, qsizetype size, bool writerForm)
        : m_Slab(std::move(slab)), m_Data(data), m_Size(size), m_WriterForm(writerForm)
    {}

    bool IsEmpty() const { return m_Size == 0; }
    // Only then are the bytes saved as they are; else the records are written anew.
    bool IsWriterForm() const { return m_WriterForm; }
    // The record count in the block's header; 0 for none or a count below 1.
    qint64 RecordCount() const;
    // The bytes as they were stored.
    QByteArray Bytes() const;
    void WriteTo(ArchiveWriter& out) const;
    // The memory the block takes, without the pieces it shares.
    qsizetype DataSize() const { return m_Size; }

private:
    // Calls raw(data, size) for bytes as they are and latin1Text(data, size) for a wide text given by
    // its characters.
    template <typename Raw, typename Latin1Text> void Expand(Raw&& raw, Latin1Text&& latin1Text) const;

    std::shared_ptr<const StoredSlab> m_Slab;
    const char* m_Data = nullptr;
    qsizetype m_Size = 0;
    bool m_WriterForm = true;
};
