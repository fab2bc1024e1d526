#pragma once

#include "gui/frame/CommandContext.h"

#include <QList>
#include <QObject>

class FileTypeTable;

// The file-type commands: tick all, tick none, one check box per file type in the ribbon, and the
// dialog "Datentypen", after which the check boxes are built anew.
class FileTypeCommands : public QObject
{
    Q_OBJECT

public:
    // `fileTypes` is the program's current table; the commands tick its rows and edit it.
    FileTypeCommands(const CommandContext& context, FileTypeTable& fileTypes);

    // Numbers the file types from 5000 and gives each a check box.
    void RebuildPanel();

private:
    void EditTable();

    const CommandContext m_Ctx;
    FileTypeTable& m_FileTypes;
    QList<int> m_PanelIds; // the check boxes' commands
};
