#pragma once

#include "gui/kit/CommandTable.h"

// The program's commands: number, label string (or label), kind and key, in the order of the
// ribbon's tables.
const QList<CommandTable::Definition>& CommandDefinitions();
