#include "core/catalogue/ProjectLock.h"

#include "core/platform/FileKinds.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

using namespace Qt::StringLiterals;

ProjectLock::ProjectLock(const QString& projectPath)
    : m_ProjectPath(projectPath), m_File(LockPath(projectPath))
{
    // A long run (adding a large tree) must not lose its lock to age; a holder that has ended is
    // still recognised by its process id.
    m_File.setStaleLockTime(0);
}

QString ProjectLock::LockPath(const QString& projectPath)
{
    const QFileInfo info(projectPath);
    QString target = info.canonicalFilePath();
    if (target.isEmpty()) {
        // Not there yet: the lock goes beside the name in the folder as the links of its path lead.
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        target = folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
    }
    return target + u".lock"_s;
}

ProjectLock::Result ProjectLock::Lock(int waitMs)
{
    // The lock file is read to name its holder: a FIFO there would block that read for ever, a link
    // to /dev/zero would never end, and a link or a folder is no lock of ours either.
    const FileKinds::Kind kind = FileKinds::KindOfEntry(m_File.fileName());
    if (kind != FileKinds::Kind::Missing && kind != FileKinds::Kind::Regular &&
        kind != FileKinds::Kind::Unknown)
        return Result::Unusable;
    Result result = TryLock(waitMs);
    qint64 pid = 0;
    QString host;
    QString program;
    // A lock file that names no holder was left by a program that ended before it could write it
    // (killed at a file-size limit); without an age limit nothing else would ever remove it. A live
    // holder keeps its file locked at the system level, and then it is not removed.
    if (result == Result::InUse && !m_File.getLockInfo(&pid, &host, &program) && m_File.removeStaleLockFile())
        result = TryLock(0);
    return result;
}

ProjectLock::Result ProjectLock::TryLock(int waitMs)
{
    if (m_File.tryLock(waitMs))
        return Result::Taken;
    return m_File.error() == QLockFile::LockFailedError ? Result::InUse : Result::NotPossible;
}

QString ProjectLock::UnusableMessage() const
{
    return u"Das Projekt „%1“ kann nicht gesperrt werden: %2 Bitte die Sperrdatei entfernen."_s.arg(
        QDir::toNativeSeparators(m_ProjectPath), FileKinds::NonRegularEntryMessage(m_File.fileName()));
}

QString ProjectLock::HolderText() const
{
    qint64 pid = 0;
    QString host;
    QString program;
    if (!m_File.getLockInfo(&pid, &host, &program))
        return {};
    if (program.isEmpty())
        program = u"unbekanntes Programm"_s;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        program += u" auf „%1“"_s.arg(host);
    return u" (%1, Prozess %2)"_s.arg(program, QString::number(pid));
}

QString ProjectLock::InUseMessage() const
{
    const QString holder = HolderText();
    return u"Das Projekt „%1“ wird gerade von einem anderen Programm geändert%2. Bitte warten, bis es "
           u"fertig ist, und es dann noch einmal versuchen.\nSperrdatei: „%3“"_s.arg(
               QDir::toNativeSeparators(m_ProjectPath), holder, QDir::toNativeSeparators(m_File.fileName()));
}
