#pragma once

#include <QObject>

class MainFrame;
class Profile;

// The file-type commands: tick all, tick none, one check box per file type in the ribbon, and the
// dialog "Datentypen", after which the check boxes are built anew.
class FileTypeCommands : public QObject
{
    Q_OBJECT

public:
    FileTypeCommands(MainFrame& frame, Profile& profile);

    // Numbers the file types from 5000 and gives each a check box.
    void RebuildPanel();

private:
    void EditTable();

    MainFrame& m_Frame;
    Profile& m_Profile;
};
