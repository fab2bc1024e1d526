#include "core/catalogue/ListSort.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/ListColumns.h"
#include "core/catalogue/MediaRecordFormat.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <thread>

namespace ListSort {
namespace {

const MediaProperties kNoMedia;

const MediaProperties& Media(const CatalogueEntry& entry)
{
    return entry.m_Media ? *entry.m_Media : kNoMedia;
}

bool UsesMedia(int column)
{
    return column == 3 || (column >= 5 && column <= 11);
}

double MediaNumber(const MediaProperties& media, int column)
{
    switch (column) {
    case 3:
        return double(media.m_Duration);
    case 6:
        return media.m_Width;
    case 7:
        return media.m_Height;
    case 8:
        return media.m_FrameRate;
    case 9:
        return media.m_VideoBitRate;
    case 10:
        return media.m_FrameCount;
    case 11:
        return media.m_AudioBitRate;
    default:
        return 0;
    }
}

} // namespace

bool IsTextColumn(int column)
{
    return column == 0 || column == 1 || column == 2 || column == 5;
}

double NumberKey(const CatalogueEntry& entry, int column)
{
    // The date and the geo data need no media record: it stays stored as it was read.
    if (column == 4)
        return entry.m_Datum.m_dt;
    if (!UsesMedia(column))
        return entry.GeoCount();
    return MediaNumber(Media(entry), column);
}

namespace {

QList<qsizetype> OrderByNumbers(const QList<double>& keys, bool ascending)
{
    QList<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    if (ascending)
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
    else
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[b] < keys[a]; });
    return order;
}

// Appends the simple case folding of `text` to `buffer`: letters of the ASCII range directly, the
// others through Qt's tables (the same folding as QString::toCaseFolded).
void AppendFolded(std::u16string& buffer, const QString& text)
{
    // Folding keeps the length: a letter of a pair of surrogates folds to another pair.
    const size_t start = buffer.size();
    buffer.resize(start + size_t(text.size()));
    char16_t* out = buffer.data() + start;
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(in[i + 1])) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, in[i + 1]));
            out[i] = QChar::highSurrogate(folded);
            out[i + 1] = QChar::lowSurrogate(folded);
            ++i;
        } else {
            out[i] = QChar::toCaseFolded(c);
        }
    }
}

// A distinct text key kept in one shared buffer, with its first eight characters packed into two
// numbers that compare like the text: most comparisons end there without touching the buffer.
struct FoldedKey
{
    quint64 m_Head0 = 0;
    quint64 m_Head1 = 0;
    quint32 m_Offset = 0;
    quint32 m_Length = 0;
    qsizetype m_Key = 0;
};

constexpr qsizetype kParallelSortSize = 100000;
constexpr qsizetype kPrefetchAhead = 16;

quint64 PackFour(const char16_t* text, qsizetype length)
{
    quint64 packed = 0;
    for (qsizetype i = 0; i < 4; ++i)
        packed = (packed << 16) | (i < length ? text[i] : 0);
    return packed;
}

// The rank of each distinct key in sorted order.
QList<qsizetype> RankKeys(QList<FoldedKey>& keys, const std::u16string& buffer)
{
    for (FoldedKey& key : keys) {
        const char16_t* text = buffer.data() + key.m_Offset;
        key.m_Head0 = PackFour(text, key.m_Length);
        key.m_Head1 = key.m_Length > 4 ? PackFour(text + 4, key.m_Length - 4) : 0;
    }
    const auto less = [&buffer](const FoldedKey& a, const FoldedKey& b) {
        if (a.m_Head0 != b.m_Head0)
            return a.m_Head0 < b.m_Head0;
        if (a.m_Head1 != b.m_Head1)
            return a.m_Head1 < b.m_Head1;
        // The first eight characters are equal (or both texts are shorter).
        const auto rest = [&buffer](const FoldedKey& key) {
            const quint32 skip = std::min<quint32>(key.m_Length, 8);
            return std::u16string_view(buffer.data() + key.m_Offset + skip, key.m_Length - skip);
        };
        return rest(a) < rest(b);
    };
    // Large lists sort their halves on two threads and merge them.
    const auto middle = keys.begin() + keys.size() / 2;
    if (keys.size() >= kParallelSortSize) {
        std::thread first([&] { std::sort(keys.begin(), middle, less); });
        std::sort(middle, keys.end(), less);
        first.join();
        std::inplace_merge(keys.begin(), middle, keys.end(), less);
    } else {
        std::sort(keys.begin(), keys.end(), less);
    }
    QList<qsizetype> rank(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        rank[keys[i].m_Key] = i;
    return rank;
}

QList<qsizetype> OrderByTexts(const QList<QString>& texts, bool ascending)
{
    // Neighbours often share a text (the files of one folder), so each run of equal texts is
    // folded and sorted once.
    const qsizetype count = texts.size();
    size_t characters = 0;
    for (const QString& text : texts)
        characters += size_t(text.size());
    std::u16string buffer;
    buffer.reserve(characters);
    QList<FoldedKey> keys;
    keys.reserve(count);
    QList<qsizetype> keyOf(count);
    for (qsizetype i = 0; i < count; ++i) {
        // The texts lie scattered in memory: asking for the ones a few steps ahead early keeps the
        // loop from waiting for each in turn.
        if (i + kPrefetchAhead < count)
            __builtin_prefetch(texts[i + kPrefetchAhead].constData());
        const QString& text = texts[i];
        if (i > 0 && text == texts[i - 1]) {
            keyOf[i] = keyOf[i - 1];
            continue;
        }
        FoldedKey key;
        key.m_Offset = quint32(buffer.size());
        AppendFolded(buffer, text);
        key.m_Length = quint32(buffer.size() - key.m_Offset);
        key.m_Key = keys.size();
        keyOf[i] = key.m_Key;
        keys.append(key);
    }
    const QList<qsizetype> rank = RankKeys(keys, buffer);
    // Entries with equal texts become neighbours, placed by counting.
    QList<qsizetype> start(keys.size() + 1, 0);
    for (qsizetype key : keyOf) {
        const qsizetype r = ascending ? rank[key] : keys.size() - 1 - rank[key];
        ++start[r + 1];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    QList<qsizetype> order(count);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype r = ascending ? rank[keyOf[i]] : keys.size() - 1 - rank[keyOf[i]];
        order[start[r]++] = i;
    }
    return order;
}

} // namespace

