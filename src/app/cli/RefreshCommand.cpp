/*
 * Refreshes a project without a window. The displayed list is given to a PlainListView, every row
 * is marked there, and ListOperations then steps through the marked rows. The lock is taken before
 * the project is read, and its object lives until the function returns, so the saving falls within
 * it too. Each stage that fails ends the run with its own exit code, except a missing media
 * library, which is only reported.
 */
#include "app/cli/RefreshCommand.h"

#include "app/cli/CliCommon.h"
#include "core/catalogue/ListOperations.h"
#include "core/catalogue/PlainListView.h"
#include "core/media/MediaInfoLibrary.h"
#include "core/media/MediaInfoReader.h"

using namespace Qt::StringLiterals;

namespace Cli {

int Refresh(const QStringList& arguments)
{
    QStringList args = arguments;
    // The return value is the number of switches taken out, so --no-date may stand anywhere, and
    // what remains must be the project path alone.
    const bool withDate = !args.removeAll(u"--no-date"_s);
    if (args.size() != 1 || args.first().startsWith(u"--"_s)) {
        PrintError(u"Aufruf: lumikat-cli refresh PROJEKT.pkat [--no-date]"_s);
        return usage;
    }
    ProjectLock lock(args.first());
    if (!LockProject(lock))
        return projectBusy;
    ProjectDocument doc(SystemDrives(), nullptr);
    if (!OpenProject(doc, args.first()))
        return loadFailed;

    MediaInfoLibrary library;
    if (!library.IsLoaded())
        PrintError(u"Die Medieninformations-Bibliothek ist nicht verfügbar; die Medieneigenschaften "
                   u"bleiben, wie sie sind."_s);
    MediaInfoReader reader(library);
    PlainListView view;
    ListOperations operations(doc, view);
    // The row count comes before the marking, which works on rows.
    view.SetRowCount(doc.DisplayedList().GetSize());
    operations.Mark(ListOperations::markAll);

    CatalogueEntry* current = nullptr;
    ProgressRecord record = operations.PrepareRefresh(current);
    const int bits = ListOperations::mediaBit | (withDate ? ListOperations::dateBit : 0);
    // The condition does all the work, one step a call, so the body stays empty.
    while (operations.RefreshStep(bits, record, &reader)) {
    }
    operations.FinishRefresh(current);

    qsizetype missing = 0;
    for (const CatalogueEntry* entry : doc.MasterList())
        missing += entry->m_Exists ? 0 : 1;
    if (!SaveProject(doc, args.first()))
        return writeFailed;
    PrintOut(u"%1 Einträge aktualisiert, %2 Dateien nicht gefunden.\n"_s.arg(record.m_Done - missing)
                 .arg(missing));
    return ok;
}

} // namespace Cli
