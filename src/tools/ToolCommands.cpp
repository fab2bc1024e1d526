/*
 * Binds the tool commands to the main window's command table and carries them out. The fixed
 * commands are bound once in the constructor, whereas the external programs get theirs from
 * BuildProgramMenu(), which has to run again after each change of the frame's program list. A
 * program's menu entry carries just its command number, and RunProgram() looks the program up when
 * the entry is chosen. Browser and player library are reached through replaceable function
 * members.
 */
#include "tools/ToolCommands.h"

#include "platform/Profile.h"
#include "playback/VlcLibrary.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/GuiMessages.h"
#include "shell/LumikatView.h"
#include "shell/MainFrame.h"
#include "shell/MessageBoxes.h"
#include "shell/RibbonBar.h"
#include "shell/StringTable.h"
#include "shell/WindowCommands.h"
#include "tools/DlgProgramme.h"
#include "tools/ProgrammLaunch.h"
#include "tools/ToolKeys.h"
#include "tools/UpdateLink.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// The program's own icon: the desktop theme's icon of that name, else the one of its file type.
QIcon ProgramIcon(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QIcon();
    // The theme is asked for the file name without its last suffix: "/opt/tool.v2.sh" looks for an
    // icon "tool.v2".
    const QIcon themed = QIcon::fromTheme(info.completeBaseName());
    return themed.isNull() ? QFileIconProvider().icon(info) : themed;
}

} // namespace

// The update link is a child of this object, and this object a child of the frame, so Qt deletes
// both.
CToolCommands::CToolCommands(CMainFrame& frame)
    : QObject(&frame), m_OpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }), m_Frame(frame),
      m_Commands(frame.Commands()), m_UpdateLink(new CUpdateLink(this))
{
    m_Commands.Bind(kProgramManagement, [this] { ManagePrograms(); });
    m_Commands.Bind(
        kSoftwareUpdate, [this] { StartUpdate(); }, [] { return CWindowCommands::IsOnline(); });
    m_Commands.Bind(
        kPlayerDownloadLink, [this] { OpenPlayerDownload(); }, [] { return CWindowCommands::IsOnline(); });
    m_Commands.Bind(kAbout, [this] { ShowAbout(); });
    // The player is looked up at each call, so a library loaded after this constructor still
    // shows. Without a loaded player the info stays empty.
    m_PlayerLibrary = [&frame] {
        const CVlcLibrary* player = frame.Player();
        return player && player->IsLoaded() ? CPlayerLibraryInfo{player->LoadedFolder(), player->Version()}
                                            : CPlayerLibraryInfo{};
    };
    connect(m_UpdateLink, &CUpdateLink::CloseRequested, &m_Frame, &QWidget::close);
    BuildProgramMenu();
}

CToolCommands::~CToolCommands() = default;

void CToolCommands::BuildProgramMenu()
{
    // The whole number range is cleared, not just the numbers in the list: if the list shrank from
    // three programs to two, the third command would otherwise remain.
    for (int id = kProgramFirst; id <= kProgramLast; ++id)
        m_Commands.Remove(id);
    QList<int> ids;
    for (const CProgramm& programm : m_Frame.Programme()) {
        const int id = programm.m_CommandNumber;
        // An '&' of the menu text is shown as it stands, not taken for a key tip.
        QString label = programm.m_Menutext;
        // Qt shows a doubled '&' as a single one, so "Bild & Ton" is passed on as "Bild && Ton".
        label.replace(u'&', u"&&"_s);
        QAction* action = m_Commands.Add(id, label, programm.m_Tooltip, programm.m_Tooltip);
        action->setIcon(ProgramIcon(programm.m_Dateiname));
        // The number is captured rather than the program, because ManagePrograms() replaces the
        // list's contents.
        m_Commands.Bind(id, [this, id] { RunProgram(id); });
        ids.append(id);
    }
    m_Frame.Ribbon().SetProgramItems(ids);
}

