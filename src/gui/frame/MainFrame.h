#pragma once

#include "core/catalogue/FileTypeTable.h"
#include "core/catalogue/PaneMessage.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/ProgramOptions.h"
#include "core/tools/ExternalProgramList.h"
#include "gui/frame/FrameWindow.h"

#include <memory>
#include <QMainWindow>
#include <QMap>

class CatalogueEntry;
class CommandTable;
class DockPane;
class DocumentCommands;
class ExportCommands;
class FileTypeCommands;
class MessageBoxUserMessages;
class PaneMessageRelay;
class PlayerChoice;
class CatalogueView;
class MediaReader;
class Profile;
class RibbonBar;
class StatusIndicators;
class StringTable;
class ToolCommands;
class UndoCommands;
class ViewCommands;
class VlcLibrary;
class WindowCommands;

// What the main window is given by the application: the settings, the strings, the media reader
// (null without the media-information library), the reader of the mounted drives and the player
// library (null or not loaded without libvlc).
struct FrameServices
{
    Profile& m_Profile;
    const StringTable& m_Strings;
    MediaReader* m_MediaReader = nullptr;
    ProjectDocument::DriveReader m_ReadDrives;
    VlcLibrary* m_Player = nullptr;
};

// The program's main window: ribbon, catalogue list, five docking panes and the status bar. It
// reads the options when it is made and writes them when it closes, and it delivers the list's
// announcements to the panes in their fixed order. It is put together by a sequence of small setup
// steps; the commands live in command classes, each given what it uses.
class MainFrame : public QMainWindow, public PaneBroadcaster, public FrameWindow
{
    Q_OBJECT

public:
    explicit MainFrame(const FrameServices& services, QWidget* parent = nullptr);
    ~MainFrame() override;

    void BroadcastToPanes(PaneMessage message, PaneMessageArgs& args) override;

    int Look() const override { return m_Options.m_ApplicationLook; }
    void ApplyLook(int look) override;
    DockPane* Pane(int id) const override { return m_Panes.value(id); }
    void SaveLayout(QStringView section) override;
    bool LoadLayout(QStringView section) override;
    void SetThumbnailCell(QSize size) override;

    // Opens a project given on the command line; a file that cannot be read is reported and an
    // empty project is shown.
    void OpenStartProject(const QString& path);
    // Writes the options, the file types, the programs and the layout (also done when closing).
    void WriteSettings();
    // Shows the window where it was last time, or, the first time, centred on the screen and
    // maximised when the screen is smaller than the window.
    void ShowFitted();

    // What the window is made of, for the tests and benchmarks that drive it.
    ProjectDocument& Document() { return m_Doc; }
    CatalogueView& View() { return *m_View; }
    CommandTable& Commands() { return *m_Commands; }
    RibbonBar& Ribbon() { return *m_Ribbon; }
    StatusIndicators& Status() { return *m_Status; }
    DocumentCommands& GetDocumentCommands() { return *m_DocumentCommands; }
    ViewCommands& GetViewCommands() { return *m_ViewCommands; }
    ToolCommands& GetToolCommands() { return *m_ToolCommands; }
    UndoCommands& GetUndoCommands() { return *m_UndoCommands; }
    ProgramOptions& Options() { return m_Options; }
    MessageBoxUserMessages& Messages() { return *m_Messages; }
    ExternalProgramList& Programme() { return m_Programme; }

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
    DockPane* CreateTextPane(const QString& caption);
    DockPane* CreateVlcPlayerPane(const QString& caption);
    DockPane* CreatePropertiesPane(const QString& caption);
    DockPane* CreateThumbnailPane(const QString& caption);
    void DockPanes();
    // The side columns' sizes of the first layout, for the window's size now.
    void SizeDefaultDocks();
    void CreateCommands();
    void BindCommandKeys();
    void RestoreLayout();

    void UpdateStatus();
    void ForgetPathOfHiddenEntry();
    void UpdateTitle();

    Profile& m_Profile;
    const StringTable& m_Strings;
    MediaReader* m_MediaReader;
    VlcLibrary* m_Player;
    ProjectDocument m_Doc;
    std::unique_ptr<MessageBoxUserMessages> m_Messages;
    CommandTable* m_Commands = nullptr;
    PaneMessageRelay* m_Relay = nullptr;
    ProgramOptions m_Options;
    FileTypeTable m_FileTypes;
    ExternalProgramList m_Programme;
    RibbonBar* m_Ribbon = nullptr;
    StatusIndicators* m_Status = nullptr;
    CatalogueView* m_View = nullptr;
    QMap<int, DockPane*> m_Panes;
    PlayerChoice* m_PlayerChoice = nullptr;
    bool m_PlacementRestored = false;
    bool m_DefaultLayout = true;
    // The entry whose path the status bar shows, and the list's rows when that was checked.
    const CatalogueEntry* m_PathEntry = nullptr;
    quint64 m_PathGeneration = 0;
    std::unique_ptr<DocumentCommands> m_DocumentCommands;
    std::unique_ptr<ViewCommands> m_ViewCommands;
    std::unique_ptr<FileTypeCommands> m_FileTypeCommands;
    std::unique_ptr<WindowCommands> m_WindowCommands;
    std::unique_ptr<ToolCommands> m_ToolCommands;
    std::unique_ptr<ExportCommands> m_ExportCommands;
    std::unique_ptr<UndoCommands> m_UndoCommands;
    QSize m_ThumbnailCell{80, 45};
};
