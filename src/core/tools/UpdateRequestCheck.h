#pragma once

#include "core/tools/UpdateMessage.h"

#include <QString>

// Decides what a request on the update socket may do. Only the process the program started may ask
// at all, and its delete request may name only its own file, the copy the program wrote into a
// folder of its own: nobody else can make the program close or delete a file.
class UpdateRequestCheck
{
public:
    enum class Verdict
    {
        Refused,    // not from the started process, or naming another file
        Close,      // close the program as the user would
        DeleteFile, // delete the update program's file, then its folder
        Ignored,    // a message of no meaning here
    };

    UpdateRequestCheck() = default;
    // `updateFile`: the copy that was started; `tempFolder`: the temporary-files folder, which is
    // never removed even when the copy lies directly in it.
    UpdateRequestCheck(qint64 partnerPid, const QString& updateFile, const QString& tempFolder);

    bool IsPartner(qint64 pid) const { return m_PartnerPid > 0 && pid == m_PartnerPid; }
    Verdict Check(qint64 senderPid, const UpdateMessage& message) const;
    const QString& UpdateFile() const { return m_UpdateFile; }
    // The folder to remove once the file is gone; empty for the temporary-files folder.
    QString FolderToRemove() const;

    // The process at the other end of a local socket (from the kernel, not from what it says); -1
    // when it cannot be told.
    static qint64 PeerProcessId(qintptr socketDescriptor);

private:
    qint64 m_PartnerPid = -1;
    QString m_UpdateFile;
    QString m_TempFolder;
};
