#pragma once

#include "gui/frame/CommandContext.h"
#include "gui/tools/AboutDialog.h"

#include <functional>
#include <QObject>
#include <QUrl>

class ExternalProgramList;
class UpdateLink;
class VlcLibrary;

// The commands of the tools: the external programs with their menu and management dialog, the
// software update, the player's download page, the options and the about box.
class ToolCommands : public QObject
{
    Q_OBJECT

public:
    // `programme` are the external programs of the menu; `player` is null without the player library.
    ToolCommands(const CommandContext& context, ExternalProgramList& programme, const VlcLibrary* player);
    ~ToolCommands() override;

    // Rebuilds the commands and menu entries of the external programs from their list.
    void BuildProgramMenu();
    UpdateLink& GetUpdateLink() const { return *m_UpdateLink; }

    // The player library's folder and version for the about box: the loaded library's.
    std::function<PlayerLibraryInfo()> m_PlayerLibrary;
    // Opens an address in the user's browser.
    std::function<void(const QUrl&)> m_OpenUrl;

private:
    void ManagePrograms();
    void RunProgram(int commandNumber);
    void StartUpdate();
    void OpenPlayerDownload();
    void ShowAbout();
    // The dialog "Optionen"; an open map window draws its map anew with what it sets.
    void EditOptions();
    void FocusList();

    const CommandContext m_Ctx;
    ExternalProgramList& m_Programme;
    UpdateLink* m_UpdateLink = nullptr;
};
