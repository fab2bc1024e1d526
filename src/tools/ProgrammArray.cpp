/*
 * Holds the external programs in menu order, up to a fixed number, and moves them to and from the
 * profile. Add() gives each program the command number of its position, also when Load() reads
 * them, and FindByCommand() leads from that number back to the program. The numbers are not saved,
 * as they follow from the order.
 */
#include "tools/ProgrammArray.h"

#include "platform/Profile.h"
#include "tools/ProgrammKeys.h"

#include <array>

namespace {

// Save() clears old keys by this list, so a field added to the profile needs its prefix here too.
const std::array<QStringView, 5> kEntryPrefixes{ProgrammKeys::kDateiname, ProgrammKeys::kMenutext,
                                                ProgrammKeys::kParameter, ProgrammKeys::kTooltip,
                                                ProgrammKeys::kArbeitsverzeichnis};

QString Key(QStringView prefix, qsizetype n)
{
    return CProfile::NumberedKey(prefix, int(n), ProgrammKeys::kDigits);
}

QString Read(const CProfile& profile, QStringView prefix, int n)
{
    return profile.GetString(ProgrammKeys::kSection, Key(prefix, n), QString());
}

} // namespace

bool CProgrammArray::Add(CProgramm programm)
{
    // A full list stays unchanged, and the caller learns it from the result.
    if (m_Programme.size() >= kMaxSize)
        return false;
    // A number kept from an earlier position could clash with the number of the new position of
    // another program, and one menu entry would then start the wrong program.
    programm.m_CommandNumber = kFirstCommand + int(m_Programme.size());
    programm.FillEmptyTexts();
    m_Programme.append(std::move(programm));
    return true;
}

// The pointer leads into the list itself and must not be kept across a change of the list.
const CProgramm* CProgrammArray::FindByCommand(int commandNumber) const
{
    for (const CProgramm& programm : m_Programme) {
        if (programm.m_CommandNumber == commandNumber)
            return &programm;
    }
    return nullptr;
}

void CProgrammArray::Load(const CProfile& profile)
{
    RemoveAll();
    const int count = profile.GetInt(ProgrammKeys::kAnzahl);
    for (int n = 0; n < count && m_Programme.size() < kMaxSize; ++n) {
        CProgramm programm;
        programm.m_Dateiname = Read(profile, ProgrammKeys::kDateiname, n);
        programm.m_Menutext = Read(profile, ProgrammKeys::kMenutext, n);
        // The first entry without file name or menu text ends the loading, even if more follow:
        // with a count of 5 and a gap at entry 2, entries 0 and 1 are loaded.
        if (programm.m_Dateiname.isEmpty() || programm.m_Menutext.isEmpty())
            break;
        programm.m_Parameter = Read(profile, ProgrammKeys::kParameter, n);
        programm.m_Tooltip = Read(profile, ProgrammKeys::kTooltip, n);
        programm.m_Arbeitsverzeichnis = Read(profile, ProgrammKeys::kArbeitsverzeichnis, n);
        Add(std::move(programm));
    }
}

void CProgrammArray::Save(CProfile& profile) const
{
    // The old count must be read before the new one overwrites it. Old entries are deleted first,
    // so that going from five programs to three does not leave the keys of entries 3 and 4 behind.
    const int storedCount = profile.GetInt(ProgrammKeys::kAnzahl);
    for (QStringView prefix : kEntryPrefixes) {
        for (int n : profile.NumberedKeys(ProgrammKeys::kSection, prefix, ProgrammKeys::kDigits, storedCount))
            profile.Delete(ProgrammKeys::kSection, Key(prefix, n));
    }
    profile.WriteInt(ProgrammKeys::kAnzahl, int(m_Programme.size()));
    for (qsizetype n = 0; n < m_Programme.size(); ++n) {
        const CProgramm& programm = m_Programme.at(n);
        profile.WriteString(ProgrammKeys::kSection, Key(ProgrammKeys::kDateiname, n), programm.m_Dateiname);
        profile.WriteString(ProgrammKeys::kSection, Key(ProgrammKeys::kMenutext, n), programm.m_Menutext);
        profile.WriteString(ProgrammKeys::kSection, Key(ProgrammKeys::kParameter, n), programm.m_Parameter);
        profile.WriteString(ProgrammKeys::kSection, Key(ProgrammKeys::kTooltip, n), programm.m_Tooltip);
        profile.WriteString(ProgrammKeys::kSection, Key(ProgrammKeys::kArbeitsverzeichnis, n),
                            programm.m_Arbeitsverzeichnis);
    }
}
