#pragma once

#include "platform/Profile.h"
#include "shell/DocumentCommands.h"
#include "shell/MainFrame.h"
#include "shell/StringTable.h"

#include <QMessageBox>
#include <QTemporaryDir>

// The main window for the window benchmarks: its settings live in a temporary folder, the existence
// test stays off so that the figures show the window's own work, and unsaved changes are dropped
// without asking. Shown at 1280 x 800.
struct CBenchFrame
{
    CBenchFrame()
        : m_Profile(m_Dir.filePath(QStringLiteral("Lumikat.ini"))),
          m_Frame(CFrameServices{m_Profile, m_Strings, nullptr, [] {
                                     return CArrayDriveInfo();
                                 }})
    {
        m_Frame.Options().m_TestAufExistenz = false;
        m_Frame.DocumentCommands().m_AskSaveChanges = [](const QString&) {
            return int(QMessageBox::No);
        };
        m_Frame.resize(1280, 800);
        m_Frame.show();
    }

    QTemporaryDir m_Dir;
    CProfile m_Profile;
    CStringTable m_Strings;
    CMainFrame m_Frame;
};
