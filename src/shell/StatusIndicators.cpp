/*
 * Fills the status bar with a prompt, a path and three counters, all owned by the bar. The setters
 * write to the labels, and the getters read the shown text back from them. Counters keep the last
 * shown value so that an unchanged number costs no label update.
 */
#include "shell/StatusIndicators.h"

#include <QLabel>
#include <QStatusBar>

using namespace Qt::StringLiterals;

CStatusIndicators::CStatusIndicators(QStatusBar& bar, const QString& idlePrompt)
    : QObject(&bar), m_IdlePrompt(idlePrompt), m_Prompt(new QLabel(idlePrompt, &bar)),
      m_Path(new QLabel(&bar))
{
    m_Prompt->setObjectName(u"Bereitschaft"_s);
    m_Prompt->setMinimumWidth(80);
    m_Path->setObjectName(u"Bereich 1"_s);
    m_Path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Prompt and path have the same stretch and share the free width.
    bar.addWidget(m_Prompt, 1);
    bar.addWidget(m_Path, 1);
    m_Rows = AddCounter(bar, u"Bereich 2"_s, u"Gesamtanzahl aller Zeilen"_s);
    m_Marked = AddCounter(bar, u"Bereich 3"_s, u"Anzahl der markierten Zeilen"_s);
    m_Missing = AddCounter(bar, u"Bereich 4"_s, u"Anzahl der nicht vorhandenen Dateien (rote Zeilen)"_s);
    SetCounts(0, 0, 0);
}

QLabel* CStatusIndicators::AddCounter(QStatusBar& bar, const QString& name, const QString& toolTip)
{
    // A screen reader reads the number as the name and the tool tip as its description.
    auto* label = new QLabel(&bar);
    label->setObjectName(name);
    label->setToolTip(toolTip);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for seven digits, so the counter keeps its width while numbers grow up to there.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(u"0000000"_s));
    label->setFrameShape(QFrame::StyledPanel);
    label->setFocusPolicy(Qt::TabFocus);
    // Permanent widgets stay visible while the bar shows a temporary message, such as a status
    // tip; the prompt and path are hidden then.
    bar.addPermanentWidget(label);
    return label;
}

void CStatusIndicators::SetPrompt(const QString& prompt)
{
    // An empty prompt brings back the idle text. Carriage returns become blanks in a copy, so
    // "A\rB" shows as "A B".
    m_Prompt->setText(prompt.isEmpty() ? m_IdlePrompt : QString(prompt).replace(u'\r', u' '));
}

bool CStatusIndicators::SetPath(const QString& path)
{
    // Paths that differ only in case count as the same: after "D:\Foto", a call with "d:\foto"
    // returns false and leaves the old spelling on show. The result tells the caller whether the
    // label changed.
    if (path.compare(m_Path->text(), Qt::CaseInsensitive) == 0 && path.size() == m_Path->text().size())
        return false;
    m_Path->setText(path);
    return true;
}

void CStatusIndicators::SetCounter(QLabel* label, qsizetype& cached, qsizetype value)
{
    if (value == cached)
        return;
    cached = value;
    label->setText(QString::number(value));
}

void CStatusIndicators::SetCounts(qsizetype rows, qsizetype marked, qsizetype missing)
{
    SetCounter(m_Rows, m_RowsShown, rows);
    SetCounter(m_Marked, m_MarkedShown, marked);
    SetCounter(m_Missing, m_MissingShown, missing);
}

QString CStatusIndicators::Prompt() const
{
    return m_Prompt->text();
}
QString CStatusIndicators::Path() const
{
    return m_Path->text();
}
QString CStatusIndicators::Rows() const
{
    return m_Rows->text();
}
QString CStatusIndicators::Marked() const
{
    return m_Marked->text();
}
QString CStatusIndicators::Missing() const
{
    return m_Missing->text();
}
