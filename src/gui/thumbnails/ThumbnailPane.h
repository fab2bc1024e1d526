#pragma once

#include "gui/kit/DockPane.h"

#include <functional>
#include <QSize>
#include <QStringList>

class CatalogueView;
class ThumbnailGrid;
class UserMessages;
class QScrollBar;

// What the thumbnail pane is given by the main window.
struct ThumbnailServices
{
    CatalogueView& m_View;
    UserMessages& m_Messages;
    // The status bar's path field.
    std::function<void(const QString&)> m_ShowPath;
    // The cell size the main window chose.
    std::function<QSize()> m_CellSize;
};

// The pane "Miniaturfenster": the thumbnails of all list rows as a grid in list order. It holds no
// data of its own; it follows the list's rows and marks.
class ThumbnailPane : public DockPane
{
    Q_OBJECT

public:
    ThumbnailPane(int id, const QString& caption, const ThumbnailServices& services, QWidget* parent);

    void OnPaneMessage(PaneMessage message, PaneMessageArgs& args) override;

    // Takes the main window's cell size, lays the grid out again and shows the first marked row.
    void ApplyThumbnailSize();
    ThumbnailGrid* Grid() const { return m_Grid; }
    QScrollBar* ScrollBar() const { return m_ScrollBar; }
    // Whether the pane may float now: not between a press in the grid and the next mouse move.
    bool MayFloat() const { return m_MayFloat; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut();
    void SetMayFloat(bool mayFloat);
    void ReportBroken(const QStringList& paths);

    ThumbnailServices m_Services;
    QWidget* m_Host = nullptr;
    ThumbnailGrid* m_Grid = nullptr;
    QScrollBar* m_ScrollBar = nullptr;
    bool m_MayFloat = true;
};
