#pragma once

#include "media/ProgressMetadaten.h"

#include "shell/BasisDialog.h"
#include <optional>
#include <QFutureWatcher>
#include <QList>
#include <QPointer>

class CDriveProvider;
class CListData;
class CUserMessages;
class CProgressPanel;
class QMessageBox;

// The progress dialog of "Kameradaten aktualisieren" and "Geodaten aktualisieren": once shown, it
// runs ExifTool over the entries on a worker thread, shows the file in work as its output arrives,
// parses the output into the entries on the user-interface thread and closes. The caller announces
// the changed entries and marks the document modified afterwards.
class CDlgProgressMetadaten : public CBasisDialog
{
    Q_OBJECT

public:
    // `entries` are the entries of the marked rows in row order; `messages` must be callable from the
    // worker thread (ExifTool's start failures are reported there).
    CDlgProgressMetadaten(int mode, const QString& title, const QList<CListData*>& entries,
                          CDriveProvider* drives, CUserMessages& messages, QWidget* parent = nullptr);
    // Waits for the worker: a run still going is cancelled, which ends ExifTool.
    ~CDlgProgressMetadaten() override;

    // Rejected when the user cancelled; returns Rejected at once, without showing anything, when
    // there are no entries.
    int exec() override;

    // Whether there were entries to work on; only then can anything have changed.
    bool HadEntries() const { return m_HadEntries; }
    // From the start of ExifTool until its output was parsed.
    bool IsRunning() const { return m_Running; }
    bool IsWorkerRunning() const { return m_Worker.isRunning(); }
    const CProgressMetadaten& Progress() const { return m_Progress; }

    // While ExifTool runs, asks whether to cancel and cancels on "Ja"; otherwise closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Result = std::optional<CProgressMetadaten::Output>;

    void CreateControls();
    void StartWorker();
    void OnWorkerFinished();
    bool AskCancel();
    void UpdateDisplay();

    CProgressMetadaten m_Progress;
    QFutureWatcher<Result> m_Worker;
    QPointer<QMessageBox> m_Question;
    CProgressPanel* m_Panel = nullptr;
    bool m_HadEntries = false;
    bool m_Started = false;
    bool m_Running = false;
};
