#pragma once

#include <QStringList>

class CProfile;

// The projects opened last, newest first, at most eight; kept in the settings section
// "Recent File List" as "File1" to "File8".
class CRecentFiles
{
public:
    static constexpr int kMaxCount = 8;

    void Load(const CProfile& profile);
    void Save(CProfile& profile) const;

    // Puts the path at the top (once).
    void Add(const QString& path);
    void Remove(const QString& path);
    const QStringList& Paths() const { return m_Paths; }

private:
    QStringList m_Paths;
};