int Compare(CatalogueEntry& x, CatalogueEntry& y, int column, DriveProvider* drives)
{
    if (IsTextColumn(column))
        return ListColumns::CellText(x, column, drives)
            .compare(ListColumns::CellText(y, column, drives), Qt::CaseInsensitive);
    const double a = NumberKey(x, column);
    const double b = NumberKey(y, column);
    return a < b ? -1 : (b < a ? 1 : 0);
}

namespace {

// Whether the key of `entry` waits for its stored media record; the record's bytes are noted then.
bool DeferToStoredMedia(SortKeys& keys, qsizetype index, const CatalogueEntry& entry)
{
    const MediaRecord& record = entry.m_Media;
    if (!UsesMedia(keys.m_Column) || record.Decoded() || record.Stored().isEmpty())
        return false;
    keys.m_StoredMedia.append({index, record.Stored()});
    // Neighbouring entries were read into the same slab.
    if (keys.m_Slabs.empty() || keys.m_Slabs.back() != record.Slab())
        keys.m_Slabs.push_back(record.Slab());
    return true;
}

void DecodeStoredMedia(SortKeys& keys)
{
    MediaProperties scratch;
    for (const SortKeys::StoredMedia& stored : std::as_const(keys.m_StoredMedia)) {
        MediaRecordFormat::DecodeInto(stored.m_Bytes, scratch);
        if (keys.m_Text)
            keys.m_Texts[stored.m_Index] = scratch.m_DisplayAspectRatio;
        else
            keys.m_Numbers[stored.m_Index] = MediaNumber(scratch, keys.m_Column);
    }
    keys.m_StoredMedia.clear();
}

} // namespace

SortKeys KeysOf(const QList<CatalogueEntry*>& entries, int column, DriveProvider* drives)
{
    SortKeys keys;
    keys.m_Column = column;
    keys.m_Text = IsTextColumn(column);
    if (keys.m_Text)
        keys.m_Texts.reserve(entries.size());
    else
        keys.m_Numbers.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i + kPrefetchAhead < entries.size())
            __builtin_prefetch(entries[i + kPrefetchAhead]);
        CatalogueEntry& entry = *entries[i];
        const bool deferred = DeferToStoredMedia(keys, i, entry);
        if (keys.m_Text)
            keys.m_Texts.append(deferred ? QString() : ListColumns::CellText(entry, column, drives));
        else
            keys.m_Numbers.append(deferred ? 0.0 : NumberKey(entry, column));
    }
    return keys;
}

QList<qsizetype> OrderOf(const SortKeys& keys, bool ascending)
{
    if (!keys.m_StoredMedia.isEmpty()) {
        SortKeys decoded = keys;
        DecodeStoredMedia(decoded);
        return OrderOf(decoded, ascending);
    }
    if (!keys.m_Text)
        return OrderByNumbers(keys.m_Numbers, ascending);
    // Case-folded once, then compared code unit by code unit: the same order as a case-insensitive
    // comparison, without folding both texts on every comparison.
    return OrderByTexts(keys.m_Texts, ascending);
}

QList<qsizetype> SortedOrder(const QList<CatalogueEntry*>& entries, int column, bool ascending,
                             DriveProvider* drives)
{
    return OrderOf(KeysOf(entries, column, drives), ascending);
}

} // namespace ListSort
