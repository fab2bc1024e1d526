#pragma once

#include "media/MediaInfoLibrary.h"
#include "media/MediaInfoReader.h"
#include "platform/Profile.h"
#include "platform/Volumes.h"
#include "playback/VlcLibrary.h"
#include "shell/StringTable.h"

#include <memory>
#include <QStringList>
#include <QTranslator>

class CMainFrame;

// The desktop program: builds the services once (settings, strings, the media-information library,
// the volumes), hands them to the main window and opens the project named on the command line.
class CLumikatApp
{
public:
    CLumikatApp();
    ~CLumikatApp();
    CLumikatApp(const CLumikatApp&) = delete;
    CLumikatApp& operator=(const CLumikatApp&) = delete;

    // Shows the main window; `arguments` are the program's (the first is its own name).
    void Start(const QStringList& arguments);
    CMainFrame& Frame() { return *m_Frame; }

private:
    void LoadTranslations();

    // In the order of start-up: the program's data folder, the media-information library, the
    // settings, the player library; released in the reverse order after the window is gone.
    QString m_DataFolder;
    CMediaInfoLibrary m_MediaLibrary;
    CMediaInfoReader m_MediaReader{m_MediaLibrary};
    CProfile m_Profile;
    CStringTable m_Strings;
    CVolumes m_Volumes;
    CVlcLibrary m_Player{m_Profile};
    QTranslator m_QtTranslator;
    std::unique_ptr<CMainFrame> m_Frame;
};
