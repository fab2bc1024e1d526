#include "shell/DlgProgress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// How long the display may stay unchanged while steps run; repainting after every one of
// thousands of quick steps would cost more than the steps.
constexpr qint64 kUpdateIntervalMs = 1000;

} // namespace

CDlgProgress::CDlgProgress(CProgressRecord record, Step step, QWidget* parent)
    : QDialog(parent), m_Record(std::move(record)), m_Step(std::move(step))
{
    setWindowTitle(Caption());
    setModal(true);
    CreateControls();
    UpdateDisplay();
    // A zero interval gives one step per turn of the event loop: input and paint events queued
    // meanwhile are handled before the next step.
    m_StepTimer.setInterval(0);
    connect(&m_StepTimer, &QTimer::timeout, this, &CDlgProgress::RunStep);
}

QString CDlgProgress::Caption()
{
    return u"Fortschrittsanzeige"_s;
}

QString CDlgProgress::PercentText(qsizetype done, qsizetype total)
{
    const qint64 percent = total == 0 ? 0 : qint64(done) * 100 / qint64(total);
    return u"%1%"_s.arg(percent);
}

void CDlgProgress::CreateControls()
{
    m_Line1 = new QLabel(this);
    m_Line1->setObjectName(u"line1"_s);
    m_Line2 = new QLabel(this);
    m_Line2->setObjectName(u"line2"_s);
    // Long paths are cut off instead of widening the dialog.
    m_Line2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_Line2->setTextFormat(Qt::PlainText);
    m_Bar = new QProgressBar(this);
    m_Bar->setObjectName(u"progress"_s);
    m_Bar->setTextVisible(false);
    m_Percent = new QLabel(this);
    m_Percent->setObjectName(u"percent"_s);
    m_CancelButton = new QPushButton(u"Abbrechen"_s, this);
    m_CancelButton->setObjectName(u"cancel"_s);
    connect(m_CancelButton, &QPushButton::clicked, this, &CDlgProgress::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_Percent);
    bottom->addStretch();
    bottom->addWidget(m_CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Line1);
    layout->addWidget(m_Line2);
    layout->addWidget(m_Bar);
    layout->addLayout(bottom);
    setMinimumWidth(420);
    m_CancelButton->setFocus();
}

void CDlgProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_Started) {
        m_Started = true;
        m_SinceUpdate.start();
        m_StepTimer.start();
    }
}

void CDlgProgress::hideEvent(QHideEvent* event)
{
    m_StepTimer.stop();
    QDialog::hideEvent(event);
}

void CDlgProgress::RunStep()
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

void CDlgProgress::Finish()
{
    m_StepTimer.stop();
    m_Running = false;
    if (m_CancelRequested)
        QDialog::reject();
    else
        accept();
}

void CDlgProgress::reject()
{
    if (m_Running) {
        m_CancelRequested = true;
        return;
    }
    m_StepTimer.stop();
    QDialog::reject();
}

void CDlgProgress::UpdateDisplay()
{
    m_Line1->setText(m_Record.m_Line1);
    m_Line2->setText(m_Record.m_Line2);
    m_Bar->setAccessibleName(m_Record.m_Line1);
    // A range of 0..0 would turn the bar into a busy indicator; with nothing to do it stays empty.
    m_Bar->setRange(0, qMax(1, int(m_Record.m_Total)));
    m_Bar->setValue(int(m_Record.m_Done));
    m_Percent->setText(PercentText(m_Record.m_Done, m_Record.m_Total));
    m_SinceUpdate.restart();
}
