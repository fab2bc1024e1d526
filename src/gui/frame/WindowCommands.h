#pragma once

#include <QObject>
#include <QTimer>

class CommandTable;
class MainFrame;

// The commands of the window itself: the looks, the panes, the saved views, the status bar, the
// options that are check boxes, the thumbnail size, the screen saver and moving between the
// panes with F6.
class WindowCommands : public QObject
{
    Q_OBJECT

public:
    explicit WindowCommands(MainFrame& frame);

    bool IsScreenSaverKept() const { return m_ScreenSaverTimer.isActive(); }
    // Whether the update commands may reach the internet: no network backend counts as online.
    static bool IsOnline();

private:
    void BindLooks();
    void BindPanes();
    void BindViews();
    void BindOptions();
    void BindOthers();

    void SwitchLook(int look);
    void TogglePane(int id);
    void LoadView(QStringView section);
    void SetScreenSaverKept(bool keep);
    static void KeepScreenSaverAway();
    void FocusNextPane(bool forward);

    MainFrame& m_Frame;
    CommandTable& m_Commands;
    QTimer m_ScreenSaverTimer; // resets the screen saver's idle time every 20 s
};
