#pragma once

#include "gui/frame/CommandContext.h"

#include <QObject>
#include <QTimer>

class FrameWindow;
class VlcLibrary;

// The commands of the window itself: the looks, the panes, the saved views, the status bar, the
// options that are check boxes, the thumbnail size, the screen saver and moving between the
// panes with F6.
class WindowCommands : public QObject
{
    Q_OBJECT

public:
    // `frame` is the main window's look, panes and layouts; `player` is null without the player library.
    WindowCommands(const CommandContext& context, FrameWindow& frame, VlcLibrary* player);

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

    const CommandContext m_Ctx;
    FrameWindow& m_Frame;
    VlcLibrary* m_Player;
    QTimer m_ScreenSaverTimer; // resets the screen saver's idle time every 20 s
};
