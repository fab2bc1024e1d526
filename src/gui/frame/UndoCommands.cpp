/*
 * Binds undo and redo to the project's history and keeps their tool tips in step with it. Both
 * commands run through one method, which then requests a command update; the table's Updated
 * signal in turn rewrites the tips.
 */
#include "gui/frame/UndoCommands.h"

#include "core/catalogue/ProjectDocument.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/PlainText.h"
#include "gui/list/CatalogueView.h"

#include <QAction>
#include <QMainWindow>

using namespace Qt::StringLiterals;
using namespace CommandIds;

UndoCommands::UndoCommands(const CommandContext& context)
    : QObject(&context.m_Window), m_Ctx(context), m_Operations(context.m_Doc, context.m_View)
{
    CommandTable& commands = m_Ctx.m_Commands;
    commands.Bind(
        kUndo, [this] { Run(true); }, [this] { return m_Operations.CanUndo(); });
    commands.Bind(
        kRedo, [this] { Run(false); }, [this] { return m_Operations.CanRedo(); });
    // setShortcuts replaces the whole list of keys, so both combinations have to be given
    // together.
    if (QAction* redo = commands.Action(kRedo))
        redo->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(&commands, &CommandTable::Updated, this, &UndoCommands::UpdateToolTips);
}

void UndoCommands::Run(bool undo)
{
    if (undo)
        m_Operations.Undo();
    else
        m_Operations.Redo();
    m_Ctx.m_Commands.ScheduleUpdate();
}

void UndoCommands::UpdateToolTips()
{
    const UndoStack& history = m_Ctx.m_Doc.History();
    const auto update = [this](int id, const QString& step) {
        QAction* action = m_Ctx.m_Commands.Action(id);
        if (!action)
            return;
        const QString title = m_Ctx.m_Commands.Title(id);
        // With the title "Rückgängig" and the step "Geodaten eines Eintrags" the tip reads
        // "Rückgängig: Geodaten eines Eintrags"; without a step it is the title alone.
        const QString tip = PlainText::ToolTip(step.isEmpty() ? title : title + u": "_s + step);
        if (action->toolTip() != tip)
            action->setToolTip(tip);
    };
    update(kUndo, history.UndoText());
    update(kRedo, history.RedoText());
}
