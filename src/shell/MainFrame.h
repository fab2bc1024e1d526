#pragma once

#include "catalogue/FileTypenDataArray.h"
#include "catalogue/LumikatDoc.h"
#include "catalogue/PaneMessage.h"
#include "platform/ProgramOptions.h"
#include "shell/RecentFiles.h"
#include "tools/ProgrammArray.h"

#include <functional>
#include <memory>
#include <QMainWindow>
#include <QMap>
#include <QTimer>

class CCommandTable;
class CDockPane;
class CDocumentCommands;
class CExportCommands;
class CFileTypeCommands;
class CGuiMessages;
class CLumikatView;
class CMediaReader;
class CProfile;
class CRibbonBar;
class CStatusIndicators;
class CStringTable;
class CToolCommands;
class CViewCommands;
class CVlcLibrary;
class CWindowCommands;

// What the main window is given by the application: the settings, the strings, the media reader
// (null without the media-information library), the reader of the mounted drives and the player
// library (null or not loaded without libvlc).
struct CFrameServices
{
    CProfile& m_Profile;
    const CStringTable& m_Strings;
    CMediaReader* m_MediaReader = nullptr;
    CLumikatDoc::DriveReader m_ReadDrives;
    CVlcLibrary* m_Player = nullptr;
};

// The program's main window: ribbon, catalogue list, five docking panes and the status bar. It
// reads the options when it is made and writes them when it closes, and it delivers the list's
// announcements to the panes in their fixed order. The commands live with the areas that own them.
class CMainFrame : public QMainWindow, public CPaneBroadcaster
{
    Q_OBJECT

public:
    explicit CMainFrame(const CFrameServices& services, QWidget* parent = nullptr);
    ~CMainFrame() override;

    void BroadcastToPanes(PaneMessage message, PaneMessageArgs& args) override;

    CLumikatDoc& Document() { return m_Doc; }
    CLumikatView& View() { return *m_View; }
    CCommandTable& Commands() { return *m_Commands; }
    CRibbonBar& Ribbon() { return *m_Ribbon; }
    CStatusIndicators& Status() { return *m_Status; }
    CDocumentCommands& DocumentCommands() { return *m_DocumentCommands; }
    CViewCommands& ViewCommands() { return *m_ViewCommands; }
    CToolCommands& ToolCommands() { return *m_ToolCommands; }
    CProgramOptions& Options() { return m_Options; }
    CFileTypenDataArray& FileTypes() { return m_FileTypes; }
    CGuiMessages& Messages() { return *m_Messages; }
    // The pane with this number; null when it does not exist (352 without the player library).
    CDockPane* Pane(int id) const { return m_Panes.value(id); }
    int Look() const { return m_Options.m_ApplicationLook; }
    // Installs a look (210 to 218; another number gives the default) and remembers it.
    void ApplyLook(int look);
    CProgrammArray& Programme() { return m_Programme; }
    CMediaReader* MediaReader() const { return m_MediaReader; }
    // The player library; null when the program was made without one.
    CVlcLibrary* Player() const { return m_Player; }
    const CStringTable& Strings() const { return m_Strings; }
    CProfile& Profile() { return m_Profile; }
    // The cell size of the thumbnail grid.
    QSize ThumbnailCell() const { return m_ThumbnailCell; }
    // Sets the cell size and lays the thumbnail pane out again.
    void SetThumbnailCell(QSize size);

    // Opens a project given on the command line; a file that cannot be read is reported and an
    // empty project is shown.
    void OpenStartProject(const QString& path);
    // Writes the options, the file types, the programs and the layout (also done when closing).
    void WriteSettings();
    // Message 382: the player library is missing.
    void ShowPlayerMissing();
    // The thumbnail cells' size for a slider position (0 to 4).
    static QSize ThumbnailCellSize(int position);
    // Saves or loads the window's layout (docking and placement) in a settings section.
    void SaveLayout(QStringView section);
    bool LoadLayout(QStringView section);

Q_SIGNALS:
    // Each announcement, after the panes and the list had it: windows that are no panes (the map
    // window) follow the list through it.
    void PaneMessageBroadcast(PaneMessage message, PaneMessageArgs& args);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The creation steps, in their order.
    void ReadOptions();
    void CreateRibbon();
    void ClearStateIfAsked();
    void CreateStatusBar();
    void CreateView();
    void CreatePanes();
    CDockPane* CreateTextPane(const QString& caption);
    CDockPane* CreateVlcPlayerPane(const QString& caption);
    CDockPane* CreatePropertiesPane(const QString& caption);
    CDockPane* CreateThumbnailPane(const QString& caption);
    void DockPanes();
    void RestoreLayout();

    void UpdateStatus();
    void UpdateTitle();

    CProfile& m_Profile;
    const CStringTable& m_Strings;
    CMediaReader* m_MediaReader;
    CVlcLibrary* m_Player;
    CLumikatDoc m_Doc;
    std::unique_ptr<CGuiMessages> m_Messages;
    CCommandTable* m_Commands = nullptr;
    CProgramOptions m_Options;
    CFileTypenDataArray m_FileTypes;
    CProgrammArray m_Programme;
    CRibbonBar* m_Ribbon = nullptr;
    CStatusIndicators* m_Status = nullptr;
    CLumikatView* m_View = nullptr;
    QMap<int, CDockPane*> m_Panes;
    std::unique_ptr<CDocumentCommands> m_DocumentCommands;
    std::unique_ptr<CViewCommands> m_ViewCommands;
    std::unique_ptr<CFileTypeCommands> m_FileTypeCommands;
    std::unique_ptr<CWindowCommands> m_WindowCommands;
    std::unique_ptr<CToolCommands> m_ToolCommands;
    std::unique_ptr<CExportCommands> m_ExportCommands;
    QSize m_ThumbnailCell{80, 45};
};
