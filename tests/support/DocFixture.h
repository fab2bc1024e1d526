#pragma once

#include "core/catalogue/ListOperations.h"
#include "core/catalogue/PaneMessage.h"
#include "core/catalogue/PlainListView.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/UserMessages.h"

#include <QStringList>

// Records every announcement as "NAME:entry-file-name" (or "NAME:-" without an entry).
class RecordingBroadcaster : public PaneBroadcaster
{
public:
    void BroadcastToPanes(PaneMessage message, PaneMessageArgs& args) override
    {
        m_Log.append(PaneMessageName(message) + u':' +
                     (args.entry ? args.entry->m_Dateiname : QStringLiteral("-")));
    }
    QStringList m_Log;
};

class RecordingMessages : public UserMessages
{
public:
    void ShowMessage(const QString& text) override { m_Messages.append(text); }
    QStringList m_Messages;
};

// A document with a plain list and a recording broadcaster; the drives are what the test puts in.
struct DocFixture
{
    DocFixture() : m_Doc([this] { return m_Drives; }, &m_Panes), m_Ops(m_Doc, m_View) {}

    // Adds entries "0.mp4" ... without touching the disk, then clears marks, flags and the log.
    void AddNamedEntries(int count)
    {
        for (int i = 0; i < count; ++i)
            m_Ops.AddFileEntry(QStringLiteral("/nirgends/%1.mp4").arg(i));
        for (int i = 0; i < count; ++i)
            m_View.SetMarked(i, false);
        m_Doc.SetModifiedFlag(false);
        m_Panes.m_Log.clear();
    }
    QStringList DisplayedNames() const
    {
        QStringList names;
        for (const CatalogueEntry* entry : const_cast<ProjectDocument&>(m_Doc).DisplayedList())
            names.append(entry->m_Dateiname.section(u'.', 0, 0));
        return names;
    }
    void MarkRows(std::initializer_list<qsizetype> rows)
    {
        for (qsizetype row : rows)
            m_View.SetMarked(row, true);
    }

    DriveInfoList m_Drives;
    RecordingBroadcaster m_Panes;
    PlainListView m_View;
    ProjectDocument m_Doc;
    ListOperations m_Ops;
};
