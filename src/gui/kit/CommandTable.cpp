/*
 * Turns command definitions into QActions and routes their triggers to bound handlers. A triggered
 * action or Execute ends in OnTriggered, which runs the handler, emits the signals and schedules
 * an update. UpdateCommandUI then asks the rules and sets the enabled and ticked state of the
 * actions. Bind works only on a command that has been added, and the blocked flag holds back both
 * handlers and enable rules.
 */
#include "gui/kit/CommandTable.h"

#include "gui/kit/PlainText.h"
#include "gui/kit/StringTable.h"

#include <QAction>

CommandTable::CommandTable(const StringTable& strings, const QList<Definition>& definitions, QObject* parent)
    : QObject(parent), m_Strings(strings)
{
    // A zero interval fires once control is back in the event loop, so several ScheduleUpdate
    // calls within one event lead to a single pass.
    m_UpdateTimer.setSingleShot(true);
    m_UpdateTimer.setInterval(0);
    connect(&m_UpdateTimer, &QTimer::timeout, this, &CommandTable::UpdateCommandUI);

    for (const Definition& definition : definitions) {
        const QString label = definition.m_LabelString ? strings.Label(definition.m_LabelString)
                                                       : QString::fromUtf16(definition.m_Label);
        // Prompt and title go by the command's own number, even where the label comes from another
        // string.
        QAction* action = Add(definition.m_Id, label, strings.Prompt(definition.m_Id),
                              strings.Title(definition.m_Id), definition.m_Kind);
        action->setShortcut(definition.m_Key);
    }
}

CommandTable::~CommandTable() = default;

QString CommandTable::Label(int id) const
{
    return m_Commands.value(id).m_Label;
}

QString CommandTable::Prompt(int id) const
{
    return m_Commands.value(id).m_Prompt;
}

QString CommandTable::Title(int id) const
{
    return m_Commands.value(id).m_Title;
}

QAction* CommandTable::Add(int id, const QString& label, const QString& prompt, const QString& title,
                           Kind kind)
{
    // Replacing starts from an empty entry: the handler, rules and shortcut of the former command
    // are gone, and pointers to its action must be fetched anew.
    Remove(id);
    Command& command = m_Commands[id];
    command.m_Kind = kind;
    command.m_Label = label;
    command.m_Prompt = prompt;
    command.m_Title = title;
    return MakeAction(id, command);
}

QAction* CommandTable::MakeAction(int id, Command& command)
{
    auto* action = new QAction(command.m_Label, this);
    action->setObjectName(QString::number(id));
    action->setData(id);
    action->setStatusTip(command.m_Prompt);
    // A tool tip shows the title; a control showing only its picture is named by it too.
    action->setToolTip(PlainText::ToolTip(
        command.m_Title.isEmpty() ? StringTable::WithoutMnemonic(command.m_Label) : command.m_Title));
    action->setCheckable(command.m_Kind == Kind::CheckBox || command.m_Kind == Kind::Radio);
    action->setIconVisibleInMenu(true);
    // Captures the number and not the entry, because inserting or erasing commands can move or
    // drop entries of the hash.
    connect(action, &QAction::triggered, this, [this, id] { OnTriggered(id); });
    command.m_Action = action;
    return action;
}

void CommandTable::Remove(int id)
{
    const auto it = m_Commands.constFind(id);
    if (it == m_Commands.cend())
        return;
    // Later: a command may remove itself while its action is being triggered.
    it->m_Action->setVisible(false);
    it->m_Action->deleteLater();
    m_Commands.erase(it);
}

// Replaces all three at once, so a rule left out clears the one set before. An unknown number is
// ignored.
void CommandTable::Bind(int id, Handler handler, Rule enabled, Rule checked)
{
    const auto it = m_Commands.find(id);
    if (it == m_Commands.end())
        return;
    it->m_Handler = std::move(handler);
    it->m_Enabled = std::move(enabled);
    it->m_Checked = std::move(checked);
    ScheduleUpdate();
}

void CommandTable::SetEnableRule(int id, Rule enabled)
{
    if (const auto it = m_Commands.find(id); it != m_Commands.end())
        it->m_Enabled = std::move(enabled);
    ScheduleUpdate();
}

void CommandTable::SetCheckRule(int id, Rule checked)
{
    if (const auto it = m_Commands.find(id); it != m_Commands.end())
        it->m_Checked = std::move(checked);
    ScheduleUpdate();
}

void CommandTable::Execute(int id)
{
    // The rule is asked now: a command posted by a key may arrive before the next update pass.
    const auto it = m_Commands.constFind(id);
    if (!m_Blocked && it != m_Commands.cend() && (!it->m_Enabled || it->m_Enabled()))
        OnTriggered(id);
}

void CommandTable::SetBlocked(bool blocked)
{
    // A second block must not get past here: the first has disabled every action, so all those
    // without a rule would be recorded as disabled and stay so after unblocking.
    if (blocked == m_Blocked)
        return;
    m_Blocked = blocked;
    // The rules decide for the others; those without a rule come back as they were, and one added
    // meanwhile enabled.
    for (const Command& command : std::as_const(m_Commands)) {
        if (command.m_Enabled)
            continue;
        // Example: of two commands without a rule, A enabled and B disabled, blocking records only
        // B; unblocking then enables A and leaves B disabled.
        if (blocked && !command.m_Action->isEnabled())
            m_DisabledBeforeBlock.insert(command.m_Action);
        else if (!blocked)
            command.m_Action->setEnabled(!m_DisabledBeforeBlock.contains(command.m_Action));
    }
    if (!blocked)
        m_DisabledBeforeBlock.clear();
    // Called directly, not scheduled, so that the actions already show the new state when
    // SetBlocked returns.
    UpdateCommandUI();
}

void CommandTable::OnTriggered(int id)
{
    const auto it = m_Commands.constFind(id);
    if (m_Blocked || it == m_Commands.cend())
        return;
    // A copy: the handler may rebuild the table (file types, programs) and drop this command.
    const Handler handler = it->m_Handler;
    if (handler)
        handler();
    else
        Q_EMIT NotAvailable(id);
    // Sent after NotAvailable as well. From here on only the number is used, since the handler may
    // have removed the entry.
    Q_EMIT Executed(id);
    ScheduleUpdate();
}

void CommandTable::UpdateCommandUI()
{
    // This pass also serves a request still pending, which would otherwise repeat it.
    m_UpdateTimer.stop();
    for (const Command& command : std::as_const(m_Commands)) {
        if (m_Blocked)
            command.m_Action->setEnabled(false);
        else if (command.m_Enabled)
            command.m_Action->setEnabled(command.m_Enabled());
        // Tick rules are asked even while blocked. setChecked emits toggled but not triggered, so
        // no handler runs from here.
        if (command.m_Checked)
            command.m_Action->setChecked(command.m_Checked());
    }
    Q_EMIT Updated();
}

void CommandTable::ScheduleUpdate()
{
    if (!m_UpdateTimer.isActive())
        m_UpdateTimer.start();
}
