/*
 * Keeps the programs of the menu in order and moves them to and from the profile. Load passes each
 * record through Add, so the size limit, the numbering and the filling of empty texts apply to
 * stored programs too. Save clears the numbered entries before writing, since a shorter list would
 * otherwise leave old ones behind.
 */
#include "core/tools/ExternalProgramList.h"

#include "core/platform/Profile.h"
#include "core/tools/ExternalProgramKeys.h"

#include <array>

namespace {

// Save deletes by this list, so an entry kind that it writes must also have its prefix here.
const std::array<QStringView, 5> kEntryPrefixes{
    ExternalProgramKeys::kDateiname, ExternalProgramKeys::kMenutext, ExternalProgramKeys::kParameter,
    ExternalProgramKeys::kTooltip, ExternalProgramKeys::kArbeitsverzeichnis};

QString Key(QStringView prefix, qsizetype n)
{
    return Profile::NumberedKey(prefix, int(n), ExternalProgramKeys::kDigits);
}

QString Read(const Profile& profile, QStringView prefix, int n)
{
    return profile.GetString(ExternalProgramKeys::kSection, Key(prefix, n), QString());
}

} // namespace

// The number comes from the size before appending: the third program gets 32791 + 2 = 32793.
bool ExternalProgramList::Add(ExternalProgram programm)
{
    if (m_Programme.size() >= kMaxSize)
        return false;
    // A number kept from an earlier position could clash with the number of the new position of
    // another program, and one menu entry would then start the wrong program.
    programm.m_CommandNumber = kFirstCommand + int(m_Programme.size());
    programm.FillEmptyTexts();
    m_Programme.append(std::move(programm));
    return true;
}

const ExternalProgram* ExternalProgramList::FindByCommand(int commandNumber) const
{
    // The result points into the list, so it must not be kept across a change such as Add, Load or
    // RemoveAll.
    for (const ExternalProgram& programm : m_Programme) {
        if (programm.m_CommandNumber == commandNumber)
            return &programm;
    }
    return nullptr;
}

void ExternalProgramList::Load(const Profile& profile)
{
    RemoveAll();
    const int count = profile.GetInt(ExternalProgramKeys::kAnzahl);
    // Both limits are needed: a stored count of 25 still reads at most ten programs, and a zero or
    // negative one reads none.
    for (int n = 0; n < count && m_Programme.size() < kMaxSize; ++n) {
        ExternalProgram programm;
        programm.m_Dateiname = Read(profile, ExternalProgramKeys::kDateiname, n);
        programm.m_Menutext = Read(profile, ExternalProgramKeys::kMenutext, n);
        // A gap ends the list, so programs stored behind it are not loaded. The menu text is
        // tested before Add could fill it in from the file name; a missing tooltip does get
        // filled.
        if (programm.m_Dateiname.isEmpty() || programm.m_Menutext.isEmpty())
            break;
        programm.m_Parameter = Read(profile, ExternalProgramKeys::kParameter, n);
        programm.m_Tooltip = Read(profile, ExternalProgramKeys::kTooltip, n);
        programm.m_Arbeitsverzeichnis = Read(profile, ExternalProgramKeys::kArbeitsverzeichnis, n);
        Add(std::move(programm));
    }
}

void ExternalProgramList::Save(Profile& profile) const
{
    // The old count has to be read before the new one is written below, as it tells how far the
    // earlier entries reach.
    const int storedCount = profile.GetInt(ExternalProgramKeys::kAnzahl);
    for (QStringView prefix : kEntryPrefixes) {
        for (int n : profile.NumberedKeys(ExternalProgramKeys::kSection, prefix, ExternalProgramKeys::kDigits,
                                          storedCount))
            profile.Delete(ExternalProgramKeys::kSection, Key(prefix, n));
    }
    profile.WriteInt(ExternalProgramKeys::kAnzahl, int(m_Programme.size()));
    // The entries are numbered by position from 0, without gaps, which is what Load relies on.
    // Empty texts are written as well.
    for (qsizetype n = 0; n < m_Programme.size(); ++n) {
        const ExternalProgram& programm = m_Programme.at(n);
        profile.WriteString(ExternalProgramKeys::kSection, Key(ExternalProgramKeys::kDateiname, n),
                            programm.m_Dateiname);
        profile.WriteString(ExternalProgramKeys::kSection, Key(ExternalProgramKeys::kMenutext, n),
                            programm.m_Menutext);
        profile.WriteString(ExternalProgramKeys::kSection, Key(ExternalProgramKeys::kParameter, n),
                            programm.m_Parameter);
        profile.WriteString(ExternalProgramKeys::kSection, Key(ExternalProgramKeys::kTooltip, n),
                            programm.m_Tooltip);
        profile.WriteString(ExternalProgramKeys::kSection, Key(ExternalProgramKeys::kArbeitsverzeichnis, n),
                            programm.m_Arbeitsverzeichnis);
    }
}
