#pragma once

#include <QSize>
#include <QStringView>

class DockPane;

// What the window commands change of the main window beyond its widgets: its look, its panes, its
// saved layouts and the size of the thumbnail cells. The main window implements it.
class FrameWindow
{
public:
    virtual int Look() const = 0;
    // Installs a look (210 to 218; another number gives the default) and remembers it.
    virtual void ApplyLook(int look) = 0;
    // The pane with this number; null when it does not exist (352 without the player library).
    virtual DockPane* Pane(int id) const = 0;
    // Saves or loads the window's layout (docking and placement) in a settings section.
    virtual void SaveLayout(QStringView section) = 0;
    virtual bool LoadLayout(QStringView section) = 0;
    // Sets the cell size of the thumbnail grid and lays the thumbnail pane out again.
    virtual void SetThumbnailCell(QSize size) = 0;

protected:
    ~FrameWindow() = default;
};
