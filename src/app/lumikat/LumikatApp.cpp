#include "app/lumikat/LumikatApp.h"

#include "core/platform/AppFolders.h"
#include "core/platform/StartArguments.h"
#include "core/platform/SystemMountTable.h"
#include "gui/frame/MainFrame.h"

#include <QApplication>
#include <QDebug>
#include <QLibraryInfo>

using namespace Qt::StringLiterals;

LumikatApp::LumikatApp()
    : m_DataFolder(ApplicationDataFolder()), m_Volumes(std::make_unique<SystemMountTable>())
{
    LoadTranslations();
    m_Player.Load();
    FrameServices services{m_Profile, m_Strings, m_MediaLibrary.IsLoaded() ? &m_MediaReader : nullptr,
                           [this] {
                               m_Volumes.Refresh();
                               return m_Volumes.DriveList();
                           },
                           &m_Player};
    m_Frame = std::make_unique<MainFrame>(services);
}

LumikatApp::~LumikatApp() = default;

void LumikatApp::LoadTranslations()
{
    // The program speaks German whatever the session's language: month and day names in the
    // calendars, and the date fields' order.
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    // Qt's own texts (key names in menus, standard dialogs) in German.
    if (m_QtTranslator.load(german, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&m_QtTranslator);
}

void LumikatApp::Start(const QStringList& arguments)
{
    // The further windows start first: opening this window's project may wait for the search dialog.
    const StartArguments start(arguments);
    const QStringList failed = start.StartFurtherWindows(QCoreApplication::applicationFilePath());
    for (const QString& project : failed)
        qWarning().noquote()
            << u"Das Projekt „%1“ konnte nicht in einem eigenen Fenster geöffnet werden."_s.arg(project);
    m_Frame->ShowFitted();
    if (!start.Project().isEmpty())
        m_Frame->OpenStartProject(start.Project());
}
