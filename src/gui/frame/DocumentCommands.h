#pragma once

#include "gui/frame/CommandContext.h"
#include "gui/frame/RecentFiles.h"

#include "core/catalogue/ProjectLock.h"

#include <memory>
#include <QObject>
#include <QString>

// The project's commands: new, open, save, save as, close and the recent files. Every way of
// leaving a project with unsaved changes asks first; a project that cannot be read or written is
// reported and nothing is lost. The window keeps an opened project's lock until it closes it: a
// project another program has open is offered read-only, and a file something else wrote since it
// was loaded is not overwritten without asking.
class DriveProvider;
class EntryList;
class ProgressLine;
class ProjectLoader;
struct LoadedProject;

class DocumentCommands : public QObject
{
    Q_OBJECT

public:
    explicit DocumentCommands(const CommandContext& context);

    // Asks whether to save a modified project: true when the caller may go on ("Ja" and saved, or
    // "Nein"), false for "Abbrechen" or a failed save.
    bool SaveModified();
    void NewProject();
    // Opens a project; with `ask`, a modified project is offered for saving first. A file that
    // cannot be read is reported and leaves an empty project. The file is read on a worker while
    // the window answers and shows the progress in the status bar; its parts are disabled until
    // the entries are there, and "Abbrechen" keeps the project open before.
    bool OpenProject(const QString& path, bool ask = true);
    // Whether a project is being read, and stopping that (the window is closing).
    bool IsLoading() const { return m_Loading; }
    void CancelLoading();
    ProgressLine& LoadProgress() { return *m_ProgressLine; }
    ProjectLoader& Loader() { return *m_Loader; }
    // From this many entries on, saving shows a progress window.
    static constexpr qsizetype kSaveAtOnce = 20000;
    bool Save();
    bool SaveAs();
    void SaveRecentFiles() const;
    const RecentFiles& GetRecentFiles() const { return m_Recent; }

    // The file dialogs, replaceable in tests.
    std::function<QString()> m_AskOpenPath;
    std::function<QString(const QString& suggestion)> m_AskSavePath;
    // The save question; returns QMessageBox::Yes, No or Cancel.
    std::function<int(const QString& title)> m_AskSaveChanges;
    // Another program has the project: true opens it read-only, false cancels the opening.
    std::function<bool(const QString& message)> m_AskReadOnly;
    // The file was changed since it was loaded: what to do instead of simply saving.
    enum class ChangedFileAnswer
    {
        SaveAnyway,
        SaveAs,
        Cancel,
    };
    std::function<ChangedFileAnswer(const QString& message)> m_AskChangedFile;

private:
    void ChooseAndOpen();
    // Takes the lock of the project at `path` for opening it; null with `readOnly` set when the user
    // chose to read a project another program holds, null with `cancelled` when he did not.
    std::unique_ptr<ProjectLock> LockForOpening(const QString& path, bool& readOnly, bool& cancelled);
    bool SaveTo(const QString& path);
    // Reads `path` on the worker and waits for it in a local event loop.
    void ReadOnWorker(const QString& path, LoadedProject& loaded);
    void SetWindowBusy(bool busy);
    // Writes a big project through ProjectSaver behind a modal progress window, a small one at once.
    bool WriteProject(const QString& path, const EntryList& entries, DriveProvider* drives, QString& error);
    void AfterOpen();
    void UpdateRecentFiles();

    const CommandContext m_Ctx;
    RecentFiles m_Recent;
    ProjectLoader* m_Loader;
    ProgressLine* m_ProgressLine;
    bool m_Loading = false;
};