void CToolCommands::ManagePrograms()
{
    CDlgProgramme dialog(m_Frame.Programme(), m_Frame.Strings(), &m_Frame);
    if (dialog.exec() == QDialog::Accepted) {
        // The list is replaced before the menu is rebuilt from it. A failed write to the profile
        // is reported, but the new programs stay in use for this session.
        m_Frame.Programme() = dialog.Programme();
        BuildProgramMenu();
        m_Frame.Programme().Save(m_Frame.Profile());
        if (!m_Frame.Profile().Flush())
            m_Frame.Messages().ShowMessage(m_Frame.Profile().ErrorText());
    }
    FocusList();
}

void CToolCommands::RunProgram(int commandNumber)
{
    // A number without a program does nothing.
    const CProgramm* programm = m_Frame.Programme().FindByCommand(commandNumber);
    if (!programm)
        return;
    switch (CProgrammLaunch::For(*programm, QDir::currentPath()).Start()) {
    case CProgrammLaunch::Result::Started:
        break;
    case CProgrammLaunch::Result::Missing:
        MessageBoxes::Inform(&m_Frame,
                             u"Das Programm \"%1\" wurde nicht gefunden."_s.arg(programm->m_Dateiname));
        break;
    case CProgrammLaunch::Result::Failed:
        MessageBoxes::Inform(
            &m_Frame, u"Das Programm \"%1\" konnte nicht gestartet werden."_s.arg(programm->m_Dateiname));
        break;
    }
    // Reached after all three results, so the keyboard is back in the list even after an error
    // message.
    FocusList();
}

void CToolCommands::StartUpdate()
{
    CUpdateStartRecord record;
    record.m_Executable = QCoreApplication::applicationFilePath();
    // The first argument is the program's own name; it is dropped because the executable is passed
    // separately.
    record.m_CommandLine =
        CUpdateStartRecord::RestartCommandLine(record.m_Executable, QCoreApplication::arguments().mid(1));
    record.m_Version = CUpdateStartRecord::FileVersion(QCoreApplication::applicationVersion());
    const QString program = m_Frame.Profile().GetString(ToolKeys::kUpdateProgramm);
    switch (m_UpdateLink->Start(program, record)) {
    case CUpdateLink::StartResult::Started:
        break;
    case CUpdateLink::StartResult::NoServer:
        MessageBoxes::Inform(&m_Frame, u"Erst muss CreateMyWindow aufgerufen werden"_s);
        break;
    // These three causes share one message, so the user cannot tell them apart.
    case CUpdateLink::StartResult::NoProgram:
    case CUpdateLink::StartResult::CopyFailed:
    case CUpdateLink::StartResult::StartFailed:
        MessageBoxes::Inform(&m_Frame, u"Software - Update nicht möglich"_s);
        break;
    }
}

void CToolCommands::OpenPlayerDownload()
{
    const QUrl page(m_Frame.Profile().GetString(ToolKeys::kPlayerDownload));
    // An empty or invalid address in the profile makes the command do nothing.
    if (page.isValid() && !page.isEmpty())
        m_OpenUrl(page);
}

void CToolCommands::ShowAbout()
{
    CAboutDlg::Content content;
    content.m_ProgramPath = QCoreApplication::applicationFilePath();
    content.m_ProjectPath = m_Frame.Document().GetPathName();
    content.m_Player = m_PlayerLibrary();
    content.m_DownloadPage = QUrl(m_Frame.Profile().GetString(ToolKeys::kSoftwareDownload));
    CAboutDlg dialog(content, &m_Frame);
    // The box shares this opener, so replacing m_OpenUrl also redirects its links.
    dialog.m_OpenUrl = m_OpenUrl;
    dialog.exec();
}

void CToolCommands::FocusList()
{
    m_Frame.View().setFocus(Qt::OtherFocusReason);
}
