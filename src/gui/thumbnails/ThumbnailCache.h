#pragma once

#include <QByteArray>
#include <QHash>
#include <QPixmap>
#include <QSize>

class CatalogueEntry;

// The entries' thumbnails decoded and scaled to the cell size, so that a repaint only draws. A
// picture is decoded again only when its entry got other bytes or the cell size changed.
class ThumbnailCache
{
public:
    enum class Result
    {
        none,   // the entry has no thumbnail
        broken, // its bytes are no picture
        newlyBroken,
        picture
    };

    // The picture of `entry` at `cell`; `picture` is set for Result::picture. A broken thumbnail is
    // Result::newlyBroken the first time these bytes are seen, Result::broken afterwards.
    Result Picture(const CatalogueEntry& entry, QSize cell, QPixmap& picture);
    void Clear();
    qsizetype Size() const { return m_Items.size(); }

    // More decoded pictures than this and the cache starts anew.
    static constexpr qsizetype kMaxItems = 4000;

private:
    struct Item
    {
        QByteArray m_Bytes; // a shared copy: its buffer identifies the bytes decoded
        QPixmap m_Picture;
        bool m_Broken = false;
    };

    QHash<const CatalogueEntry*, Item> m_Items;
    QSize m_Cell;
};
