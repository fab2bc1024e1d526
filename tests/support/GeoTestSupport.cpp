/*
 * Prepares metadata records for geo tests and examines GPX files with external programs. Records
 * come from '|'-separated lines. The file checks all go through RunTool, which waits for the
 * program and collects its exit code and output; GpsbabelPoints then turns that output into one
 * map per point.
 */
#include "support/GeoTestSupport.h"

#include <QDir>
#include <QProcess>

using namespace Qt::StringLiterals;

QString GeoTestFile(const QString& name)
{
    return QDir::cleanPath(QStringLiteral(LUMIKAT_TEST_DATA "/geo/") + name);
}

MetadataRecord GeoRecord(const QString& exifToolLine)
{
    MetadataRecord record;
    // The order of these names fixes the order of the values in the line. An empty part between
    // two '|' still counts, so later values keep their places.
    record.m_Namen = {u"Geografische Breite"_s,
                      u"Geografische Länge"_s,
                      u"Höhe"_s,
                      u"Geschwindigkeit des GPS-Empfängers"_s,
                      u"GPS-Zeit (Atomuhr)"_s,
                      u"Erstellungsdatum/-uhrzeit"_s};
    record.m_Werte = exifToolLine.split(u'|');
    return record;
}

MetadataRecords GeoRecords(const QStringList& exifToolLines)
{
    MetadataRecords records;
    for (const QString& line : exifToolLines)
        records.append(GeoRecord(line));
    return records;
}

ToolResult RunTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(120'000);
    ToolResult result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

ToolResult CheckWellFormed(const QString& path)
{
    return RunTool(u"xmllint"_s, {u"--noout"_s, path});
}

ToolResult CheckGpxSchema(const QString& path)
{
    // --nonet keeps xmllint from fetching anything over the network; the schema comes from the
    // test data.
    return RunTool(u"xmllint"_s,
                   {u"--noout"_s, u"--nonet"_s, u"--schema"_s, GeoTestFile(u"gpx-subset.xsd"_s), path});
}

QList<QMap<QString, QString>> GpsbabelPoints(const QString& path)
{
    const ToolResult result = RunTool(
        u"gpsbabel"_s, {u"-t"_s, u"-i"_s, u"gpx"_s, u"-f"_s, path, u"-o"_s, u"unicsv"_s, u"-F"_s, u"-"_s});
    QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    QList<QMap<QString, QString>> points;
    if (result.exitCode != 0 || lines.isEmpty())
        return points;
    // The header line supplies the keys: columns "No,Name" and cells "1,A" give No=1 and Name=A.
    const QStringList columns = lines.takeFirst().trimmed().split(u',');
    for (const QString& line : lines) {
        const QStringList cells = line.trimmed().split(u',');
        QMap<QString, QString> point;
        // A line with fewer cells than columns leaves the remaining keys out of its map.
        for (qsizetype i = 0; i < columns.size() && i < cells.size(); ++i)
            point.insert(columns.at(i), cells.at(i));
        points.append(point);
    }
    return points;
}
