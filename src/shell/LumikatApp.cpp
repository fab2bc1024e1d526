#include "shell/LumikatApp.h"

#include "platform/AppFolders.h"
#include "platform/SystemMountTable.h"
#include "shell/MainFrame.h"

#include <QApplication>
#include <QLibraryInfo>

using namespace Qt::StringLiterals;

CLumikatApp::CLumikatApp()
    : m_DataFolder(ApplicationDataFolder()), m_Volumes(std::make_unique<CSystemMountTable>())
{
    LoadTranslations();
    CFrameServices services{m_Profile, m_Strings, m_MediaLibrary.IsLoaded() ? &m_MediaReader : nullptr,
                            [this] {
                                m_Volumes.Refresh();
                                return m_Volumes.DriveList();
                            }};
    m_Frame = std::make_unique<CMainFrame>(services);
}

CLumikatApp::~CLumikatApp() = default;

void CLumikatApp::LoadTranslations()
{
    // The program speaks German whatever the session's language: month and day names in the
    // calendars, and the date fields' order.
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    // Qt's own texts (key names in menus, standard dialogs) in German.
    if (m_QtTranslator.load(german, u"qtbase"_s, u"_"_s,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&m_QtTranslator);
}

void CLumikatApp::Start(const QStringList& arguments)
{
    m_Frame->show();
    if (arguments.size() > 1)
        m_Frame->OpenStartProject(arguments.at(1));
}
