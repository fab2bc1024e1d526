/*
 * Refreshes the camera or geo records of a whole project in place. The project is locked, loaded,
 * run through MetadataRefresh and saved, in that order, and the first step that fails ends the
 * command with its own exit code. If the refresh run fails, the command returns before
 * SaveProject.
 */
#include "app/cli/MetadataCommand.h"

#include "app/cli/CliCommon.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/media/MetadataRefresh.h"
#include "core/platform/UserMessages.h"

using namespace Qt::StringLiterals;

namespace Cli {
namespace {

// Lets MetadataRefresh report through its message interface while the text ends up on the command
// line's error output.
class ErrorOutput : public UserMessages
{
public:
    void ShowMessage(const QString& text) override { PrintError(text); }
};

qsizetype RecordCount(const CatalogueEntry& entry, int mode)
{
    return (mode == MetadataRefresh::kamera ? entry.m_Kameradaten : entry.m_Geodaten).RecordCount();
}

} // namespace

int Metadata(const QStringList& args)
{
    const QString synopsis = u"Aufruf: lumikat-cli metadata PROJEKT.pkat --camera|--geo"_s;
    if (args.size() != 2 || (args.at(1) != u"--camera"_s && args.at(1) != u"--geo"_s)) {
        PrintError(synopsis);
        return usage;
    }
    const QString& project = args.at(0);
    const int mode = args.at(1) == u"--camera"_s ? MetadataRefresh::kamera : MetadataRefresh::geo;

    // Taken before loading and kept in scope past the save, so the lock spans the whole read,
    // change and write.
    ProjectLock lock(project);
    if (!LockProject(lock))
        return projectBusy;
    ProjectDocument doc(SystemDrives(), nullptr);
    if (!OpenProject(doc, project))
        return loadFailed;
    QList<CatalogueEntry*> entries(doc.MasterList().begin(), doc.MasterList().end());

    ErrorOutput messages;
    const QString title =
        mode == MetadataRefresh::kamera ? u"Kameradaten aktualisieren"_s : u"Geodaten aktualisieren"_s;
    MetadataRefresh progress(mode, title, messages, &doc);
    // When Open returns false, Run is skipped and the command still goes on to save and report.
    if (progress.Open(entries) && !progress.Run())
        return toolFailed;

    qsizetype gotRecords = 0;
    qsizetype read = 0;
    // Answered entries with 3, 0 and 5 records in a project of four count as 2 of 4 entries and 8
    // records.
    for (const CatalogueEntry* entry : progress.AnsweredEntries()) {
        const qsizetype count = RecordCount(*entry, mode);
        read += count;
        gotRecords += count > 0 ? 1 : 0;
    }
    if (!SaveProject(doc, project))
        return writeFailed;
    PrintOut(u"%1 von %2 Einträgen mit %3: %4 Datensätze gelesen.\n"_s.arg(gotRecords)
                 .arg(entries.size())
                 .arg(mode == MetadataRefresh::kamera ? u"Kameradaten"_s : u"Geodaten"_s)
                 .arg(read));
    return ok;
}

} // namespace Cli
