#pragma once

#include "shell/DockPane.h"

#include <functional>
#include <QSize>
#include <QStringList>

class CLumikatView;
class CThumbnailGrid;
class CUserMessages;
class QScrollBar;

// What the thumbnail pane is given by the main window.
struct CThumbnailServices
{
    CLumikatView& m_View;
    CUserMessages& m_Messages;
    // The status bar's path field.
    std::function<void(const QString&)> m_ShowPath;
    // The cell size the main window chose.
    std::function<QSize()> m_CellSize;
};

// The pane "Miniaturfenster": the thumbnails of all list rows as a grid in list order. It holds no
// data of its own; it follows the list's rows and marks.
class CThumbnailPane : public CDockPane
{
    Q_OBJECT

public:
    CThumbnailPane(int id, const QString& caption, const CThumbnailServices& services, QWidget* parent);

    void OnPaneMessage(PaneMessage message, PaneMessageArgs& args) override;

    // Takes the main window's cell size, lays the grid out again and shows the first marked row.
    void ApplyThumbnailSize();
    CThumbnailGrid* Grid() const { return m_Grid; }
    QScrollBar* ScrollBar() const { return m_ScrollBar; }
    // Whether the pane may float now: not between a press in the grid and the next mouse move.
    bool MayFloat() const { return m_MayFloat; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();
    void SetMayFloat(bool mayFloat);
    void ReportBroken(const QStringList& paths);

    CThumbnailServices m_Services;
    QWidget* m_Host = nullptr;
    CThumbnailGrid* m_Grid = nullptr;
    QScrollBar* m_ScrollBar = nullptr;
    bool m_MayFloat = true;
};
