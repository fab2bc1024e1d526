#pragma once

#include "core/platform/MountTable.h"

// A mount table that lists what the test put into it; the test may change it while it is in use.
class FakeMountTable : public MountTable
{
public:
    explicit FakeMountTable(MountRecordList records = {}) : m_Records(std::move(records)) {}
    MountRecordList MountedFileSystems() const override { return m_Records; }

    MountRecordList m_Records;
};

// A record of a stick or disk that udev knows: device file, UUID and label.
inline MountRecord MountedDevice(const QString& mountPoint, const QString& fileSystem, const QString& uuid,
                                 const QString& label = QString())
{
    return {mountPoint, QStringLiteral("/dev/sdb1"), fileSystem, uuid, label, 0};
}
