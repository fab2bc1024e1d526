/*
 * Searches a project from the command line: the arguments fill a CatalogueSearch::Input, the
 * search filters the opened document, and the entries then in its displayed list are printed. The
 * option tables map each name to the address of a field in that input, so that one loop in
 * ReadArguments serves them all. Problems travel back as texts, an empty one meaning success, and
 * are printed with the synopsis before a project is opened.
 */
#include "app/cli/SearchCommand.h"

#include "app/cli/CliCommon.h"
#include "core/catalogue/PlainListView.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/OleDate.h"
#include "core/search/CatalogueSearch.h"

#include <array>
#include <memory>
#include <QHash>

using namespace Qt::StringLiterals;

namespace Cli {
namespace {

// The options that take a value, with the field of the input each one fills.
QHash<QString, QString*> TextOptions(CatalogueSearch::Input& input)
{
    // The map holds addresses inside `input`, so it may be used only while that object lives and
    // stays in place.
    return {
        {u"--beschreibung"_s, &input.m_Allgemein.m_Beschreibung},
        {u"--personen"_s, &input.m_Allgemein.m_Personen},
        {u"--orte"_s, &input.m_Allgemein.m_Orte},
        {u"--szenen"_s, &input.m_Allgemein.m_SzenenBeschreibung},
        {u"--von"_s, &input.m_Allgemein.m_DatumVon},
        {u"--bis"_s, &input.m_Allgemein.m_DatumBis},
        {u"--dateiname"_s, &input.m_Weitere.m_Dateiname},
        {u"--verzeichnis"_s, &input.m_Weitere.m_Verz},
        {u"--typ"_s, &input.m_Weitere.m_Typ},
    };
}

// The switches, each of which sets its flag to the value given here.
QHash<QString, std::pair<bool*, bool>> SwitchOptions(CatalogueSearch::Input& input)
{
    return {
        {u"--oder"_s, {&input.m_Allgemein.m_Und, false}},
        {u"--weitere-oder"_s, {&input.m_Weitere.m_Und, false}},
        {u"--seiten-oder"_s, {&input.m_UndSeiten, false}},
        {u"--umdrehen"_s, {&input.m_Umdrehen, true}},
    };
}

// "0,1,2,3" or any part of it ticks those origins; anything else is an error.
bool ReadOrigins(const QString& value, std::array<bool, 4>& origins)
{
    // Clearing first makes the list replace the ticks already set instead of adding to them: "0,2"
    // leaves origins 0 and 2 on, 1 and 3 off.
    origins.fill(false);
    const QStringList codes = value.split(u',');
    for (const QString& code : codes) {
        bool ok = false;
        const int origin = code.trimmed().toInt(&ok);
        // An empty piece, as in "0,,2", is not a number and fails the whole list.
        if (!ok || origin < 0 || origin > 3)
            return false;
        origins[size_t(origin)] = true;
    }
    return true;
}

// A date bound must be a real date: a search without the bound the user meant would answer wrongly.
bool IsDate(const QString& value)
{
    // The bound is a date without a time, so midnight is added to make the full text that is
    // parsed.
    return OleDate::Parse(value + u" 00:00:00"_s).m_status == OleDate::valid;
}

// Reads the options into `input` and the one project path into `project`; an error text on failure.
QString ReadArguments(const QStringList& args, CatalogueSearch::Input& input, QString& project)
{
    const QHash<QString, QString*> texts = TextOptions(input);
    const QHash<QString, std::pair<bool*, bool>> switches = SwitchOptions(input);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (switches.contains(arg)) {
            *switches[arg].first = switches[arg].second;
        } else if (texts.contains(arg) || arg == u"--herkunft"_s) {
            if (i + 1 >= args.size())
                return u"Zur Option „%1“ fehlt der Wert."_s.arg(arg);
            // Moving `i` on here keeps the loop from reading the value as an argument of its own.
            // A value may therefore begin with "--", and a text option given twice keeps the last
            // one.
            const QString& value = args[++i];
            if (arg == u"--herkunft"_s) {
                if (!ReadOrigins(value, input.m_Allgemein.m_Herkunft))
                    return u"„%1“ ist keine Liste von Herkunftsnummern 0 bis 3."_s.arg(value);
            } else if ((arg == u"--von"_s || arg == u"--bis"_s) && !IsDate(value)) {
                return u"„%1“ ist kein gültiges Datum (TT.MM.JJJJ)."_s.arg(value);
            } else {
                *texts[arg] = value;
            }
        } else if (arg.startsWith(u"--"_s)) {
            return u"Unbekannte Option „%1“."_s.arg(arg);
        } else if (project.isEmpty()) {
            // The first argument that is neither an option nor a value is the project; a second
            // one is refused below.
            project = arg;
        } else {
            return u"Es kann nur eine Projektdatei durchsucht werden."_s;
        }
    }
    return project.isEmpty() ? u"Die Projektdatei fehlt."_s : QString();
}

} // namespace

QString SearchSynopsis()
{
    return u"search PROJEKT.pkat [--beschreibung T] [--personen T] [--orte T] [--szenen T] [--von D] "
           u"[--bis D] [--oder] [--herkunft 0,1,2,3] [--dateiname T] [--verzeichnis T] [--typ T] "
           u"[--weitere-oder] "
           u"[--seiten-oder] [--umdrehen]"_s;
}

int Search(const QStringList& args)
{
    CatalogueSearch::Input input;
    QString project;
    const QString problem = ReadArguments(args, input, project);
    if (!problem.isEmpty()) {
        PrintError(problem + u"\nAufruf: lumikat-cli "_s + SearchSynopsis());
        return usage;
    }

    ProjectDocument doc(SystemDrives(), nullptr);
    if (!OpenProject(doc, project))
        return loadFailed;
    CatalogueSearch search;
    search.ReadCriteria(input);
    PlainListView view;
    // The filter leaves its result in the document's displayed list, which is why the loop below
    // reads that list and not the view.
    search.Filter(doc, view, CatalogueSearch::currentProject);

    QString out;
    for (CatalogueEntry* entry : doc.DisplayedList()) {
        out += OneLine(entry->GetFullPath(&doc));
        out += u'\n';
    }
    PrintOut(out);
    return ok;
}

} // namespace Cli
