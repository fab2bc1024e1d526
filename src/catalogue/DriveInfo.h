#pragma once

#include <QList>
#include <QString>

// One mounted volume: its root path (ending in the path separator) and its 32-bit serial number.
struct CDriveInfo
{
    QString m_RootPath;
    quint32 m_Serial = 0;
};

using CArrayDriveInfo = QList<CDriveInfo>;

// Whoever knows the mounted volumes (the document); entries ask it to re-base their folders.
class CDriveProvider
{
public:
    virtual ~CDriveProvider() = default;
    // The current drive list, built first when it is empty.
    virtual const CArrayDriveInfo& DriveList() = 0;
};
