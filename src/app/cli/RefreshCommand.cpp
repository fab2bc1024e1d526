#include "app/cli/RefreshCommand.h"

#include "app/cli/CliCommon.h"
#include "catalogue/ListOperations.h"
#include "catalogue/PlainListView.h"
#include "media/MediaInfoLibrary.h"
#include "media/MediaInfoReader.h"

using namespace Qt::StringLiterals;

namespace Cli {

int Refresh(const QStringList& arguments)
{
    QStringList args = arguments;
    const bool withDate = !args.removeAll(u"--no-date"_s);
    if (args.size() != 1 || args.first().startsWith(u"--"_s)) {
        PrintError(u"Aufruf: lumikat-cli refresh PROJEKT.pkat [--no-date]"_s);
        return usage;
    }
    CProjectLock lock(args.first());
    if (!LockProject(lock))
        return projectBusy;
    CLumikatDoc doc(SystemDrives(), nullptr);
    if (!OpenProject(doc, args.first()))
        return loadFailed;

    CMediaInfoLibrary library;
    if (!library.IsLoaded())
        PrintError(u"Die Medieninformations-Bibliothek ist nicht verfügbar; die Medieneigenschaften "
                   u"bleiben, wie sie sind."_s);
    CMediaInfoReader reader(library);
    CPlainListView view;
    CListOperations operations(doc, view);
    view.SetRowCount(doc.DisplayedList().GetSize());
    operations.Mark(CListOperations::markAll);

    CListData* current = nullptr;
    CProgressRecord record = operations.PrepareRefresh(current);
    const int bits = CListOperations::mediaBit | (withDate ? CListOperations::dateBit : 0);
    while (operations.RefreshStep(bits, record, &reader)) {
    }
    operations.FinishRefresh(current);

    qsizetype missing = 0;
    for (const CListData* entry : doc.MasterList())
        missing += entry->m_Exists ? 0 : 1;
    if (!SaveProject(doc, args.first()))
        return writeFailed;
    PrintOut(u"%1 Einträge aktualisiert, %2 Dateien nicht gefunden.\n"_s.arg(record.m_Done - missing)
                 .arg(missing));
    return ok;
}

} // namespace Cli
