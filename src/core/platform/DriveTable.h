#pragma once

#include "core/platform/MountTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// The table of the dialog "Laufwerksinformationen": ten texts per mounted volume, read from the
// system when asked. The bus and the device's description come from sysfs, the sizes from the
// file system.
class DriveTable
{
public:
    enum Column : int
    {
        kLw,
        kTyp,
        kBus,
        kName,
        kFilesystem,
        kKomponente,
        kSeriennummer,
        kAttribute,
        kGesamt,
        kFrei,
        kColumnCount
    };

    // `sysRoot` is where sysfs is mounted; tests pass a folder of their own.
    explicit DriveTable(QString sysRoot = QStringLiteral("/sys"));

    static QStringList Headers();
    static bool IsRightAligned(int column);

    // One row per volume of `table` that keeps files (Volumes::IsStorage), in mount order.
    QList<QStringList> Rows(const MountTable& table) const;
    QStringList Row(const MountRecord& record) const;

    // "%I64d Byte" below 1024, else "%0.2f" KByte, MByte, GByte or TByte with the decimal comma.
    static QString SizeText(quint64 bytes);

    // "Wechselmedium", "Festplatte", "Netzlaufwerk", "CD - Laufwerk", "RAM - Laufwerk" or empty.
    QString DriveType(const MountRecord& record) const;
    // The bus ("USB", "serial ATA", ... or "unbekannt"), then " / " and the device's vendor, model,
    // revision and serial number when sysfs names any of them; empty when the device cannot be asked.
    QString BusAndDescription(const MountRecord& record) const;

private:
    // The sysfs folder of the whole disk that holds `device` ("/dev/sdb1" → .../block/sdb); empty
    // when sysfs does not know it.
    QString DiskFolder(const QString& device) const;
    QString BusName(const QString& diskFolder) const;
    static QString Description(const QString& diskFolder);

    QString m_SysRoot;
};
