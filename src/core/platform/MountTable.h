#pragma once

#include <QList>
#include <QString>

// One mounted file system as the system reports it, before it is judged as a volume.
struct MountRecord
{
    QString m_MountPoint; // as mounted, without a trailing "/" except for "/" itself
    QString m_Device;     // the mount source: "/dev/sdb1", "server:/export", "proc", ...
    QString m_FileSystem; // "vfat", "ntfs3", "ext4", ...
    QString m_Uuid;       // the file-system UUID as blkid prints it; empty when unknown
    QString m_Label;      // the volume label; empty when unknown
    quint64 m_Fsid = 0;   // statfs f_fsid, val[1] in the high half; 0 when unknown
};

using MountRecordList = QList<MountRecord>;

// Whatever lists the mounted file systems; tests pass a fake.
class MountTable
{
public:
    virtual ~MountTable() = default;
    // Every mounted file system in mount order.
    virtual MountRecordList MountedFileSystems() const = 0;
};
