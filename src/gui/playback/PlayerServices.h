#pragma once

#include <QString>

#include <functional>

class DriveProvider;
class CatalogueEntry;
class MediaReader;
class PlayerChoice;
class PaneBroadcaster;
class Profile;
class StringTable;
class VlcLibrary;

// What the player windows are given by the main frame.
struct PlayerServices
{
    VlcLibrary& m_Library;
    const StringTable& m_Strings;
    Profile& m_Profile;
    // The list's announcements: the next marked row for "play all", a DVD title's properties.
    PaneBroadcaster* m_Broadcaster = nullptr;
    // Resolves the entries' folders.
    DriveProvider* m_Drives = nullptr;
    // Reads the media properties of an entry that has none yet; null without the library.
    MediaReader* m_MediaReader = nullptr;
    // How many list rows are marked.
    std::function<qsizetype()> m_MarkedCount;
    // Shows the playing file in the status bar.
    std::function<void(const QString&)> m_ShowPath;
    // Which of the two player panes plays; null: this one always plays.
    PlayerChoice* m_Choice = nullptr;
};
