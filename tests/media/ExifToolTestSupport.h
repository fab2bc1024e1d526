#pragma once

#include "catalogue/ListData.h"
#include "platform/UserMessages.h"

#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class CRecordingUserMessages : public CUserMessages
{
public:
    void ShowMessage(const QString& text) override { m_Messages.append(text); }
    QStringList m_Messages;
};

// Entries for full paths; they own their records, the tests hand out plain pointers.
struct CEntries
{
    explicit CEntries(const QStringList& paths);
    QList<CListData*> Pointers() const;
    CListData& operator[](qsizetype i) const { return *m_Owned.at(size_t(i)); }

    std::vector<std::unique_ptr<CListData>> m_Owned;
};

// A metadata block in a short form: one "Gruppe{Name=Wert;...}" per record, blank-separated.
QString RecordsText(const CMetadaten& block);
