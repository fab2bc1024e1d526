#pragma once

#include <QByteArray>
#include <QString>

// What identifies one version of a project file: its size, modification time, inode and a hash of
// its first and last megabyte. Taken when the window loads or saves a project and compared before
// the next save, it tells whether something else wrote the file in between: a sync tool, a copy
// over a network share or another machine on the same disk, none of which heed our lock.
class ProjectFileStamp
{
public:
    ProjectFileStamp() = default;

    // The stamp of the file at `path` now; an empty stamp when it cannot be read.
    static ProjectFileStamp Of(const QString& path);

    bool IsEmpty() const { return m_Hash.isEmpty(); }
    bool operator==(const ProjectFileStamp& other) const = default;

private:
    qint64 m_Size = -1;
    qint64 m_ModifiedNs = 0;
    quint64 m_Device = 0;
    quint64 m_Inode = 0;
    QByteArray m_Hash;
};
