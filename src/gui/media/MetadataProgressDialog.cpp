#include "gui/media/MetadataProgressDialog.h"

#include "gui/kit/MessageBoxUserMessages.h"

#include "gui/kit/ProgressPanel.h"
#include <QMessageBox>

#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MetadataProgressDialog::MetadataProgressDialog(int mode, const QString& title,
                                               const QList<CatalogueEntry*>& entries, DriveProvider* drives,
                                               UserMessages& messages, QWidget* parent)
    : DialogBase(parent), m_Progress(mode, title, messages, drives)
{
    setWindowTitle(MetadataRefresh::Caption());
    setModal(true);
    CreateControls();
    connect(&m_Progress, &MetadataRefresh::Changed, this, &MetadataProgressDialog::UpdateDisplay);
    connect(&m_Worker, &QFutureWatcher<Result>::finished, this, &MetadataProgressDialog::OnWorkerFinished);
    // The paths are resolved here, on the user-interface thread; the worker only gets to read them.
    m_HadEntries = m_Progress.Open(entries);
    UpdateDisplay();
}

MetadataProgressDialog::~MetadataProgressDialog()
{
    if (m_Worker.isRunning()) {
        m_Progress.Cancel();
        m_Worker.waitForFinished();
    }
}

void MetadataProgressDialog::CreateControls()
{
    m_Panel = new ProgressPanel(this);
    connect(m_Panel->CancelButton(), &QPushButton::clicked, this, &MetadataProgressDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Panel);
    m_Panel->CancelButton()->setFocus();
}

int MetadataProgressDialog::exec()
{
    if (!m_HadEntries)
        return QDialog::Rejected;
    return DialogBase::exec();
}

void MetadataProgressDialog::showEvent(QShowEvent* event)
{
    DialogBase::showEvent(event);
    if (m_HadEntries && !m_Started) {
        m_Started = true;
        m_Running = true;
        // Started from the event loop, so that the dialog is painted before ExifTool's output
        // begins to arrive.
        QTimer::singleShot(0, this, &MetadataProgressDialog::StartWorker);
    }
}

void MetadataProgressDialog::StartWorker()
{
    // ReadOutput touches no entry: it reads the paths collected above, and announces file headers
    // to m_Progress, which lives on this thread, through queued calls.
    m_Worker.setFuture(QtConcurrent::run([progress = &m_Progress] { return progress->ReadOutput(); }));
}

void MetadataProgressDialog::OnWorkerFinished()
{
    // The work ended while the cancel question was open: the answer no longer matters.
    if (m_Question)
        m_Question->done(QMessageBox::No);
    const Result output = m_Worker.result();
    if (output)
        m_Progress.Parse(*output);
    m_Running = false;
    if (m_Progress.IsCancelled())
        DialogBase::reject();
    else
        accept();
}

void MetadataProgressDialog::reject()
{
    if (!m_Running) {
        DialogBase::reject();
        return;
    }
    if (m_Question)
        return;
    if (AskCancel() && m_Running)
        m_Progress.Cancel();
}

bool MetadataProgressDialog::AskCancel()
{
    QMessageBox box(QMessageBox::Question, MessageBoxUserMessages::Title(), MetadataRefresh::CancelQuestion(),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText); // texts name files and projects
    box.button(QMessageBox::Yes)->setText(u"Ja"_s);
    box.button(QMessageBox::No)->setText(u"Nein"_s);
    box.setDefaultButton(QMessageBox::No);
    m_Question = &box;
    return box.exec() == QMessageBox::Yes;
}

void MetadataProgressDialog::UpdateDisplay()
{
    m_Panel->Show(m_Progress.Line1(), m_Progress.Line2(), m_Progress.Done(), m_Progress.Count(),
                  m_Progress.PercentText());
}
