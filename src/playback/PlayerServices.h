#pragma once

#include <QString>

#include <functional>

class CDriveProvider;
class CListData;
class CMediaReader;
class CPaneBroadcaster;
class CProfile;
class CStringTable;
class CVlcLibrary;

// What the player windows are given by the main frame.
struct CPlayerServices
{
    CVlcLibrary& m_Library;
    const CStringTable& m_Strings;
    CProfile& m_Profile;
    // The list's announcements: the next marked row for "play all", a DVD title's properties.
    CPaneBroadcaster* m_Broadcaster = nullptr;
    // Resolves the entries' folders.
    CDriveProvider* m_Drives = nullptr;
    // Reads the media properties of an entry that has none yet; null without the library.
    CMediaReader* m_MediaReader = nullptr;
    // How many list rows are marked.
    std::function<qsizetype()> m_MarkedCount;
    // Shows the playing file in the status bar.
    std::function<void(const QString&)> m_ShowPath;
};
