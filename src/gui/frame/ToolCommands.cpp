/*
 * Connects the tool commands of the main window to dialogs, external programs and the browser. The
 * constructor binds each fixed command to a private method and then builds the menu of external
 * programs, whose commands exist only as long as the program list names them. Settings flow
 * through the profile: the two dialogs that change something write there and flush at once, and a
 * failed flush is reported to the user. Commands that are done with the list's user hand the
 * keyboard focus back to the catalogue list.
 */
#include "gui/frame/ToolCommands.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/geo/MapService.h"
#include "core/platform/Profile.h"
#include "core/player/VlcLibrary.h"
#include "core/tools/ExternalProgramLaunch.h"
#include "core/tools/ExternalProgramList.h"
#include "core/tools/ToolKeys.h"
#include "gui/frame/WindowCommands.h"
#include "gui/geo/MapDialog.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/kit/StringTable.h"
#include "gui/list/CatalogueView.h"
#include "gui/tools/OptionsDialog.h"
#include "gui/tools/ProgramsDialog.h"
#include "gui/tools/UpdateLink.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMainWindow>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// The program's own icon: the desktop theme's icon of that name, else the one of its file type.
QIcon ProgramIcon(const QString& path)
{
    // The theme is asked for the file name up to its last dot, so "/opt/edit.bin" looks for an
    // icon "edit" and "/opt/view.2.sh" for "view.2". An empty path or a file that does not exist
    // gives a null icon, and the menu entry then has none.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QIcon();
    const QIcon themed = QIcon::fromTheme(info.completeBaseName());
    return themed.isNull() ? QFileIconProvider().icon(info) : themed;
}

} // namespace

ToolCommands::ToolCommands(const CommandContext& context, ExternalProgramList& programme,
                           const VlcLibrary* player)
    : QObject(&context.m_Window), m_OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }),
      m_Ctx(context), m_Programme(programme), m_UpdateLink(new UpdateLink(this))
{
    m_Ctx.m_Commands.Bind(kProgramManagement, [this] { ManagePrograms(); });
    // The second function is the enable rule: the update and the player download below depend on
    // being online, the other commands here have no such rule.
    m_Ctx.m_Commands.Bind(
        kSoftwareUpdate, [this] { StartUpdate(); }, [] { return WindowCommands::IsOnline(); });
    m_Ctx.m_Commands.Bind(
        kPlayerDownloadLink, [this] { OpenPlayerDownload(); }, [] { return WindowCommands::IsOnline(); });
    m_Ctx.m_Commands.Bind(kAbout, [this] { ShowAbout(); });
    m_Ctx.m_Commands.Bind(kOptions, [this] { EditOptions(); });
    // The pointer is captured and asked at each call, not now, so a library loaded after this
    // constructor is still reported. Without a loaded library the result is a default
    // PlayerLibraryInfo. The member is public and can be replaced by the owner.
    m_PlayerLibrary = [player] {
        if (!player || !player->IsLoaded())
            return PlayerLibraryInfo{};
        const QString folder = player->LoadedFolder();
        return PlayerLibraryInfo{folder, VlcLibrary::FileVersion(folder, u"libvlc"_s),
                                 VlcLibrary::FileVersion(folder, u"libvlccore"_s),
                                 player->VersionAndCompiler()};
    };
    // Goes through the window's ordinary close, so its close event still runs and the settings are
    // written before an update goes on.
    connect(m_UpdateLink, &UpdateLink::CloseRequested, &m_Ctx.m_Window, &QWidget::close);
    BuildProgramMenu();
}

ToolCommands::~ToolCommands() = default;

void ToolCommands::BuildProgramMenu()
{
    // The whole number range is cleared, not just the numbers in the list: a program deleted in
    // the dialog is no longer in m_Programme, and its command would otherwise stay behind.
    for (int id = kProgramFirst; id <= kProgramLast; ++id)
        m_Ctx.m_Commands.Remove(id);
    QList<int> ids;
    for (const ExternalProgram& programm : m_Programme) {
        const int id = programm.m_CommandNumber;
        // An '&' of the menu text is shown as it stands, not taken for a key tip.
        QString label = programm.m_Menutext;
        // For example "Cut & Join" becomes "Cut && Join", which the menu draws with a single '&'.
        label.replace(u'&', u"&&"_s);
        QAction* action = m_Ctx.m_Commands.Add(id, label, programm.m_Tooltip, programm.m_Tooltip);
        action->setIcon(ProgramIcon(programm.m_Dateiname));
        // Only the number is captured, never the address of the list element. ManagePrograms
        // assigns a new list, which would leave such a pointer dangling; RunProgram looks the
        // program up again instead.
        m_Ctx.m_Commands.Bind(id, [this, id] { RunProgram(id); });
        ids.append(id);
    }
    m_Ctx.m_Ribbon.SetProgramItems(ids);
}

