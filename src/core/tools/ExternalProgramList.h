#pragma once

#include "core/tools/ExternalProgram.h"

#include <QList>

class Profile;

// The external programs in the order of their menu, at most ten. Each program's command number
// follows its position, so reordering the list reorders the commands with it.
class ExternalProgramList
{
public:
    static constexpr qsizetype kMaxSize = 10;
    static constexpr int kFirstCommand = 32791;
    static constexpr int kLastCommand = kFirstCommand + int(kMaxSize) - 1;

    // Appends the program with the command number of its position and its empty texts filled in;
    // false, leaving the list as it is, when the list already holds ten.
    bool Add(ExternalProgram programm);
    void RemoveAll() { m_Programme.clear(); }

    qsizetype GetSize() const { return m_Programme.size(); }
    bool IsEmpty() const { return m_Programme.isEmpty(); }
    const ExternalProgram& GetAt(qsizetype i) const { return m_Programme.at(i); }
    // The program behind a menu command; null when no program has that number.
    const ExternalProgram* FindByCommand(int commandNumber) const;

    QList<ExternalProgram>::const_iterator begin() const { return m_Programme.cbegin(); }
    QList<ExternalProgram>::const_iterator end() const { return m_Programme.cend(); }

    // Replaces the list by the programs in the profile. Reading stops at the first program without
    // a file name or a menu text.
    void Load(const Profile& profile);
    // Deletes the entries of as many programs as the profile counts now, then writes this list.
    void Save(Profile& profile) const;

    friend bool operator==(const ExternalProgramList&, const ExternalProgramList&) = default;

private:
    QList<ExternalProgram> m_Programme;
};
