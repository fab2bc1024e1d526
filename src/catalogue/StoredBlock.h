#pragma once

#include <memory>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

class CArchiveWriter;

// The bytes of a metadata block as it was read from a project, packed (see CMetadatenPacker) into a
// form that gives them back exactly: lists of property names that recur through a project are kept
// once per project, and texts of characters below U+0100 at one byte per character, which makes a
// typical block a quarter of its size. Immutable once made, so copies may be read on several threads.
class CStoredBlock
{
public:
    using Pieces = QList<QByteArray>;

    // Operations of the packed form, after the 16 header bytes, which stay as they are. Each is followed
    // by a number in groups of 7 bits, the lowest first, the high bit set on all but the last.
    enum Op : char
    {
        opBytes = 1,      // length, then that many bytes as they are
        opPiece = 2,      // index of a piece of the project
        opLatin1Text = 3, // length below 255, then the characters: a wide text of that length
    };

    CStoredBlock() = default;
    CStoredBlock(QByteArray packed, std::shared_ptr<const Pieces> pieces)
        : m_Data(std::move(packed)), m_Pieces(std::move(pieces))
    {}

    bool IsEmpty() const { return m_Data.isEmpty(); }
    // The record count in the block's header; 0 for none or a count below 1.
    qint64 RecordCount() const;
    // The bytes as they were stored.
    QByteArray Bytes() const;
    void WriteTo(CArchiveWriter& out) const;
    // The memory the block takes, without the pieces it shares.
    qsizetype DataSize() const { return m_Data.size(); }

private:
    // Calls raw(data, size) for bytes as they are and latin1Text(data, size) for a wide text given by
    // its characters.
    template <typename Raw, typename Latin1Text> void Expand(Raw&& raw, Latin1Text&& latin1Text) const;

    QByteArray m_Data;
    std::shared_ptr<const Pieces> m_Pieces;
};
