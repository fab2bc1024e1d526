// Widgets need an application object; offscreen, so no display is needed.
#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs this program outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tannwerk"));
    QApplication::setApplicationName(QStringLiteral("LumikatTest"));
    return RUN_ALL_TESTS();
}
