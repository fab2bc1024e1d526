#pragma once

#include <QList>
#include <QString>

// One mounted volume: its root path (ending in the path separator) and its 32-bit serial number.
struct DriveInfo
{
    QString m_RootPath;
    quint32 m_Serial = 0;
};

using DriveInfoList = QList<DriveInfo>;

// Whoever knows the mounted volumes (the document); entries ask it to re-base their folders.
class DriveProvider
{
public:
    virtual ~DriveProvider() = default;
    // The current drive list, built first when it is empty.
    virtual const DriveInfoList& DriveList() = 0;
};
