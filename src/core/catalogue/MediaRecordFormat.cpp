#include "core/catalogue/MediaRecordFormat.h"

#include "core/catalogue/ArchiveReader.h"
#include "core/catalogue/ArchiveWriter.h"
#include "core/catalogue/MediaRecord.h"
#include "core/catalogue/SlabArena.h"

#include <cstring>
#include <type_traits>

namespace MediaRecordFormat {
namespace {

using M = MediaProperties;

// Calls `field` with a pointer to each member in the order a record of `version` stores them.
template <typename Field> void ForEachField(qint32 version, Field&& field)
{
    field(&M::m_FileSize);
    field(&M::m_FileExtension);
    if (version >= 3)
        field(&M::m_FileName);
    field(&M::m_EncodedDate);
    if (version >= 2)
        field(&M::m_FileModifiedDate);
    field(&M::m_VideoCount);
    field(&M::m_AudioCount);
    field(&M::m_Format);
    field(&M::m_FormatProfile);
    field(&M::m_Duration);
    field(&M::m_DurationString);
    field(&M::m_Width);
    field(&M::m_Height);
    field(&M::m_VideoBitRate);
    field(&M::m_DisplayAspectRatio);
    field(&M::m_FrameRate);
    field(&M::m_VideoBitRateMode);
    field(&M::m_VideoCodec);
    field(&M::m_VideoCodecProfile);
    field(&M::m_VideoCodecSettings);
    field(&M::m_VideoCodecInfo);
    field(&M::m_VideoCodecId);
    field(&M::m_FrameCount);
    field(&M::m_AudioBitRate);
    field(&M::m_SamplingRate);
    field(&M::m_Channels);
    field(&M::m_AudioFormat);
    field(&M::m_AudioFormatVersion);
    field(&M::m_AudioFormatProfile);
    field(&M::m_AudioCodec);
    field(&M::m_AudioCodecInfo);
    field(&M::m_AudioCodecId);
}

template <typename T>
using MemberType = std::remove_reference_t<decltype(std::declval<M&>().*std::declval<T>())>;

// Reads the fields after the version into `m`; `text(member)` reads each text.
template <typename Text> void ReadFields(ArchiveReader& in, qint32 version, M& m, Text&& text)
{
    ForEachField(version, [&](auto member) {
        using T = MemberType<decltype(member)>;
        if constexpr (std::is_same_v<T, QString>)
            text(member);
        else if constexpr (std::is_same_v<T, double>)
            m.*member = in.ReadDouble();
        else if constexpr (std::is_same_v<T, qint64>)
            m.*member = in.ReadInt64();
        else
            m.*member = in.ReadInt32();
    });
}

// Passes over the fields of a record of the writer's version; true when every text is in the form the
// writer gives it, so that writing the record anew would give the same bytes.
bool SkipFields(ArchiveReader& in)
{
    bool writerForm = true;
    ForEachField(kVersion, [&](auto member) {
        using T = MemberType<decltype(member)>;
        if constexpr (std::is_same_v<T, QString>)
            writerForm = in.SkipString() && writerForm;
        else
            in.Skip(sizeof(T));
    });
    return writerForm;
}

} // namespace

void Read(ArchiveReader& in, MediaRecord& record, const MediaRecord& previous, SlabArena* arena)
{
    if (arena)
        in.BeginCapture();
    const qint32 version = in.ReadInt32();
    if (arena && version == kVersion) {
        const bool writerForm = SkipFields(in);
        const QByteArrayView bytes = in.EndCapture();
        if (in.Failed())
            return;
        if (!writerForm) { // kept decoded, so that saving writes it as the writer does
            record.Set(Decode(bytes));
            return;
        }
        char* place = arena->Place(bytes.size());
        std::memcpy(place, bytes.data(), size_t(bytes.size()));
        record.SetStored(arena->Slab(), QByteArrayView(place, bytes.size()));
        return;
    }
    if (arena)
        in.EndCapture();
    static const M none;
    // The previous record is looked at only where it was decoded anyway.
    const M* p = previous.Stored().isEmpty() ? previous.Get() : nullptr;
    const M& likely = p ? *p : none;
    M m;
    ReadFields(in, version, m, [&](QString M::*member) { m.*member = in.ReadString(likely.*member); });
    record.Set(std::move(m));
}

void Write(ArchiveWriter& out, const MediaRecord& record)
{
    if (const QByteArrayView stored = record.Stored(); !stored.isEmpty()) {
        out.WriteRaw(stored.data(), stored.size());
        return;
    }
    const M& m = *record;
    out.WriteInt32(kVersion);
    ForEachField(kVersion, [&](auto member) {
        using T = MemberType<decltype(member)>;
        if constexpr (std::is_same_v<T, QString>)
            out.WriteString(m.*member);
        else if constexpr (std::is_same_v<T, double>)
            out.WriteDouble(m.*member);
        else if constexpr (std::is_same_v<T, qint64>)
            out.WriteInt64(m.*member);
        else
            out.WriteInt32(m.*member);
    });
}

void DecodeInto(QByteArrayView stored, MediaProperties& m)
{
    ArchiveReader in(QByteArray::fromRawData(stored.data(), stored.size()));
    const qint32 version = in.ReadInt32();
    ReadFields(in, version, m, [&](QString M::*member) { in.ReadStringInto(m.*member); });
}

MediaProperties Decode(QByteArrayView stored)
{
    MediaProperties m;
    DecodeInto(stored, m);
    return m;
}

} // namespace MediaRecordFormat
