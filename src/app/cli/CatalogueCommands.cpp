#include "app/cli/CatalogueCommands.h"

#include "app/cli/CliCommon.h"
#include "catalogue/FileTypenDataArray.h"
#include "catalogue/ListColumns.h"
#include "catalogue/ListOperations.h"
#include "catalogue/LumikatDoc.h"
#include "catalogue/PathAdder.h"
#include "catalogue/PlainListView.h"
#include "platform/Profile.h"
#include "platform/SystemMountTable.h"
#include "platform/Volumes.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Cli {
namespace {

CLumikatDoc::DriveReader SystemDrives()
{
    return [] {
        return CVolumes::ToDriveList(CVolumes(std::make_unique<CSystemMountTable>()).ReadVolumes());
    };
}

// Ticks exactly the listed types; a type the table does not know gets a row of its own.
void TickOnly(CFileTypenDataArray& types, const QStringList& wanted)
{
    for (qsizetype i = 0; i < types.GetSize(); ++i) {
        CFileTypenData& row = types.ElementAt(i);
        row.m_Ticked = wanted.contains(row.m_MenuText, Qt::CaseInsensitive);
    }
    for (const QString& type : wanted) {
        const bool known = std::any_of(types.begin(), types.end(), [&](const CFileTypenData& row) {
            return row.m_MenuText.compare(type, Qt::CaseInsensitive) == 0;
        });
        if (!known && !type.isEmpty()) {
            CFileTypenData row;
            row.m_MenuText = type.toUpper();
            row.m_Ticked = true;
            types.Add(row);
        }
    }
}

// Splits "--types X" off the arguments; false on a malformed option.
bool TakeTypesOption(QStringList& args, std::optional<QStringList>& types)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString value;
        if (args[i] == u"--types"_s && i + 1 < args.size()) {
            value = args.takeAt(i + 1);
            args.removeAt(i);
        } else if (args[i].startsWith(u"--types="_s)) {
            value = args.takeAt(i).mid(8);
        } else if (args[i].startsWith(u"--"_s)) {
            return false;
        } else {
            continue;
        }
        types = value.split(u',', Qt::SkipEmptyParts);
        --i;
    }
    return true;
}

} // namespace

int Add(const QStringList& arguments)
{
    QStringList args = arguments;
    std::optional<QStringList> wanted;
    if (!TakeTypesOption(args, wanted) || args.size() < 2) {
        PrintError(u"Aufruf: lumikat-cli add PROJEKT.pkat PFAD... [--types AVI,MP4]"_s);
        return usage;
    }
    const QString project = args.takeFirst();
    CLumikatDoc doc(SystemDrives(), nullptr);
    if (QFileInfo::exists(project)) {
        QString error;
        if (!doc.OnOpenDocument(project, error)) {
            PrintError(error);
            return loadFailed;
        }
        for (CListData* entry : doc.MasterList())
            doc.DisplayedList().Add(entry);
    }

    CFileTypenDataArray types;
    const CProfile profile;
    types.Load(profile);
    if (wanted)
        TickOnly(types, *wanted);

    CPlainListView view;
    view.SetRowCount(doc.DisplayedList().GetSize());
    CListOperations operations(doc, view);
    CPathAdder adder(doc, operations, types);
    QStringList paths;
    for (const QString& path : args)
        paths.append(QFileInfo(path).absoluteFilePath());
    QString otherProject;
    const int added = adder.AddPaths(paths, otherProject);
    if (!otherProject.isEmpty())
        PrintError(u"„%1“ ist eine Projektdatei und wird nicht hinzugefügt; die Pfade danach wurden "
                   u"übergangen."_s.arg(QDir::toNativeSeparators(otherProject)));

    QString error;
    if (!doc.OnSaveDocument(project, error)) {
        PrintError(error);
        return writeFailed;
    }
    PrintOut(u"%1 Einträge hinzugefügt.\n"_s.arg(added));
    return ok;
}

int List(const QStringList& args)
{
    CLumikatDoc doc(SystemDrives(), nullptr);
    QString error;
    if (!doc.OnOpenDocument(args.at(0), error)) {
        PrintError(error);
        return loadFailed;
    }
    for (CListData* entry : doc.MasterList())
        doc.DisplayedList().Add(entry);
    CPlainListView view;
    CListOperations(doc, view).ExistenceTest();

    QString out;
    for (CListData* entry : doc.MasterList()) {
        QStringList cells;
        for (int column = 0; column < ListColumns::kCount; ++column)
            cells.append(ListColumns::CellText(*entry, column, &doc));
        out += (entry->m_Exists ? QString() : u"!"_s) + cells.join(u'\t') + u'\n';
    }
    PrintOut(out);
    return ok;
}

} // namespace Cli
