#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One record of a metadata block: the names of some properties with their values, value i belonging
// to name i. Camera records carry the ExifTool group they came from; geo records leave it empty and
// hold the six values of one GPS sample.
struct MetadataRecord
{
    QString m_Gruppe;
    QStringList m_Namen;
    QStringList m_Werte;

    friend bool operator==(const MetadataRecord&, const MetadataRecord&) = default;
};

using MetadataRecords = QList<MetadataRecord>;
