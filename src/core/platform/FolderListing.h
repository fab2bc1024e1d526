#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One item of a folder: its name and whether it leads to a folder (symbolic links followed, as
// QFileInfo::isDir does).
struct FolderItem
{
    QString m_Name;
    bool m_IsFolder = false;

    // What follows the name's last ".", or nothing, as QFileInfo::suffix says.
    QString Suffix() const;
};

// A folder read in one pass of the system's listing, for walking large trees: the names with the
// kind the listing already knows (a stat only for links and file systems that do not say), the names
// that are not UTF-8 apart, and the folder's identity on its device, so that a walk can tell a folder
// reached again through a link without resolving the whole path.
class FolderListing
{
public:
    // Reads `folder`; false when it cannot be opened, and Error() then says why in the system's words
    // ("Permission denied", "File name too long").
    bool Read(const QString& folder);

    const QString& Error() const { return m_Error; }
    // In the order the system lists them, without "." and "..", and without the undecodable names.
    const QList<FolderItem>& Items() const { return m_Items; }
    // The names that are not UTF-8, with U+FFFD where their bytes could not be read.
    const QStringList& Undecodable() const { return m_Undecodable; }
    // The folder's device and inode: equal for two paths that lead to the same folder.
    quint64 Device() const { return m_Device; }
    quint64 Inode() const { return m_Inode; }

private:
    QString m_Error;
    QList<FolderItem> m_Items;
    QStringList m_Undecodable;
    quint64 m_Device = 0;
    quint64 m_Inode = 0;
};
