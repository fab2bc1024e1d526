#pragma once

class CatalogueView;
class CommandTable;
class MessageBoxUserMessages;
class Profile;
class ProgramOptions;
class ProjectDocument;
class QMainWindow;
class RibbonBar;
class StringTable;

// What the command classes of the main window work with: the window their dialogs belong to, the
// project, the command table, the list, the ribbon, the messages, the strings and the settings.
// The main window fills it once; a command class needing more gets it through its constructor.
struct CommandContext
{
    QMainWindow& m_Window;
    ProjectDocument& m_Doc;
    CommandTable& m_Commands;
    CatalogueView& m_View;
    RibbonBar& m_Ribbon;
    MessageBoxUserMessages& m_Messages;
    const StringTable& m_Strings;
    Profile& m_Profile;
    ProgramOptions& m_Options;
};
