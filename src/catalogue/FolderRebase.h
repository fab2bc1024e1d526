#pragma once

#include <QString>

// The drive part of a stored folder: "E:" for a Windows folder ("E:\Filme\"), the mount point for a
// folder under a removable-media mount ("/media/anna/STICK" of "/media/anna/STICK/Filme/", likewise
// "/run/media/<user>/<name>" and "/mnt/<name>"), else empty.
QString FolderDrivePart(const QString& folder);

// The folder moved onto the root path of the drive that carries its volume now: the drive part is
// replaced by the root without its final separator; a Windows folder moved onto a Linux mount point
// gets "/" separators. Returns the folder unchanged when it has no drive part.
QString RebaseFolder(const QString& folder, const QString& rootPath);
