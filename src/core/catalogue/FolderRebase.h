#pragma once

#include "core/platform/DriveInfo.h"

#include <functional>
#include <QString>
#include <QStringList>

// Tells whether a folder exists; the real file system unless a test says otherwise.
using FolderProbe = std::function<bool(const QString& folder)>;

bool FolderExists(const QString& folder);

// Where the volume of a stored folder may have been mounted when the entry was made: "E:" for a
// Windows folder ("E:\Filme\"); for a Linux folder the conventional removable-media mount points it
// lies under, shortest first; empty when it lies under none.
QStringList FolderDriveParts(const QString& folder);

// The folder moved onto `rootPath`, where its volume is mounted now (see FolderRebase.cpp for how the
// old mount point of a Linux folder is found). Unchanged when it already lies under `rootPath` or
// when no old mount point can be told.
QString RebaseFolder(const QString& folder, const QString& rootPath,
                     const FolderProbe& exists = FolderExists);

// The serial of the drive holding `path`: for "E:\..." the drive whose root is "E:\" (any case); for
// a Linux path the drive with the longest root path it lies under; 0 when there is none.
quint32 SerialOfPath(const QString& path, const DriveInfoList& drives);
