/*
 * Starts the window program and loads the project named by the first argument, if there is one.
 * The frame learns its path and entry count before it is shown. A failed load is reported in a
 * message box, and the window still opens.
 */
#include "catalogue/ListDataArray.h"
#include "catalogue/ProjectFile.h"
#include "platform/ProcessLocale.h"
#include "shell/MainFrame.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tannwerk"));
    QApplication::setApplicationName(QStringLiteral("Lumikat"));
    EnsureUtf8CType();

    CMainFrame frame;
    CListDataArray entries(true);
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        QString error;
        if (ProjectFile::Load(args.at(1), entries, error))
            frame.ShowProject(args.at(1), entries.GetSize());
        else
            QMessageBox::critical(nullptr, QStringLiteral("Lumikat"), error);
    }
    frame.show();
    return QApplication::exec();
}
