#pragma once

#include "catalogue/ListOperations.h"
#include "catalogue/LumikatDoc.h"
#include "catalogue/PaneMessage.h"
#include "catalogue/PlainListView.h"
#include "platform/UserMessages.h"

#include <QStringList>

// Records every announcement as "NAME:entry-file-name" (or "NAME:-" without an entry).
class CRecordingBroadcaster : public CPaneBroadcaster
{
public:
    void BroadcastToPanes(PaneMessage message, PaneMessageArgs& args) override
    {
        m_Log.append(PaneMessageName(message) + u':' +
                     (args.entry ? args.entry->m_Dateiname : QStringLiteral("-")));
    }
    QStringList m_Log;
};

class CRecordingMessages : public CUserMessages
{
public:
    void ShowMessage(const QString& text) override { m_Messages.append(text); }
    QStringList m_Messages;
};

// A document with a plain list and a recording broadcaster; the drives are what the test puts in.
struct CDocFixture
{
    CDocFixture() : m_Doc([this] { return m_Drives; }, &m_Panes), m_Ops(m_Doc, m_View) {}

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
        for (const CListData* entry : const_cast<CLumikatDoc&>(m_Doc).DisplayedList())
            names.append(entry->m_Dateiname.section(u'.', 0, 0));
        return names;
    }
    void MarkRows(std::initializer_list<qsizetype> rows)
    {
        for (qsizetype row : rows)
            m_View.SetMarked(row, true);
    }

    CArrayDriveInfo m_Drives;
    CRecordingBroadcaster m_Panes;
    CPlainListView m_View;
    CLumikatDoc m_Doc;
    CListOperations m_Ops;
};
