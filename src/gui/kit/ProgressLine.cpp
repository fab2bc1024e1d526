/*
 * Shows a running operation as one row of text, bar and cancel button, hidden except between
 * Begin() and End(). A click on the button only emits Cancelled; the row stays until End() is
 * called.
 */
#include "gui/kit/ProgressLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

ProgressLine::ProgressLine(QWidget* parent)
    : QWidget(parent), m_Text(new QLabel(this)), m_Bar(new QProgressBar(this)),
      m_Cancel(new QPushButton(u"Abbrechen"_s, this))
{
    setObjectName(u"Fortschritt"_s);
    m_Text->setTextFormat(Qt::PlainText); // the texts name files
    m_Bar->setRange(0, 100);
    m_Bar->setTextVisible(false);
    m_Bar->setMaximumWidth(160);
    m_Bar->setAccessibleName(u"Fortschritt"_s);
    m_Cancel->setAccessibleName(u"Abbrechen"_s);
    // Inside a dialog, Enter must not trigger the cancel button as an auto-default.
    m_Cancel->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Text);
    layout->addWidget(m_Bar);
    layout->addWidget(m_Cancel);
    connect(m_Cancel, &QPushButton::clicked, this, &ProgressLine::Cancelled);
    hide();
}

void ProgressLine::Begin(const QString& text, bool cancellable)
{
    m_Pattern = text;
    m_Cancel->setVisible(cancellable);
    m_Cancel->setEnabled(true);
    // Needs the new m_Pattern, and runs before show() so the previous run's text and value don't
    // appear.
    SetPercent(0);
    show();
}

void ProgressLine::SetPercent(int percent)
{
    m_Bar->setValue(percent);
    // Replaces in a copy, so m_Pattern keeps its "%1" for the next call: "Scan %1 %" at 40 gives
    // "Scan 40 %".
    m_Text->setText(QString(m_Pattern).replace(u"%1"_s, QString::number(percent)));
    m_Text->setAccessibleName(m_Text->text());
}

void ProgressLine::End()
{
    hide();
}

QString ProgressLine::Text() const
{
    return m_Text->text();
}
