/*
 * Judges a request first by the process that sent it, then by its identifier and, for a deletion,
 * by the path it names. The constructor cleans the stored paths once, and Check cleans the
 * requested one the same way, so they can be compared as text.
 */
#include "core/tools/UpdateRequestCheck.h"

#include <QDir>
#include <QFileInfo>

#include <sys/socket.h>

namespace {

// "/tmp/a/../b/x" becomes "/tmp/b/x"; this works on the text alone and does not resolve symbolic
// links.
QString Cleaned(const QString& path)
{
    return QDir::cleanPath(path);
}

} // namespace

UpdateRequestCheck::UpdateRequestCheck(qint64 partnerPid, const QString& updateFile,
                                       const QString& tempFolder)
    : m_PartnerPid(partnerPid), m_UpdateFile(Cleaned(updateFile)), m_TempFolder(Cleaned(tempFolder))
{}

UpdateRequestCheck::Verdict UpdateRequestCheck::Check(qint64 senderPid, const UpdateMessage& message) const
{
    if (!IsPartner(senderPid))
        return Verdict::Refused;
    switch (message.m_Identifier) {
    case UpdateMessage::kClose:
        return Verdict::Close;
    case UpdateMessage::kDeleteFile: {
        const QString path = UpdateMessage::PathOf(message.m_Data);
        // PathOf also returns an empty path when the terminator is missing, so such a request is
        // refused here.
        if (path.isEmpty() || !QDir::isAbsolutePath(path) || Cleaned(path) != m_UpdateFile)
            return Verdict::Refused;
        return Verdict::DeleteFile;
    }
    default:
        return Verdict::Ignored;
    }
}

QString UpdateRequestCheck::FolderToRemove() const
{
    // For "/tmp/u/prog" this is "/tmp/u"; with "/tmp" as the temporary folder, "/tmp/prog" yields
    // an empty result.
    const QString folder = QFileInfo(m_UpdateFile).path();
    return folder == m_TempFolder ? QString() : folder;
}

qint64 UpdateRequestCheck::PeerProcessId(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (socketDescriptor < 0 ||
        getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials)
        return -1;
    return credentials.pid;
}
