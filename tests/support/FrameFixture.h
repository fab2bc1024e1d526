#pragma once

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"
#include "core/platform/Profile.h"
#include "gui/frame/DocumentCommands.h"
#include "gui/frame/MainFrame.h"
#include "gui/kit/StringTable.h"
#include "gui/list/CatalogueView.h"

#include <memory>
#include <ostream>
#include <QMessageBox>
#include <QTemporaryDir>

// Readable texts in the failure messages of GoogleTest.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A main window over settings in a temporary folder, with the save question answered by the test.
struct FrameFixture
{
    FrameFixture() { MakeFrame(); }

    void MakeFrame()
    {
        m_Frame.reset();
        m_Frame = std::make_unique<MainFrame>(FrameServices{m_Profile, m_Strings, nullptr, [this] {
                                                                return m_Drives;
                                                            }});
        // Opening shows every entry; the tests of the search dialog ask for it themselves.
        m_Frame->View().m_ChooseShownEntries = {};
        m_Frame->GetDocumentCommands().m_AskSaveChanges = [this](const QString&) {
            ++m_SaveQuestions;
            return m_SaveAnswer;
        };
    }

    QString Path(const QString& name) const { return m_Dir.filePath(name); }

    // Writes a project of entries named after `names`; their files exist when `existing` says so.
    QString WriteProject(const QString& name, const QList<std::pair<QString, qint64>>& namesAndDurations,
                         bool existing = true)
    {
        EntryList entries(true);
        for (const auto& [fileName, duration] : namesAndDurations) {
            auto entry = std::make_unique<CatalogueEntry>();
            entry->m_Verzeichnis = m_Dir.path() + u'/';
            entry->m_Dateiname = fileName;
            entry->m_Typ = CatalogueEntry::TypeOfFileName(fileName);
            if (duration >= 0) {
                entry->m_Media.Edit().m_Duration = duration;
            }
            if (existing) {
                QFile file(Path(fileName));
                file.open(QIODevice::WriteOnly);
            }
            entries.Add(std::move(entry));
        }
        QString error;
        const QString path = Path(name);
        ProjectFile::Save(path, entries, nullptr, error);
        return path;
    }

    QTemporaryDir m_Dir;
    Profile m_Profile{m_Dir.filePath(QStringLiteral("Lumikat.ini"))};
    StringTable m_Strings;
    DriveInfoList m_Drives;
    std::unique_ptr<MainFrame> m_Frame;
    int m_SaveAnswer = QMessageBox::No;
    int m_SaveQuestions = 0;
};
