// Runs the window tests at twice the scale on a 2560 × 1440 screen, as on a laptop set to 200 %:
// the program sees a screen of 1280 × 720. Offscreen, so no display is needed.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryFile>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryFile screens;
    screens.open();
    screens.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 2560, "height": 1440,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tannwerk"));
    QApplication::setApplicationName(QStringLiteral("LumikatTest"));
    return RUN_ALL_TESTS();
}
