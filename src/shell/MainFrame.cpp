#include "shell/MainFrame.h"

#include <QFileInfo>
#include <QLabel>

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    resize(1024, 700);
    ShowProject(QString(), 0);
}

void CMainFrame::ShowProject(const QString& path, qsizetype entryCount)
{
    const QString name = path.isEmpty() ? QStringLiteral("Unbenannt") : QFileInfo(path).fileName();
    setWindowTitle(QStringLiteral("%1 (%2 Einträge) - Lumikat").arg(name).arg(entryCount));
    auto* label = new QLabel(QStringLiteral("%1 Einträge").arg(entryCount), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
}
