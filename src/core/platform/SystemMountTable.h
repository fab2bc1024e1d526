#pragma once

#include "core/platform/MountTable.h"

#include <QByteArray>

// The file systems mounted on this machine: /proc/self/mountinfo, with UUIDs and labels from the
// /dev/disk/by-uuid and /dev/disk/by-label links and the fsid from statfs. Where there is no
// mountinfo, QStorageInfo's list without UUIDs.
class SystemMountTable : public MountTable
{
public:
    MountRecordList MountedFileSystems() const override;

    // One record per line of a mountinfo text: mount point, source and type only.
    static MountRecordList ParseMountInfo(const QByteArray& text);
    // A /dev/disk/by-label name as udev writes it ("MEIN\x20STICK") back to the label.
    static QString DecodeUdevName(const QByteArray& name);
};
