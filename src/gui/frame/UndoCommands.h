#pragma once

#include "core/undo/UndoOperations.h"
#include "gui/frame/CommandContext.h"

#include <QObject>

// "Rückgängig" and "Wiederholen": enabled while the project's history has a step to take back or
// to make again, their tool tips naming that step. Their keys (Strg+Z, Strg+Y, Strg+Umschalt+Z)
// belong to the window; an editable text field with the focus keeps them for its own typing.
class UndoCommands : public QObject
{
    Q_OBJECT

public:
    explicit UndoCommands(const CommandContext& context);

    UndoOperations& Operations() { return m_Operations; }

private:
    void Run(bool undo);
    void UpdateToolTips();

    const CommandContext m_Ctx;
    UndoOperations m_Operations;
};
