#include "media/DlgProgressMetadaten.h"

#include "shell/GuiMessages.h"

#include "shell/ProgressPanel.h"
#include <QMessageBox>

#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CDlgProgressMetadaten::CDlgProgressMetadaten(int mode, const QString& title, const QList<CListData*>& entries,
                                             CDriveProvider* drives, CUserMessages& messages, QWidget* parent)
    : CBasisDialog(parent), m_Progress(mode, title, messages, drives)
{
    setWindowTitle(CProgressMetadaten::Caption());
    setModal(true);
    CreateControls();
    connect(&m_Progress, &CProgressMetadaten::Changed, this, &CDlgProgressMetadaten::UpdateDisplay);
    connect(&m_Worker, &QFutureWatcher<Result>::finished, this, &CDlgProgressMetadaten::OnWorkerFinished);
    // The paths are resolved here, on the user-interface thread; the worker only gets to read them.
    m_HadEntries = m_Progress.Open(entries);
    UpdateDisplay();
}

CDlgProgressMetadaten::~CDlgProgressMetadaten()
{
    if (m_Worker.isRunning()) {
        m_Progress.Cancel();
        m_Worker.waitForFinished();
    }
}

void CDlgProgressMetadaten::CreateControls()
{
    m_Panel = new CProgressPanel(this);
    connect(m_Panel->CancelButton(), &QPushButton::clicked, this, &CDlgProgressMetadaten::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Panel);
    m_Panel->CancelButton()->setFocus();
}

int CDlgProgressMetadaten::exec()
{
    if (!m_HadEntries)
        return QDialog::Rejected;
    return CBasisDialog::exec();
}

void CDlgProgressMetadaten::showEvent(QShowEvent* event)
{
    CBasisDialog::showEvent(event);
    if (m_HadEntries && !m_Started) {
        m_Started = true;
        m_Running = true;
        // Started from the event loop, so that the dialog is painted before ExifTool's output
        // begins to arrive.
        QTimer::singleShot(0, this, &CDlgProgressMetadaten::StartWorker);
    }
}

void CDlgProgressMetadaten::StartWorker()
{
    // ReadOutput touches no entry: it reads the paths collected above, and announces file headers
    // to m_Progress, which lives on this thread, through queued calls.
    m_Worker.setFuture(QtConcurrent::run([progress = &m_Progress] { return progress->ReadOutput(); }));
}

void CDlgProgressMetadaten::OnWorkerFinished()
{
    // The work ended while the cancel question was open: the answer no longer matters.
    if (m_Question)
        m_Question->done(QMessageBox::No);
    const Result output = m_Worker.result();
    if (output)
        m_Progress.Parse(*output);
    m_Running = false;
    if (m_Progress.IsCancelled())
        CBasisDialog::reject();
    else
        accept();
}

void CDlgProgressMetadaten::reject()
{
    if (!m_Running) {
        CBasisDialog::reject();
        return;
    }
    if (m_Question)
        return;
    if (AskCancel() && m_Running)
        m_Progress.Cancel();
}

bool CDlgProgressMetadaten::AskCancel()
{
    QMessageBox box(QMessageBox::Question, CGuiMessages::Title(), CProgressMetadaten::CancelQuestion(),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(u"Ja"_s);
    box.button(QMessageBox::No)->setText(u"Nein"_s);
    box.setDefaultButton(QMessageBox::No);
    m_Question = &box;
    return box.exec() == QMessageBox::Yes;
}

void CDlgProgressMetadaten::UpdateDisplay()
{
    m_Panel->Show(m_Progress.Line1(), m_Progress.Line2(), m_Progress.Done(), m_Progress.Count(),
                  m_Progress.PercentText());
}
