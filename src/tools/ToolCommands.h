#pragma once

#include "tools/AboutDlg.h"

#include <functional>
#include <QObject>
#include <QUrl>

class CCommandTable;
class CMainFrame;
class CUpdateLink;

// The commands of the tools: the external programs with their menu and management dialog, the
// software update, the player's download page and the about box.
class CToolCommands : public QObject
{
    Q_OBJECT

public:
    explicit CToolCommands(CMainFrame& frame);
    ~CToolCommands() override;

    // Rebuilds the commands and menu entries of the external programs from the frame's list.
    void BuildProgramMenu();
    CUpdateLink& UpdateLink() const { return *m_UpdateLink; }

    // The player library's folder and version for the about box: the frame's loaded library.
    std::function<CPlayerLibraryInfo()> m_PlayerLibrary;
    // Opens an address in the user's browser.
    std::function<void(const QUrl&)> m_OpenUrl;

private:
    void ManagePrograms();
    void RunProgram(int commandNumber);
    void StartUpdate();
    void OpenPlayerDownload();
    void ShowAbout();
    void FocusList();

    CMainFrame& m_Frame;
    CCommandTable& m_Commands;
    CUpdateLink* m_UpdateLink = nullptr;
};
