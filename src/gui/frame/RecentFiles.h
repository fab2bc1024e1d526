#pragma once

#include <QStringList>

class Profile;

// The projects opened last, newest first, at most eight; kept in the settings section
// "Recent File List" as "File1" to "File8".
class RecentFiles
{
public:
    static constexpr int kMaxCount = 8;

    void Load(const Profile& profile);
    void Save(Profile& profile) const;

    // Puts the path at the top (once).
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Paths() const { return m_Paths; }

private:
    QStringList m_Paths;
};
