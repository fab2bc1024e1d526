#pragma once

#include "catalogue/PropValue.h"

// A block of metadata records: kind 1 holds camera data, kind 2 geo data (one record per GPS sample).
struct CMetadaten
{
    enum Kind : qint32
    {
        kamera = 1,
        geo = 2
    };

    explicit CMetadaten(qint32 kind) : m_Kind(kind) {}

    qint32 m_Kind;
    CPropValueArray m_Records;
};
