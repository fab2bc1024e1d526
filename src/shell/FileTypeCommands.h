#pragma once

#include <QObject>

class CMainFrame;
class CProfile;

// The file-type commands: tick all, tick none, one check box per file type in the ribbon, and the
// dialog "Datentypen", after which the check boxes are built anew.
class CFileTypeCommands : public QObject
{
    Q_OBJECT

public:
    CFileTypeCommands(CMainFrame& frame, CProfile& profile);

    // Numbers the file types from 5000 and gives each a check box.
    void RebuildPanel();

private:
    void EditTable();

    CMainFrame& m_Frame;
    CProfile& m_Profile;
};
