#pragma once

#include "core/platform/Profile.h"
#include "gui/frame/DocumentCommands.h"
#include "gui/frame/MainFrame.h"
#include "gui/kit/StringTable.h"

#include <QMessageBox>
#include <QTemporaryDir>

// The main window for the window benchmarks: its settings live in a temporary folder, the existence
// test stays off so that the figures show the window's own work, and unsaved changes are dropped
// without asking. Shown at 1280 x 800.
struct BenchFrame
{
    BenchFrame()
        : m_Profile(m_Dir.filePath(QStringLiteral("Lumikat.ini"))),
          m_Frame(FrameServices{m_Profile, m_Strings, nullptr, [] {
                                    return DriveInfoList();
                                }})
    {
        m_Frame.Options().m_TestAufExistenz = false;
        m_Frame.GetDocumentCommands().m_AskSaveChanges = [](const QString&) {
            return int(QMessageBox::No);
        };
        m_Frame.resize(1280, 800);
        m_Frame.show();
    }

    QTemporaryDir m_Dir;
    Profile m_Profile;
    StringTable m_Strings;
    MainFrame m_Frame;
};
