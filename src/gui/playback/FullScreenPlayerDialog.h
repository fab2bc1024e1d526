#pragma once

#include "gui/kit/DialogBase.h"
#include "gui/playback/PlayerServices.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QTimer>

class CatalogueEntry;
class PlayerButton;
class VlcPlayerControls;
class QLabel;

// The full-screen player "Vollbild": covers the monitor of the main window and plays with the
// full-screen context. Its control bar and the mouse pointer hide after a second without a move over
// the video; space pauses and resumes, Esc closes. Opened without an entry it plays all marked rows.
class FullScreenPlayerDialog : public DialogBase
{
    Q_OBJECT

public:
    FullScreenPlayerDialog(const PlayerServices& services, CatalogueEntry* startEntry,
                           const QString& startPath, QWidget* parent);
    ~FullScreenPlayerDialog() override;

    VlcPlayerControls& Controls() const { return *m_Controls; }
    bool ControlsShown() const { return m_ControlsShown; }
    // The bar's rule for a pointer at `cursor` (global) at the time `now` (milliseconds).
    void UpdateControlBar(QPoint cursor, qint64 now);

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowControlBar(bool show);
    void TogglePause();
    void Layout();

    CatalogueEntry* m_StartEntry;
    QString m_StartPath;
    VlcPlayerControls* m_Controls = nullptr;
    PlayerButton* m_Close = nullptr;
    QLabel* m_FileName = nullptr;
    QTimer m_BarTimer;
    QElapsedTimer m_Clock;
    bool m_Started = false;
    bool m_ControlsShown = true;
    QPoint m_LastMouse;
    qint64 m_LastMove = 0;
};
