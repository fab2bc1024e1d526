#include "app/lumikat/LumikatApp.h"
#include "core/platform/ProcessLocale.h"
#include "core/platform/WebEngineStart.h"
#include "gui/geo/MapPageScheme.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before the application object: the map window's browser engine reads these when it starts.
    PrepareWebEngine(RunningAsRoot());
    MapPageScheme::Register();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tannwerk"));
    QApplication::setApplicationName(QStringLiteral("Lumikat"));
    QApplication::setApplicationVersion(QStringLiteral(LUMIKAT_VERSION));
    // Ties the windows to the installed desktop entry (its name and icon in docks and task lists).
    QApplication::setDesktopFileName(QStringLiteral("de.tannwerk.Lumikat"));
    EnsureUtf8CType();

    LumikatApp lumikat;
    lumikat.Start(QApplication::arguments());
    return QApplication::exec();
}