void ToolCommands::ManagePrograms()
{
    ProgramsDialog dialog(m_Programme, m_Ctx.m_Strings, &m_Ctx.m_Window);
    if (dialog.exec() == QDialog::Accepted) {
        // The edited list is taken over only on acceptance. The menu is rebuilt before saving, so
        // the new programs are usable in this session even when the settings cannot be written.
        m_Programme = dialog.Programme();
        BuildProgramMenu();
        m_Programme.Save(m_Ctx.m_Profile);
        if (!m_Ctx.m_Profile.Flush())
            m_Ctx.m_Messages.ShowMessage(m_Ctx.m_Profile.ErrorText());
    }
    FocusList();
}

void ToolCommands::RunProgram(int commandNumber)
{
    // A number without a program is ignored silently, and the focus stays where it is. In the
    // three outcomes below it returns to the list, after the message if there is one.
    const ExternalProgram* programm = m_Programme.FindByCommand(commandNumber);
    if (!programm)
        return;
    switch (ExternalProgramLaunch::For(*programm, QDir::currentPath()).Start()) {
    case ExternalProgramLaunch::Result::Started:
        break;
    case ExternalProgramLaunch::Result::Missing:
        MessageBoxes::Inform(&m_Ctx.m_Window,
                             u"Das Programm \"%1\" wurde nicht gefunden."_s.arg(programm->m_Dateiname));
        break;
    case ExternalProgramLaunch::Result::Failed:
        MessageBoxes::Inform(&m_Ctx.m_Window, u"Das Programm \"%1\" konnte nicht gestartet werden."_s.arg(
                                                  programm->m_Dateiname));
        break;
    }
    FocusList();
}

void ToolCommands::StartUpdate()
{
    UpdateStartRecord record;
    // The record describes how to start this program again. The first argument is the program
    // itself and is dropped by mid(1), because the executable is passed separately: {"app",
    // "a.prj"} leaves {"a.prj"}.
    record.m_Executable = QCoreApplication::applicationFilePath();
    record.m_CommandLine =
        UpdateStartRecord::RestartCommandLine(record.m_Executable, QCoreApplication::arguments().mid(1));
    record.m_Version = UpdateStartRecord::FileVersion(QCoreApplication::applicationVersion());
    const QString program = m_Ctx.m_Profile.GetString(ToolKeys::kUpdateProgramm);
    switch (m_UpdateLink->Start(program, record)) {
    case UpdateLink::StartResult::Started:
        break;
    case UpdateLink::StartResult::NoServer:
        MessageBoxes::Inform(&m_Ctx.m_Window, u"Erst muss CreateMyWindow aufgerufen werden"_s);
        break;
    case UpdateLink::StartResult::NoProgram:
    case UpdateLink::StartResult::CopyFailed:
    case UpdateLink::StartResult::StartFailed:
        MessageBoxes::Inform(&m_Ctx.m_Window, u"Software - Update nicht möglich"_s);
        break;
    }
}

void ToolCommands::OpenPlayerDownload()
{
    const QUrl page(m_Ctx.m_Profile.GetString(ToolKeys::kPlayerDownload));
    // An empty or malformed address in the settings opens nothing and shows no message.
    if (page.isValid() && !page.isEmpty())
        m_OpenUrl(page);
}

void ToolCommands::ShowAbout()
{
    AboutDialog::Content content;
    content.m_ProgramPath = QCoreApplication::applicationFilePath();
    content.m_ProjectPath = m_Ctx.m_Doc.GetPathName();
    content.m_Player = m_PlayerLibrary();
    content.m_DownloadPage = QUrl(m_Ctx.m_Profile.GetString(ToolKeys::kSoftwareDownload));
    AboutDialog dialog(content, &m_Ctx.m_Window);
    // The dialog gets the same opener as the download command, so replacing m_OpenUrl redirects
    // both.
    dialog.m_OpenUrl = m_OpenUrl;
    dialog.exec();
}

void ToolCommands::EditOptions()
{
    OptionsDialog dialog(MapService::Read(m_Ctx.m_Profile), &m_Ctx.m_Window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The choice is stored before the maps are told of the change. Cancelling returns above and
    // touches neither the settings nor an open map.
    dialog.Service().Write(m_Ctx.m_Profile);
    if (!m_Ctx.m_Profile.Flush())
        m_Ctx.m_Messages.ShowMessage(m_Ctx.m_Profile.ErrorText());
    // The search covers the window's children at all depths; map windows that exist but are hidden
    // are passed over.
    for (MapDialog* map : m_Ctx.m_Window.findChildren<MapDialog*>()) {
        if (map->isVisible())
            map->ServiceChanged();
    }
}

void ToolCommands::FocusList()
{
    m_Ctx.m_View.setFocus(Qt::OtherFocusReason);
}
