#pragma once

#include "core/catalogue/ProgressRecord.h"

#include <functional>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class ProgressPanel;

// The generic modal progress dialog: runs a long operation as a sequence of steps on the
// user-interface thread, one step per turn of the dialog's own event loop, so that the window is
// repainted and "Abbrechen" is seen between two steps. The steps change entries and use handles that
// belong to the user-interface thread, which is why they do not run on a worker.
class ProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // Does one step of work on the record and answers whether steps remain.
    using Step = std::function<bool(ProgressRecord&)>;

    ProgressDialog(ProgressRecord record, Step step, QWidget* parent = nullptr);

    static QString Caption();
    // "%d%" of done × 100 / total; 0 when there is nothing to do.
    static QString PercentText(qsizetype done, qsizetype total);

    const ProgressRecord& Record() const { return m_Record; }
    bool IsRunning() const { return m_Running; }
    // "Abbrechen" (or Escape) was pressed while the steps ran.
    bool WasCancelled() const { return m_CancelRequested; }

    // While the steps run, only asks them to stop after the current step; otherwise closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateControls();
    void RunStep();
    void Finish();
    void UpdateDisplay();

    ProgressRecord m_Record;
    Step m_Step;
    ProgressPanel* m_Panel = nullptr;
    QTimer m_StepTimer;
    QElapsedTimer m_SinceUpdate;
    bool m_Running = false;
    bool m_CancelRequested = false;
    bool m_Started = false;
};
