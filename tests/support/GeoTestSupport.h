#pragma once

#include "core/catalogue/MetadataRecord.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// A file of tests/geo.
QString GeoTestFile(const QString& name);

// A geo record as the geo-data reader makes it from one ExifTool line: the six parts between the
// "|" marks, untrimmed, under the six fixed names.
MetadataRecord GeoRecord(const QString& exifToolLine);
MetadataRecords GeoRecords(const QStringList& exifToolLines);

struct ToolResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program of the system (xmllint, gpsbabel) and collects what it printed.
ToolResult RunTool(const QString& program, const QStringList& args);

// `xmllint --noout`: the file is well-formed XML.
ToolResult CheckWellFormed(const QString& path);
// `xmllint --schema`: the file is GPX 1.1 as far as the schema in tests/geo describes it.
ToolResult CheckGpxSchema(const QString& path);

// The track points gpsbabel reads from a GPX file, one map per point keyed by the unicsv column
// names ("Latitude", "Longitude", "Altitude", "Date", "Time").
QList<QMap<QString, QString>> GpsbabelPoints(const QString& path);
