#pragma once

#include "core/media/MetadataRefresh.h"

#include "gui/kit/DialogBase.h"
#include <optional>
#include <QFutureWatcher>
#include <QList>
#include <QPointer>

class DriveProvider;
class CatalogueEntry;
class UserMessages;
class ProgressPanel;
class QMessageBox;

// The progress dialog of "Kameradaten aktualisieren" and "Geodaten aktualisieren": once shown, it
// runs ExifTool over the entries on a worker thread, shows the file in work as its output arrives,
// parses the output into the entries on the user-interface thread and closes. The caller announces
// the changed entries and marks the document modified afterwards.
class MetadataProgressDialog : public DialogBase
{
    Q_OBJECT

public:
    // `entries` are the entries of the marked rows in row order; `messages` must be callable from the
    // worker thread (ExifTool's start failures are reported there).
    MetadataProgressDialog(int mode, const QString& title, const QList<CatalogueEntry*>& entries,
                           DriveProvider* drives, UserMessages& messages, QWidget* parent = nullptr);
    // Waits for the worker: a run still going is cancelled, which ends ExifTool.
    ~MetadataProgressDialog() override;

    // Rejected when the user cancelled; returns Rejected at once, without showing anything, when
    // there are no entries.
    int exec() override;

    // Whether there were entries to work on; only then can anything have changed.
    bool HadEntries() const { return m_HadEntries; }
    // From the start of ExifTool until its output was parsed.
    bool IsRunning() const { return m_Running; }
    bool IsWorkerRunning() const { return m_Worker.isRunning(); }
    const MetadataRefresh& Progress() const { return m_Progress; }

    // While ExifTool runs, asks whether to cancel and cancels on "Ja"; otherwise closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Result = std::optional<MetadataRefresh::Output>;

    void CreateControls();
    void StartWorker();
    void OnWorkerFinished();
    bool AskCancel();
    void UpdateDisplay();

    MetadataRefresh m_Progress;
    QFutureWatcher<Result> m_Worker;
    QPointer<QMessageBox> m_Question;
    ProgressPanel* m_Panel = nullptr;
    bool m_HadEntries = false;
    bool m_Started = false;
    bool m_Running = false;
};
