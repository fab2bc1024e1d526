/*
 * Fills the status bar with prompt and path on the left and the notice about hidden entries and
 * three counters on the right. The labels themselves hold the texts, and the getters read them
 * back. The counters also remember their last number, so frequent updates touch a label only when
 * its number changed.
 */
#include "gui/frame/StatusIndicators.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

StatusIndicators::StatusIndicators(QStatusBar& bar, const QString& idlePrompt)
    : QObject(&bar), m_IdlePrompt(idlePrompt), m_Prompt(new QLabel(idlePrompt, &bar)),
      m_Path(new QLabel(&bar))
{
    // The prompts of the programs come from the settings, the path from the project.
    m_Prompt->setTextFormat(Qt::PlainText);
    m_Path->setTextFormat(Qt::PlainText);
    m_Prompt->setObjectName(u"Bereitschaft"_s);
    m_Prompt->setMinimumWidth(80);
    m_Path->setObjectName(u"Bereich 1"_s);
    m_Path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Equal stretch factors let prompt and path share the room that the permanent widgets leave.
    bar.addWidget(m_Prompt, 1);
    bar.addWidget(m_Path, 1);
    m_Shown = new QLabel(&bar);
    m_Shown->setTextFormat(Qt::PlainText);
    m_Shown->setFocusPolicy(Qt::TabFocus);
    m_ShowAll = new QToolButton(&bar);
    m_ShowAll->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar.addPermanentWidget(m_Shown);
    bar.addPermanentWidget(m_ShowAll);
    m_Shown->hide();
    m_ShowAll->hide();
    m_Rows = AddCounter(bar, u"Bereich 2"_s, u"Gesamtanzahl aller Zeilen"_s);
    m_Marked = AddCounter(bar, u"Bereich 3"_s, u"Anzahl der markierten Zeilen"_s);
    m_Missing = AddCounter(bar, u"Bereich 4"_s, u"Anzahl der nicht vorhandenen Dateien (rote Zeilen)"_s);
    // The remembered numbers start at -1, so this first call differs from them and writes the
    // zeros.
    SetCounts(0, 0, 0);
}

QLabel* StatusIndicators::AddCounter(QStatusBar& bar, const QString& name, const QString& toolTip)
{
    // A screen reader reads the number as the name and the tool tip as its description.
    auto* label = new QLabel(&bar);
    label->setObjectName(name);
    label->setToolTip(toolTip);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for seven digits, so the bar does not shift as the numbers grow.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(u"0000000"_s));
    label->setFrameShape(QFrame::StyledPanel);
    label->setFocusPolicy(Qt::TabFocus);
    bar.addPermanentWidget(label);
    return label;
}

void StatusIndicators::SetPrompt(const QString& prompt)
{
    // Carriage returns become spaces, which keeps the prompt on one line.
    m_Prompt->setText(prompt.isEmpty() ? m_IdlePrompt : QString(prompt).replace(u'\r', u' '));
}

bool StatusIndicators::SetPath(const QString& path)
{
    // A path that differs only in case, such as "Film.avi" and "film.avi", counts as the same, and
    // the spelling already shown stays.
    if (path.compare(m_Path->text(), Qt::CaseInsensitive) == 0 && path.size() == m_Path->text().size())
        return false;
    m_Path->setText(path);
    return true;
}

void StatusIndicators::SetCounter(QLabel* label, qsizetype& cached, qsizetype value)
{
    if (value == cached)
        return;
    cached = value;
    label->setText(QString::number(value));
}

void StatusIndicators::SetCounts(qsizetype rows, qsizetype marked, qsizetype missing)
{
    SetCounter(m_Rows, m_RowsShown, rows);
    SetCounter(m_Marked, m_MarkedShown, marked);
    SetCounter(m_Missing, m_MissingShown, missing);
}

void StatusIndicators::SetShowAllAction(QAction* showAll)
{
    // The button takes its text and enabled state from the action and triggers it when clicked.
    m_ShowAll->setDefaultAction(showAll);
}

void StatusIndicators::SetShown(qsizetype shown, qsizetype total, const QString& shownBy)
{
    // With 11 of 300 entries shown and "Suche" as the reason, the text is "Suche: 11 von 300
    // Einträgen". With 300 of 300, label and button are hidden and the old text stays in the label
    // unseen.
    const bool hiding = shown < total;
    if (hiding) {
        const QLocale locale;
        m_Shown->setText(
            u"%1: %2 von %3 Einträgen"_s.arg(shownBy, locale.toString(shown), locale.toString(total)));
    }
    m_Shown->setVisible(hiding);
    m_ShowAll->setVisible(hiding);
}

QString StatusIndicators::Shown() const
{
    // isVisible is also false while the window itself is not shown, so the result is empty then
    // too.
    return m_Shown->isVisible() ? m_Shown->text() : QString();
}

QString StatusIndicators::Prompt() const
{
    return m_Prompt->text();
}
QString StatusIndicators::Path() const
{
    return m_Path->text();
}
QString StatusIndicators::Rows() const
{
    return m_Rows->text();
}
QString StatusIndicators::Marked() const
{
    return m_Marked->text();
}
QString StatusIndicators::Missing() const
{
    return m_Missing->text();
}
