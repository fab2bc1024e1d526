#pragma once

#include "core/catalogue/CatalogueEntry.h"
#include "core/platform/UserMessages.h"

#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

class RecordingUserMessages : public UserMessages
{
public:
    void ShowMessage(const QString& text) override { m_Messages.append(text); }
    QStringList m_Messages;
};

// Entries for full paths; they own their records, the tests hand out plain pointers.
struct EntrySet
{
    explicit EntrySet(const QStringList& paths);
    QList<CatalogueEntry*> Pointers() const;
    CatalogueEntry& operator[](qsizetype i) const { return *m_Owned.at(size_t(i)); }

    std::vector<std::unique_ptr<CatalogueEntry>> m_Owned;
};

// A metadata block in a short form: one "Gruppe{Name=Wert;...}" per record, blank-separated.
QString RecordsText(const MetadataBlock& block);
