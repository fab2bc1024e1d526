#pragma once

#include "core/platform/DriveInfo.h"
#include "core/platform/MountTable.h"

#include <memory>
#include <optional>
#include <QStringView>

// One volume of the drive list: where it is mounted and how it is known from one mount to the next.
struct VolumeInfo
{
    QString m_RootPath; // the mount point, always ending in "/"
    quint32 m_Serial = 0;
    QString m_FileSystem;
    QString m_Label;
};

using VolumeInfoList = QList<VolumeInfo>;

// The mounted volumes with their 32-bit serial numbers, and the drive list built from them.
class Volumes : public DriveProvider
{
public:
    explicit Volumes(std::unique_ptr<MountTable> table);

    // The volumes mounted now, read anew, in mount order.
    VolumeInfoList ReadVolumes() const;

    // The drive list of the last Refresh; read first when it is empty.
    const DriveInfoList& DriveList() override;
    // Reads the drive list anew, e.g. after a stick was plugged in.
    void Refresh();

    static DriveInfoList ToDriveList(const VolumeInfoList& volumes);

    // Whether a mounted file system holds files of its own rather than being made up by the kernel.
    static bool IsStorage(const MountRecord& record);
    // The volume's serial number; nothing when the file system can't be recognised again later.
    static std::optional<quint32> SerialOf(const MountRecord& record);
    static quint32 SerialFromUuid(QStringView uuid);
    static quint32 SerialFromFsid(quint64 fsid);
    // FNV-1a (32 bit) over the UTF-8 bytes of the lower-cased UUID text.
    static quint32 HashUuid(QStringView uuid);

private:
    std::unique_ptr<MountTable> m_Table;
    DriveInfoList m_Drives;
};
