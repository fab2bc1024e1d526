#pragma once

#include <QMainWindow>

// The program's main window.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);

    // Shows which project is open and how many entries it holds.
    void ShowProject(const QString& path, qsizetype entryCount);
};
