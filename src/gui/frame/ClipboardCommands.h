#pragma once

#include "gui/frame/CommandContext.h"

#include <functional>
#include <QList>
#include <QObject>
#include <QStringList>

class CatalogueEntry;
class FileTypeTable;
class QMimeData;

// The clipboard commands "Einfügen", "Kopieren", "Ausschneiden" and "Entleeren", and inserting what
// is pasted or dropped onto the list: whole entries of another program window as they are, file
// paths of a file manager as new entries that are then refreshed. "Dateien hinzufügen …" and
// "Ordner hinzufügen …" add what the user chooses in the desktop's file dialogs the same way.
class ClipboardCommands : public QObject
{
    Q_OBJECT

public:
    // Dropped and pasted paths are added with the file types of `fileTypes`; `removeMarked` removes
    // the marked rows after asking (the second half of cutting).
    ClipboardCommands(const CommandContext& context, FileTypeTable& fileTypes,
                      std::function<void()> removeMarked, QObject* parent = nullptr);

    // Inserts the entries or paths `data` carries, entries first; false when it carries neither.
    bool InsertData(const QMimeData& data);

    void Copy();
    void Cut();
    void Paste();
    void Empty();
    void AddFiles();
    void AddFolder();

    // The file dialogs, replaceable in tests: the files or the folder chosen, starting in `folder`;
    // nothing when the user cancelled.
    std::function<QStringList(const QString& folder)> m_AskFiles;
    std::function<QString(const QString& folder)> m_AskFolder;

Q_SIGNALS:
    // Paths were added; the new rows are marked. Sent once the event that added them is over.
    void PathsAdded();
    // A project file was among the paths: it is to be opened instead.
    void ProjectDropped(const QString& path);

private:
    void BindCommands();
    void ReadClipboard();
    void InsertEntries(const QByteArray& payload);
    void InsertPaths(const QStringList& paths);
    // The entries added from `firstNew` of the master list on, as one step of the history.
    void PushAddition(qsizetype firstNew);
    // The folder the file dialogs start in: where the user chose last time, else the home folder.
    QString LastFolder() const;
    void RememberFolder(const QString& folder);
    // Shown after the drop or paste is over: a drag source waits until the drop returns.
    void ShowLater(const QString& text);

    const CommandContext m_Ctx;
    FileTypeTable& m_FileTypes;
    std::function<void()> m_RemoveMarked;
    bool m_ClipboardHasData = false;
    bool m_ClipboardHasEntries = false;
};
