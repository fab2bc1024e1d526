#pragma once

#include <functional>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QTimer>

class StringTable;
class QAction;
class QWidget;

// Every command of the program with its label, status-bar prompt, tool-tip title, key, handler and
// enable and tick rules, each a QAction that ribbon, menus and keys share. The program declares its
// commands in one place and hands them to the table; the area that owns a command binds its handler
// and rules. One
// UpdateCommandUI pass evaluates every rule; ScheduleUpdate asks for one after anything that can
// change a rule.
class CommandTable : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;

    enum class Kind
    {
        Button,
        CheckBox,
        Radio,  // one of a group (the looks)
        Slider, // the value is the slider's; the handler reads it
        Link,
        MenuButton, // no command of its own: opens a menu
    };

    // One declared command.
    struct Definition
    {
        int m_Id;
        int m_LabelString; // 0: the label is m_Label
        const char16_t* m_Label;
        Kind m_Kind = Kind::Button;
        QKeySequence m_Key = {};
    };

    // Creates the actions of the declared commands. `strings` must outlive the table.
    CommandTable(const StringTable& strings, const QList<Definition>& definitions, QObject* parent = nullptr);
    ~CommandTable() override;

    // The action of a command; null for a number nobody declared or added.
    QAction* Action(int id) const { return m_Commands.value(id).m_Action; }
    QList<int> Ids() const { return m_Commands.keys(); }
    Kind KindOf(int id) const { return m_Commands.value(id).m_Kind; }
    // The label without its key tip, the prompt and the tool-tip title of a command.
    QString Label(int id) const;
    QString Prompt(int id) const;
    QString Title(int id) const;

    // Adds a command made at run time (file types, programs, recent files); replaces one of the
    // same number.
    QAction* Add(int id, const QString& label, const QString& prompt, const QString& title,
                 Kind kind = Kind::Button);
    void Remove(int id);

    // What a command does and when it is enabled and ticked. A command without a handler tells the
    // user that it is not available yet; one without an enable rule is always enabled.
    void Bind(int id, Handler handler, Rule enabled = {}, Rule checked = {});
    void SetEnableRule(int id, Rule enabled);
    void SetCheckRule(int id, Rule checked);
    bool HasHandler(int id) const { return bool(m_Commands.value(id).m_Handler); }

    // Runs a command as its action would (only when enabled).
    void Execute(int id);

    // While blocked no command runs, by key, button or Execute, and every action shows disabled;
    // for work during which the window answers but nothing may change, such as reading a project.
    void SetBlocked(bool blocked);

    // Evaluates every rule now.
    void UpdateCommandUI();
    // Asks for one UpdateCommandUI pass once the current event is handled.
    void ScheduleUpdate();

Q_SIGNALS:
    // A command without a handler was chosen.
    void NotAvailable(int id);
    // Any command ran.
    void Executed(int id);
    // Sent after each UpdateCommandUI pass.
    void Updated();

private:
    struct Command
    {
        QAction* m_Action = nullptr;
        Kind m_Kind = Kind::Button;
        QString m_Label;
        QString m_Prompt;
        QString m_Title;
        Handler m_Handler;
        Rule m_Enabled;
        Rule m_Checked;
    };

    QAction* MakeAction(int id, Command& command);
    void OnTriggered(int id);

    const StringTable& m_Strings;
    QHash<int, Command> m_Commands;
    QTimer m_UpdateTimer;
    bool m_Blocked = false;
    QSet<QAction*> m_DisabledBeforeBlock;
};
