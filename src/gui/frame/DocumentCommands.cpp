/*
 * Runs the commands that create, open and save a project, and keeps the list of recent files in
 * step with them. Whatever would replace the open project first goes through SaveModified, then a
 * lock is sought and a worker reads the file while a local event loop keeps the window alive. Only
 * a finished read, good or bad, displaces the old project. Saving ends in SaveTo, whose document
 * calls back into WriteProject. The flag m_Loading is shared by these paths and turns away
 * commands that arrive during a load.
 */
#include "gui/frame/DocumentCommands.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/catalogue/ProjectFile.h"
#include "core/catalogue/ProjectLoader.h"
#include "core/catalogue/ProjectSaver.h"
#include "core/platform/Profile.h"
#include "core/platform/ProgramOptions.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "gui/kit/ProgressDialog.h"
#include "gui/kit/ProgressLine.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/kit/StringTable.h"
#include "gui/list/CatalogueView.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Open and save dialogs share this filter; its suffix has to match the one m_AskSavePath appends.
const QString kFilter = u"Lumikat-Projekte (*.pkat)"_s;

// A warning with the given buttons, the last one for Esc; returns the index of the one chosen, -1 when
// the box was closed otherwise.
int AskWithButtons(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton)
{
    // The list must not be empty and defaultButton must be an index into it, because both are used
    // unchecked below.
    QMessageBox box(QMessageBox::Warning, u"Lumikat"_s, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText); // texts name files, programs and hosts
    QList<QPushButton*> pushButtons;
    // The last button is recognised by its text, so the labels have to differ from one another.
    for (const QString& label : buttons)
        pushButtons.append(box.addButton(label, label == buttons.last() ? QMessageBox::RejectRole
                                                                        : QMessageBox::AcceptRole));
    box.setDefaultButton(pushButtons.at(defaultButton));
    // Escape counts as a click on the last button: with two buttons it yields 1, which
    // m_AskReadOnly takes as a refusal.
    box.setEscapeButton(pushButtons.constLast());
    box.exec();
    return int(pushButtons.indexOf(box.clickedButton()));
}

} // namespace

DocumentCommands::DocumentCommands(const CommandContext& context)
    : QObject(&context.m_Window), m_Ctx(context), m_Loader(new ProjectLoader(this)),
      m_ProgressLine(new ProgressLine(context.m_Window.statusBar()))
{
    // Position 0 puts the line at the left end of the status bar, where it stays hidden until a
    // load begins.
    m_Ctx.m_Window.statusBar()->insertWidget(0, m_ProgressLine);
    m_ProgressLine->hide();
    connect(m_Loader, &ProjectLoader::Progressed, m_ProgressLine, &ProgressLine::SetPercent);
    connect(m_ProgressLine, &ProgressLine::Cancelled, this, &DocumentCommands::CancelLoading);
    // The questions are stored as functions, so that they can be replaced without touching the
    // commands that ask them.
    m_AskOpenPath = [this] {
        return QFileDialog::getOpenFileName(&m_Ctx.m_Window, u"Öffnen"_s, QString(), kFilter);
    };
    m_AskSavePath = [this](const QString& suggestion) {
        QString path =
            QFileDialog::getSaveFileName(&m_Ctx.m_Window, u"Speichern unter"_s, suggestion, kFilter);
        // A name typed without a suffix gets one: "urlaub" becomes "urlaub.pkat", while
        // "urlaub.bak" stays as it is. An empty path means cancelled and must stay empty, since
        // SaveAs tests for that.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += u".pkat"_s;
        return path;
    };
    m_AskSaveChanges = [this](const QString& title) {
        QMessageBox box(QMessageBox::Warning, u"Lumikat"_s, u"Änderungen in „%1“ speichern?"_s.arg(title),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &m_Ctx.m_Window);
        box.setTextFormat(Qt::PlainText); // texts name files and projects
        box.button(QMessageBox::Yes)->setText(u"Ja"_s);
        box.button(QMessageBox::No)->setText(u"Nein"_s);
        box.button(QMessageBox::Cancel)->setText(u"Abbrechen"_s);
        box.setDefaultButton(QMessageBox::Yes);
        // The result is the standard button pressed; SaveModified treats whatever is neither Yes
        // nor No as a cancel.
        return box.exec();
    };
    m_AskReadOnly = [this](const QString& message) {
        return AskWithButtons(&m_Ctx.m_Window, message, {u"Nur lesen"_s, u"Abbrechen"_s}, 0) == 0;
    };
    m_AskChangedFile = [this](const QString& message) {
        switch (AskWithButtons(&m_Ctx.m_Window, message,
                               {u"Trotzdem speichern"_s, u"Speichern unter …"_s, u"Abbrechen"_s},
                               1)) { // Enter keeps both versions
        case 0:
            return ChangedFileAnswer::SaveAnyway;
        case 1:
            return ChangedFileAnswer::SaveAs;
        // Covers both index 2, the cancel button or Escape, and -1, so an unclear answer never
        // writes the file.
        default:
            return ChangedFileAnswer::Cancel;
        }
    };
    m_Ctx.m_Doc.KeepLocks();
    // The document keeps this function and it uses the object behind it, so it may be called only
    // while this object exists.
    m_Ctx.m_Doc.SetProjectWriter(
        [this](const QString& path, const EntryList& entries, DriveProvider* drives, QString& error) {
            return WriteProject(path, entries, drives, error);
        });

    m_Ctx.m_Commands.Bind(kFileNew, [this] { NewProject(); });
    m_Ctx.m_Commands.Bind(kFileOpen, [this] { ChooseAndOpen(); });
    m_Ctx.m_Commands.Bind(
        kFileSave, [this] { Save(); }, [this] { return !m_Ctx.m_Doc.IsReadOnly(); });
    m_Ctx.m_Commands.Bind(kFileSaveAs, [this] { SaveAs(); });
    // Closing a project leaves an empty one in the same window, which is just what starting a new
    // one does.
    m_Ctx.m_Commands.Bind(kFileClose, [this] { NewProject(); });
    m_Recent.Load(m_Ctx.m_Profile);
    UpdateRecentFiles();
}

