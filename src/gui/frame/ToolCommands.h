#pragma once

#include "gui/tools/AboutDialog.h"

#include <functional>
#include <QObject>
#include <QUrl>

class CommandTable;
class MainFrame;
class UpdateLink;

// The commands of the tools: the external programs with their menu and management dialog, the
// software update, the player's download page and the about box.
class ToolCommands : public QObject
{
    Q_OBJECT

public:
    explicit ToolCommands(MainFrame& frame);
    ~ToolCommands() override;

    // Rebuilds the commands and menu entries of the external programs from the frame's list.
    void BuildProgramMenu();
    UpdateLink& GetUpdateLink() const { return *m_UpdateLink; }

    // The player library's folder and version for the about box: the frame's loaded library.
    std::function<PlayerLibraryInfo()> m_PlayerLibrary;
    // Opens an address in the user's browser.
    std::function<void(const QUrl&)> m_OpenUrl;

private:
    void ManagePrograms();
    void RunProgram(int commandNumber);
    void StartUpdate();
    void OpenPlayerDownload();
    void ShowAbout();
    void FocusList();

    MainFrame& m_Frame;
    CommandTable& m_Commands;
    UpdateLink* m_UpdateLink = nullptr;
};
