#include "gui/frame/DocumentCommands.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/platform/Profile.h"
#include "core/platform/ProgramOptions.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/kit/StringTable.h"
#include "gui/list/CatalogueView.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

const QString kFilter = u"Lumikat Files (*.pkat)"_s;

} // namespace

DocumentCommands::DocumentCommands(const CommandContext& context) : QObject(&context.m_Window), m_Ctx(context)
{
    m_AskOpenPath = [this] {
        return QFileDialog::getOpenFileName(&m_Ctx.m_Window, u"Öffnen"_s, QString(), kFilter);
    };
    m_AskSavePath = [this](const QString& suggestion) {
        QString path =
            QFileDialog::getSaveFileName(&m_Ctx.m_Window, u"Speichern unter"_s, suggestion, kFilter);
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
        return box.exec();
    };

    m_Ctx.m_Commands.Bind(kFileNew, [this] { NewProject(); });
    m_Ctx.m_Commands.Bind(kFileOpen, [this] { ChooseAndOpen(); });
    m_Ctx.m_Commands.Bind(kFileSave, [this] { Save(); });
    m_Ctx.m_Commands.Bind(kFileSaveAs, [this] { SaveAs(); });
    m_Ctx.m_Commands.Bind(kFileClose, [this] { NewProject(); });
    m_Recent.Load(m_Ctx.m_Profile);
    UpdateRecentFiles();
}

bool DocumentCommands::SaveModified()
{
    ProjectDocument& doc = m_Ctx.m_Doc;
    // Pending edits of the panes count as changes too.
    doc.Broadcast(PaneMessage::DlgToListe);
    if (!doc.IsModified())
        return true;
    const QString title =
        doc.GetPathName().isEmpty() ? u"Lumikat"_s : QFileInfo(doc.GetPathName()).fileName();
    switch (m_AskSaveChanges(title)) {
    case QMessageBox::Yes:
        return Save();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void DocumentCommands::NewProject()
{
    if (!SaveModified())
        return;
    ProjectDocument& doc = m_Ctx.m_Doc;
    doc.Broadcast(PaneMessage::ResetDlg);
    m_Ctx.m_View.SetRowCount(0);
    doc.OnNewDocument();
    AfterOpen();
}

void DocumentCommands::ChooseAndOpen()
{
    if (!SaveModified())
        return;
    const QString path = m_AskOpenPath();
    if (!path.isEmpty())
        OpenProject(path, false);
}

bool DocumentCommands::OpenProject(const QString& path, bool ask)
{
    if (ask && !SaveModified())
        return false;
    ProjectDocument& doc = m_Ctx.m_Doc;
    doc.Broadcast(PaneMessage::ResetDlg);
    m_Ctx.m_View.SetRowCount(0);
    QString error;
    const bool opened = doc.OnOpenDocument(path, error);
    if (opened) {
        m_Recent.Add(path);
    } else {
        m_Recent.Remove(QFileInfo(path).absoluteFilePath());
        m_Ctx.m_Messages.ShowMessage(error);
    }
    UpdateRecentFiles();
    AfterOpen();
    return opened;
}

void DocumentCommands::AfterOpen()
{
    m_Ctx.m_View.OnInitialUpdate(m_Ctx.m_Options.m_TestAufExistenz);
    m_Ctx.m_View.setFocus();
    m_Ctx.m_Commands.ScheduleUpdate();
}

bool DocumentCommands::Save()
{
    const QString path = m_Ctx.m_Doc.GetPathName();
    return path.isEmpty() ? SaveAs() : SaveTo(path);
}

bool DocumentCommands::SaveAs()
{
    const QString current = m_Ctx.m_Doc.GetPathName();
    const QString path = m_AskSavePath(current.isEmpty() ? QDir::homePath() : current);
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
    m_Recent.Add(path);
    UpdateRecentFiles();
    m_Ctx.m_Commands.ScheduleUpdate();
    return true;
}

void DocumentCommands::SaveRecentFiles() const
{
    m_Recent.Save(m_Ctx.m_Profile);
}

void DocumentCommands::UpdateRecentFiles()
{
    QList<QAction*> actions;
    const QStringList& paths = m_Recent.Paths();
    for (int i = 0; i < RecentFiles::kMaxCount; ++i) {
        const int id = kRecentFirst + i;
        m_Ctx.m_Commands.Remove(id);
        if (i >= paths.size())
            continue;
        const QString path = paths[i];
        const QString label = u"&%1 %2"_s.arg(i + 1).arg(QFileInfo(path).fileName());
        QAction* action = m_Ctx.m_Commands.Add(id, label, m_Ctx.m_Strings.Str(kRecentFirst), path);
        m_Ctx.m_Commands.Bind(id, [this, path] { OpenProject(path); });
        actions.append(action);
    }
    m_Ctx.m_Ribbon.SetRecentFiles(actions);
}