// True means that the caller may now discard the open project: nothing was changed, the changes
// were saved, or the user gave them up.
bool DocumentCommands::SaveModified()
{
    if (m_Loading)
        return false;
    ProjectDocument& doc = m_Ctx.m_Doc;
    // Pending edits of the panes count as changes too.
    doc.Broadcast(PaneMessage::DlgToListe);
    if (!doc.IsModified())
        return true;
    const QString title =
        doc.GetPathName().isEmpty() ? u"Lumikat"_s : QFileInfo(doc.GetPathName()).fileName();
    switch (m_AskSaveChanges(title)) {
    case QMessageBox::Yes:
        // A save that fails or is cancelled returns false as well, so the caller stops and the
        // changes are not lost.
        return Save();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void DocumentCommands::NewProject()
{
    if (m_Loading || !SaveModified())
        return;
    ProjectDocument& doc = m_Ctx.m_Doc;
    // Panes and list are emptied before the document changes; OpenProject keeps the same order.
    doc.Broadcast(PaneMessage::ResetDlg);
    m_Ctx.m_View.SetRowCount(0);
    doc.OnNewDocument();
    AfterOpen();
}

void DocumentCommands::ChooseAndOpen()
{
    if (m_Loading || !SaveModified())
        return;
    const QString path = m_AskOpenPath();
    // SaveModified has already asked, so false keeps OpenProject from asking a second time.
    if (!path.isEmpty())
        OpenProject(path, false);
}

// Returns the lock only when it was taken. A null result has three meanings, told apart by the
// flags: readOnly when the user agreed to open without saving, cancelled when not, and neither
// when no lock is possible at that place, where opening goes on normally.
std::unique_ptr<ProjectLock> DocumentCommands::LockForOpening(const QString& path, bool& readOnly,
                                                              bool& cancelled)
{
    readOnly = false;
    cancelled = false;
    // Opening the project that is open here again: its lock passes on.
    if (m_Ctx.m_Doc.HoldsLockOf(path))
        m_Ctx.m_Doc.ReleaseLock();
    auto lock = std::make_unique<ProjectLock>(path);
    const ProjectLock::Result result = lock->Lock(0);
    if (result == ProjectLock::Result::Taken)
        return lock;
    if (result == ProjectLock::Result::NotPossible)
        return nullptr; // a read-only folder or medium: saving there says why on its own
    const QString name = QDir::toNativeSeparators(path);
    // Name and holder are filled in by a single call, so a "%2" inside the path is not mistaken
    // for a placeholder.
    const QString why = result == ProjectLock::Result::InUse
                            ? u"Das Projekt „%1“ ist bereits in einem anderen Programm geöffnet%2."_s.arg(
                                  name, lock->HolderText())
                            : lock->UnusableMessage();
    if (m_AskReadOnly(why + u"\n\nEs kann nur zum Lesen geöffnet werden; Änderungen lassen sich dann mit "
                            u"»Speichern unter …« in einer anderen Datei sichern."_s))
        readOnly = true;
    else
        cancelled = true;
    return nullptr;
}

bool DocumentCommands::OpenProject(const QString& path, bool ask)
{
    if (m_Loading || (ask && !SaveModified()))
        return false;
    bool readOnly = false;
    bool cancelled = false;
    std::unique_ptr<ProjectLock> lock = LockForOpening(path, readOnly, cancelled);
    if (cancelled)
        return false;
    ProjectDocument& doc = m_Ctx.m_Doc;
    LoadedProject loaded;
    ReadOnWorker(path, loaded);
    // This has to be tested before anything is emptied below, as the old project is still complete
    // at this point.
    if (loaded.m_Cancelled) {
        // The project open before stays, with its lock when it was this one.
        doc.KeepLock(std::move(lock));
        m_Ctx.m_Commands.ScheduleUpdate();
        return false;
    }
    doc.Broadcast(PaneMessage::ResetDlg);
    m_Ctx.m_View.SetRowCount(0);
    const bool opened = loaded.Succeeded();
    if (opened) {
        // The lock passes to the document here; it is null for a project opened read-only.
        doc.TakeOpened(loaded, std::move(lock), readOnly);
        m_Recent.Add(path);
    } else {
        // By now the list is empty, so a failed read ends with a new, empty project and not with
        // the previous one.
        doc.OnNewDocument();
        m_Recent.Remove(QFileInfo(path).absoluteFilePath());
        m_Ctx.m_Messages.ShowMessage(loaded.m_Error);
    }
    UpdateRecentFiles();
    AfterOpen();
    return opened;
}

void DocumentCommands::ReadOnWorker(const QString& path, LoadedProject& loaded)
{
    // The window answers while the worker reads: it paints, shows the share read and lets
    // "Abbrechen" be pressed; everything else is disabled, so that the project open before stays
    // as it is until the new one takes its place.
    m_Loading = true;
    SetWindowBusy(true);
    m_ProgressLine->Begin(u"Projekt wird geladen … %1 %"_s, true);
    QEventLoop wait;
    // Connected before Start, so that the result cannot be missed. The loop is also the context
    // object, which ties the connection to its lifetime; quit works only on a running loop, so the
    // signal has to arrive after exec has begun.
    const QMetaObject::Connection finished =
        connect(m_Loader, &ProjectLoader::Finished, &wait, [&](const LoadedProject& project) {
            loaded = project;
            wait.quit();
        });
    m_Loader->Start(path);
    wait.exec();
    disconnect(finished);
    m_ProgressLine->End();
    SetWindowBusy(false);
    m_Loading = false;
}

void DocumentCommands::CancelLoading()
{
    if (!m_Loading)
        return;
    m_ProgressLine->CancelButton()->setEnabled(false);
    // This only asks the worker to stop. ReadOnWorker goes on waiting until Finished arrives, and
    // OpenProject then sees m_Cancelled.
    m_Loader->Cancel();
}

// The status bar is left out on purpose, because it holds the cancel button.
void DocumentCommands::SetWindowBusy(bool busy)
{
    QMainWindow& window = m_Ctx.m_Window;
    if (window.menuWidget())
        window.menuWidget()->setEnabled(!busy);
    if (window.centralWidget())
        window.centralWidget()->setEnabled(!busy);
    // Panes are direct children of the main window, so dock widgets nested deeper are not touched.
    for (QDockWidget* pane : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        pane->setEnabled(!busy);
    // The commands' keys belong to the window itself, which stays enabled for "Abbrechen".
    m_Ctx.m_Commands.SetBlocked(busy);
    if (busy)
        m_ProgressLine->CancelButton()->setFocus();
}

void DocumentCommands::AfterOpen()
{
    // New and opened projects both come through here, as does the empty one after a failed read;
    // the option decides whether the files are tested for existence.
    m_Ctx.m_View.OnInitialUpdate(m_Ctx.m_Options.m_TestAufExistenz);
    m_Ctx.m_View.setFocus();
    m_Ctx.m_Commands.ScheduleUpdate();
}

bool DocumentCommands::Save()
{
    if (m_Loading)
        return false;
    const QString path = m_Ctx.m_Doc.GetPathName();
    // A project without a file, or one opened read-only, has no path it may write to, so a new one
    // is asked for.
    if (path.isEmpty() || m_Ctx.m_Doc.IsReadOnly())
        return SaveAs();
    // Another program may have written the file since it was opened; the user decides before its
    // version is overwritten.
    if (m_Ctx.m_Doc.ChangedOnDisk(path)) {
        switch (m_AskChangedFile(u"Die Projektdatei wurde seit dem Öffnen geändert.\n„%1“\n\nBeim "
                                 u"Speichern gehen die Änderungen des anderen Programms verloren."_s.arg(
                                     QDir::toNativeSeparators(path)))) {
        case ChangedFileAnswer::SaveAnyway:
            break;
        case ChangedFileAnswer::SaveAs:
            return SaveAs();
        case ChangedFileAnswer::Cancel:
            return false;
        }
    }
    return SaveTo(path);
}

bool DocumentCommands::SaveAs()
{
    if (m_Loading)
        return false;
    const QString current = m_Ctx.m_Doc.GetPathName();
    const QString path = m_AskSavePath(current.isEmpty() ? QDir::homePath() : current);
    // Cancelling the dialog gives an empty path and thus false, which SaveModified passes on to
    // stop its caller.
    return !path.isEmpty() && SaveTo(path);
}

bool DocumentCommands::SaveTo(const QString& path)
{
    QString error;
    if (!m_Ctx.m_Doc.OnSaveDocument(path, error)) {
        // The document stays modified and the old file as it was.
        m_Ctx.m_Messages.ShowMessage(error);
        m_Ctx.m_Commands.ScheduleUpdate();
        return false;
    }
    // Reached only after a successful write, so a path that could not be saved does not enter the
    // recent files.
    m_Recent.Add(path);
    UpdateRecentFiles();
    m_Ctx.m_Commands.ScheduleUpdate();
    return true;
}

bool DocumentCommands::WriteProject(const QString& path, const EntryList& entries, DriveProvider* drives,
                                    QString& error)
{
    // Small projects are written in one go without a window; from kSaveAtOnce entries on, the work
    // is cut into steps that report progress.
    if (entries.GetSize() < kSaveAtOnce)
        return ProjectFile::Save(path, entries, drives, error);
    // The progress window is modal: nothing changes the entries while they are encoded, and only
    // this thread reads them; the writing thread sees the encoded bytes.
    ProjectSaver saver(path, entries, drives);
    ProgressRecord record;
    record.m_Line1 = u"Projekt wird gespeichert …"_s;
    record.m_Line2 = QDir::toNativeSeparators(path);
    record.m_Total = entries.GetSize();
    ProgressDialog dialog(
        record,
        [&saver](ProgressRecord& progress) {
            // Each call does one step and returns whether more remain, while Done moves the bar
            // towards m_Total, the number of entries.
            const bool more = saver.Step();
            progress.m_Done = saver.Done();
            return more;
        },
        &m_Ctx.m_Window);
    dialog.exec();
    // Closed before the last step ("Abbrechen", Escape): the old file stays.
    saver.Cancel();
    // Cancel is called after a complete run too, so the outcome is read from the saver and not
    // from the dialog. Waiting comes first, because error and success are settled only once the
    // writing has ended.
    saver.Wait();
    error = saver.Error();
    return saver.Succeeded();
}

void DocumentCommands::SaveRecentFiles() const
{
    // Opening and saving change the list in memory only; this call puts it into the profile.
    m_Recent.Save(m_Ctx.m_Profile);
}

void DocumentCommands::UpdateRecentFiles()
{
    QList<QAction*> actions;
    const QStringList& paths = m_Recent.Paths();
    for (int i = 0; i < RecentFiles::kMaxCount; ++i) {
        const int id = kRecentFirst + i;
        // Every slot is cleared first, even those past the end of the list: with three paths the
        // first three numbers are added again and the rest stay removed.
        m_Ctx.m_Commands.Remove(id);
        if (i >= paths.size())
            continue;
        const QString path = paths[i];
        // The first path, ending in "urlaub.pkat", is labelled "&1 urlaub.pkat", so the digit 1
        // chooses it; the full path is passed along separately.
        const QString label = u"&%1 %2"_s.arg(i + 1).arg(QFileInfo(path).fileName());
        QAction* action = m_Ctx.m_Commands.Add(id, label, m_Ctx.m_Strings.Str(kRecentFirst), path);
        // The path is captured by value because m_Recent can change before the command is used.
        // Unlike ChooseAndOpen, this call leaves the question about unsaved changes to
        // OpenProject.
        m_Ctx.m_Commands.Bind(id, [this, path] { OpenProject(path); });
        actions.append(action);
    }
    // The ribbon has to get the new actions each time, since the earlier ones were removed above;
    // an empty list is passed on too.
    m_Ctx.m_Ribbon.SetRecentFiles(actions);
}
