#pragma once

#include "core/media/MediaInfoLibrary.h"
#include "core/media/MediaInfoReader.h"
#include "core/platform/Profile.h"
#include "core/platform/Volumes.h"
#include "core/player/VlcLibrary.h"
#include "gui/kit/StringTable.h"

#include <memory>
#include <QStringList>
#include <QTranslator>

class MainFrame;

// The desktop program: builds the services once (settings, strings, the media-information library,
// the volumes), hands them to the main window and opens the project named on the command line.
class LumikatApp
{
public:
    LumikatApp();
    ~LumikatApp();
    LumikatApp(const LumikatApp&) = delete;
    LumikatApp& operator=(const LumikatApp&) = delete;

    // Shows the main window; `arguments` are the program's (the first is its own name).
    void Start(const QStringList& arguments);
    MainFrame& Frame() { return *m_Frame; }

private:
    void LoadTranslations();

    // In the order of start-up: the program's data folder, the media-information library, the
    // settings, the player library; released in the reverse order after the window is gone.
    QString m_DataFolder;
    MediaInfoLibrary m_MediaLibrary;
    MediaInfoReader m_MediaReader{m_MediaLibrary};
    Profile m_Profile;
    StringTable m_Strings;
    Volumes m_Volumes;
    VlcLibrary m_Player{m_Profile};
    QTranslator m_QtTranslator;
    std::unique_ptr<MainFrame> m_Frame;
};
