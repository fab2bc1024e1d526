/*
 * Carries out the commands "add" and "list" on a project without a window. Both open a
 * ProjectDocument through the helpers of CliCommon and hand it to ListOperations together with a
 * PlainListView in place of a real list. "add" runs in a fixed order: split off the options, lock,
 * load, add, save, report. "list" takes no lock and saves nothing.
 */
#include "app/cli/CatalogueCommands.h"

#include "app/cli/CliCommon.h"
#include "core/catalogue/FileTypeTable.h"
#include "core/catalogue/ListColumns.h"
#include "core/catalogue/ListOperations.h"
#include "core/catalogue/PathAdder.h"
#include "core/catalogue/PlainListView.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/FileKinds.h"
#include "core/platform/Profile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Cli {
namespace {

// Ticks exactly the listed types; a type the table does not know gets a row of its own.
void TickOnly(FileTypeTable& types, const QStringList& wanted)
{
    // The tick is assigned, not added to, so types ticked in the settings but not listed lose
    // theirs.
    for (qsizetype i = 0; i < types.GetSize(); ++i) {
        FileTypeRow& row = types.ElementAt(i);
        row.m_Ticked = wanted.contains(row.m_MenuText, Qt::CaseInsensitive);
    }
    for (const QString& type : wanted) {
        const bool known = std::any_of(types.begin(), types.end(), [&](const FileTypeRow& row) {
            return row.m_MenuText.compare(type, Qt::CaseInsensitive) == 0;
        });
        if (!known && !type.isEmpty()) {
            FileTypeRow row;
            row.m_MenuText = type.toUpper();
            row.m_Ticked = true;
            types.Add(row);
        }
    }
}

// Splits "--types X" off the arguments; false on a malformed option.
bool TakeTypesOption(QStringList& args, std::optional<QStringList>& types)
{
    // Empty parts are dropped: "AVI,,MP4" gives two types. "--types=" gives an empty list, which
    // still counts as given, so that TickOnly then unticks the whole table.
    return TakeOptions(args, {{u"--types"_s, true, [&types](const QString& value) {
                                   types = value.split(u',', Qt::SkipEmptyParts);
                                   return true;
                               }}});
}

} // namespace

int Add(const QStringList& arguments)
{
    QStringList args = arguments;
    std::optional<QStringList> wanted;
    // The count is tested after the option is gone: "add P.pkat --types AVI" meets the minimum of
    // two in the command table but leaves one argument here, with no path to add.
    if (!TakeTypesOption(args, wanted) || args.size() < 2) {
        PrintError(u"Aufruf: lumikat-cli add PROJEKT.pkat PFAD... [--types AVI,MP4]"_s);
        return usage;
    }
    const QString project = args.takeFirst();
    // Locked before the project is read, or a change another program saves between this read and
    // the save below would be overwritten.
    ProjectLock lock(project);
    if (!LockProject(lock))
        return projectBusy;
    ProjectDocument doc(SystemDrives(), nullptr);
    // Only a project that is not there is created: a loop of links or a path that cannot be examined
    // is reported by the attempt to read it.
    if (FileKinds::KindOf(project) != FileKinds::Kind::Missing && !OpenProject(doc, project))
        return loadFailed;

    FileTypeTable types;
    const Profile profile;
    types.Load(profile);
    // The ticks change in this local table and are not written back to the profile here.
    if (wanted)
        TickOnly(types, *wanted);

    PlainListView view;
    view.SetRowCount(doc.DisplayedList().GetSize());
    ListOperations operations(doc, view);
    PathAdder adder(doc, operations, types);
    QStringList paths;
    // Relative paths are resolved against the current directory, so the project does not depend on
    // where the command was called.
    for (const QString& path : args)
        paths.append(QFileInfo(path).absoluteFilePath());
    QString otherProject;
    const int added = adder.AddPaths(paths, otherProject);
    for (const QString& skipped : adder.Skipped())
        PrintError(skipped);
    if (!otherProject.isEmpty())
        PrintError(u"„%1“ ist eine Projektdatei und wird nicht hinzugefügt; die Pfade danach wurden "
                   u"übergangen."_s.arg(QDir::toNativeSeparators(otherProject)));

    // Reached also when nothing was added, which is how a missing project comes into being even
    // then.
    if (!SaveProject(doc, project))
        return writeFailed;
    PrintOut(u"%1 Einträge hinzugefügt.\n"_s.arg(added));
    for (const QString& note : adder.Notes())
        PrintOut(note + u'\n');
    return ok;
}

int List(const QStringList& args)
{
    ProjectDocument doc(SystemDrives(), nullptr);
    if (!OpenProject(doc, args.at(0)))
        return loadFailed;
    PlainListView view;
    // Runs before the loop below, which reads m_Exists to decide on the "!".
    ListOperations(doc, view).ExistenceTest();

    QString out;
    for (CatalogueEntry* entry : doc.MasterList()) {
        QStringList cells;
        for (int column = 0; column < ListColumns::kCount; ++column)
            cells.append(OneLine(ListColumns::CellText(*entry, column, &doc)));
        out += (entry->m_Exists ? QString() : u"!"_s) + cells.join(u'\t') + u'\n';
    }
    PrintOut(out);
    return ok;
}

} // namespace Cli
