#include "gui/kit/ProgressDialog.h"

#include "gui/kit/ProgressPanel.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// How long the display may stay unchanged while steps run; repainting after every one of
// thousands of quick steps would cost more than the steps.
constexpr qint64 kUpdateIntervalMs = 1000;

} // namespace

ProgressDialog::ProgressDialog(ProgressRecord record, Step step, QWidget* parent)
    : QDialog(parent), m_Record(std::move(record)), m_Step(std::move(step))
{
    setWindowTitle(Caption());
    setModal(true);
    CreateControls();
    UpdateDisplay();
    // A zero interval gives one step per turn of the event loop: input and paint events queued
    // meanwhile are handled before the next step.
    m_StepTimer.setInterval(0);
    connect(&m_StepTimer, &QTimer::timeout, this, &ProgressDialog::RunStep);
}

QString ProgressDialog::Caption()
{
    return u"Fortschrittsanzeige"_s;
}

QString ProgressDialog::PercentText(qsizetype done, qsizetype total)
{
    const qint64 percent = total == 0 ? 0 : qint64(done) * 100 / qint64(total);
    return u"%1%"_s.arg(percent);
}

void ProgressDialog::CreateControls()
{
    m_Panel = new ProgressPanel(this);
    connect(m_Panel->CancelButton(), &QPushButton::clicked, this, &ProgressDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Panel);
    m_Panel->CancelButton()->setFocus();
}

void ProgressDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_Started) {
        m_Started = true;
        m_SinceUpdate.start();
        m_StepTimer.start();
    }
}

void ProgressDialog::hideEvent(QHideEvent* event)
{
    m_StepTimer.stop();
    QDialog::hideEvent(event);
}

void ProgressDialog::RunStep()
{
    if (m_CancelRequested) {
        Finish();
        return;
    }
    m_Running = true;
    const bool more = m_Step(m_Record);
    if (!more || m_SinceUpdate.hasExpired(kUpdateIntervalMs))
        UpdateDisplay();
    // A cancel requested during the step (the step let events through) ends the run here too.
    if (!more || m_CancelRequested)
        Finish();
}

void ProgressDialog::Finish()
{
    m_StepTimer.stop();
    m_Running = false;
    if (m_CancelRequested)
        QDialog::reject();
    else
        accept();
}

void ProgressDialog::reject()
{
    if (m_Running) {
        m_CancelRequested = true;
        return;
    }
    m_StepTimer.stop();
    QDialog::reject();
}

void ProgressDialog::UpdateDisplay()
{
    m_Panel->Show(m_Record.m_Line1, m_Record.m_Line2, m_Record.m_Done, m_Record.m_Total,
                  PercentText(m_Record.m_Done, m_Record.m_Total));
    m_SinceUpdate.restart();
}
