/*
 * Holds the project paths in memory between Load and Save; Add puts them in order and limits their
 * number.
 */
#include "gui/frame/RecentFiles.h"

#include "core/platform/Profile.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kSection = u"Recent File List";

QString Key(int number)
{
    return u"File%1"_s.arg(number);
}

} // namespace

void RecentFiles::Load(const Profile& profile)
{
    m_Paths.clear();
    for (int number = 1; number <= kMaxCount; ++number) {
        const QString path = profile.GetString(kSection, Key(number), QString());
        // Gaps and repeated paths are skipped, so the list closes up.
        if (!path.isEmpty() && !m_Paths.contains(path))
            m_Paths.append(path);
    }
}

void RecentFiles::Save(Profile& profile) const
{
    for (int number = 1; number <= kMaxCount; ++number) {
        // Keys beyond the list are deleted: with three paths, File4 to File8 go, and no old path
        // returns at the next Load.
        if (number <= m_Paths.size())
            profile.WriteString(kSection, Key(number), m_Paths[number - 1]);
        else
            profile.Delete(kSection, Key(number));
    }
}

void RecentFiles::Add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing first moves a known path to the top instead of doubling it.
    m_Paths.removeAll(absolute);
    m_Paths.prepend(absolute);
    while (m_Paths.size() > kMaxCount)
        m_Paths.removeLast();
}

void RecentFiles::Remove(const QString& path)
{
    m_Paths.removeAll(path);
}
