#include "gui/thumbnails/ThumbnailCache.h"

#include "core/catalogue/CatalogueEntry.h"

#include <QImage>

ThumbnailCache::Result ThumbnailCache::Picture(const CatalogueEntry& entry, QSize cell, QPixmap& picture)
{
    const QByteArray& bytes = entry.m_Thumbnail;
    if (bytes.isEmpty())
        return Result::none;
    if (cell != m_Cell) {
        // Broken bytes stay known, so that they are not reported again after a size change.
        m_Items.removeIf([](const auto& item) { return !item.value().m_Broken; });
        m_Cell = cell;
    }
    auto found = m_Items.find(&entry);
    // Holding the old bytes keeps their buffer alive, so an equal address means the same bytes.
    if (found != m_Items.end() && found->m_Bytes.constData() == bytes.constData() &&
        found->m_Bytes.size() == bytes.size()) {
        if (found->m_Broken)
            return Result::broken;
        picture = found->m_Picture;
        return Result::picture;
    }
    if (m_Items.size() >= kMaxItems)
        m_Items.removeIf([](const auto& item) { return !item.value().m_Broken; });
    Item item;
    item.m_Bytes = bytes;
    QImage image;
    if (!image.loadFromData(bytes) || image.isNull()) {
        item.m_Broken = true;
        m_Items.insert(&entry, item);
        return Result::newlyBroken;
    }
    item.m_Picture = QPixmap::fromImage(image.scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture = item.m_Picture;
    m_Items.insert(&entry, item);
    return Result::picture;
}

void ThumbnailCache::Clear()
{
    m_Items.clear();
}
