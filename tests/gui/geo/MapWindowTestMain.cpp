// The map window needs widgets and Qt WebEngine: the engine's settings come before the application
// object, as in the program; the tests run offscreen.
#include "core/platform/WebEngineStart.h"
#include "gui/geo/MapPageScheme.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs this program outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareWebEngine(RunningAsRoot());
    MapPageScheme::Register();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tannwerk"));
    QApplication::setApplicationName(QStringLiteral("LumikatTest"));
    QApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    return RUN_ALL_TESTS();
}
