/*
 * Builds the roff source of the lumikat-cli manual page in German or English. The prose stands in
 * constant tables that hold both languages; the calls come from the caller's command table.
 * ManualPage first checks the language and that each command has a description, then feeds
 * headings, synopses and tables to a PageWriter, which collects them in one string. Prose passes
 * through RoffText on its way, while lines that are roff already go in unchanged. Nothing is
 * printed here: the caller gets the page, or an empty string and the reason.
 */
#include "app/cli/CliManual.h"

#include "app/cli/CliCommon.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Cli {

namespace {

// A text of the page in both languages. A line break starts a new paragraph.
struct Text
{
    // Both are views of string literals, which live as long as the program, so the tables can be
    // constexpr. Nothing compares the two languages: a change to one has to be made in the other
    // by hand, paragraph breaks included.
    QStringView de;
    QStringView en;
};

// A labelled text of the page. In kEnvironment and kFiles the tag is printed as the label; in
// kCommands it is just the key FindCommand compares, and the full call is printed instead.
struct Item
{
    QStringView tag;
    Text text;
};

// Stands behind the program's name in the first section. It goes to the page without being split
// into paragraphs, so it has to stay free of line breaks; tools that index manual pages expect
// name and summary on one line.
constexpr Text kSummary{u"Projektdateien von Lumikat ohne Fenster bearbeiten",
                        u"work on Lumikat project files without a window"};

// Adjacent literals are joined to one string, so the line ends of the source mean nothing and only
// the "\n" counts: here it makes two paragraphs, the second one with the hint to --help.
constexpr Text kDescription{
    u"lumikat-cli liest, ändert, durchsucht und exportiert Projektdateien (.pkat) des Videokatalogs "
    u"Lumikat, ohne ein Fenster zu öffnen. Die Befehle folgen denselben Regeln wie das Programm "
    u"lumikat und lesen dieselben Einstellungen. Texte werden in UTF-8 ausgegeben, Fehler und "
    u"Hinweise auf der Standardfehlerausgabe.\n"
    u"lumikat-cli --help gibt die Aufrufe aller Befehle aus.",
    u"lumikat-cli reads, changes, searches and exports project files (.pkat) of the video catalogue "
    u"Lumikat without opening a window. Its commands follow the same rules as the program lumikat "
    u"and read the same settings. Texts are printed in UTF-8, errors and notes on standard error. "
    u"The calls and their words (PROJEKT, PFAD, ORDNER, ...) are German, as is the program.\n"
    u"lumikat-cli --help prints the calls of all commands."};

// What each command does, by the name in the command table.
constexpr Item kCommands[] = {
    {u"dump",
     {u"Gibt das ganze Projekt als JSON aus: jedes Feld jedes Eintrags, Vorschaubilder als Größe und "
      u"SHA-256. Die Ausgabe wird Eintrag für Eintrag geschrieben und braucht auch bei einem großen "
      u"Projekt nicht mehr Speicher als das Projekt.",
      u"Prints the whole project as JSON: every member of every entry, thumbnails as their size and "
      u"SHA-256. The output is written entry by entry, so a large project needs no more memory than "
      u"the project itself."}},
    {u"resave",
     {u"Liest ein Projekt beliebiger Version und schreibt es in der neuesten Version. AUS wird erst "
      u"geschrieben, wenn EIN vollständig gelesen ist; eine vorhandene Datei AUS wird nur ersetzt, "
      u"wenn die neue vollständig geschrieben wurde.",
      u"Reads a project of any version and writes it in the newest version. AUS is written only after "
      u"EIN was read completely; an existing AUS is replaced only when the new file was written "
      u"completely."}},
    {u"add",
     {u"Fügt Dateien und Ordner hinzu wie das Ziehen auf die Liste: eine einzelne Datei wird immer "
      u"übernommen, von mehreren Dateien und aus durchsuchten Ordnern nur die angehakten Dateitypen "
      u"(die Tabelle „Datentypen“ der Einstellungen); ein DVD-Video-Ordner wird ein Eintrag, solange "
      u"„DVD“ angehakt ist. --types hakt für diesen Lauf genau die genannten Typen an. Ein fehlendes "
      u"Projekt wird angelegt; eine Projektdatei unter den Pfaden beendet die Liste.\n"
      u"Pfade, die es nicht gibt, Ordner, die sich nicht öffnen lassen, und Namen, die kein gültiges "
      u"UTF-8 sind, werden auf der Standardfehlerausgabe genannt und übergangen; der Rest wird "
      u"hinzugefügt. Was das Projekt schon hat, wird nicht noch einmal aufgenommen. Gibt „N Einträge "
      u"hinzugefügt.“ aus und je eine Zeile für die Dateien, die schon im Projekt waren, und für die "
      u"nicht angehakter Typen, nach Typ gezählt.",
      u"Adds files and folders as a drop onto the list does: a single file is always taken, of several "
      u"files and of walked folders only those of ticked file types (the table \"Datentypen\" of the "
      u"settings); a DVD video folder becomes one entry while \"DVD\" is ticked. --types ticks exactly "
      u"the listed types for this run. A missing project is created; a project file among the paths "
      u"ends the list.\n"
      u"Paths that do not exist, folders that cannot be opened and names that are not valid UTF-8 are "
      u"named on standard error and passed over; the rest is added. Prints \"N Einträge "
      u"hinzugefügt.\" and a line each for the files already in the project, which are not added "
      u"again, and for those of types not ticked, counted by type."}},
    {u"list",
     {u"Eine Zeile je Eintrag, in der Reihenfolge des Hinzufügens, mit den dreizehn Spalten der Liste "
      u"durch Tabulatoren getrennt: Dateiname, Verzeichnis, Typ, Spieldauer, Datum, Verhältnis, "
      u"Breite, Höhe, Bilder/Sek., Video-Bitrate, Bildanzahl, Audio-Bitrate, Anz. Geodaten. Eine "
      u"Zeile beginnt mit „!“, wenn die Datei des Eintrags fehlt. Ein Tabulator, Wagenrücklauf oder "
      u"Zeilenumbruch in einem Text wird als \\t, \\r oder \\n geschrieben, so bleibt jeder Eintrag "
      u"eine Zeile (auch bei search).",
      u"One line per entry, in the order the entries were added, with the thirteen list columns "
      u"separated by tabs: Dateiname, Verzeichnis, Typ, Spieldauer, Datum, Verhältnis, Breite, Höhe, "
      u"Bilder/Sek., Video-Bitrate, Bildanzahl, Audio-Bitrate, Anz. Geodaten. A line starts with "
      u"\"!\" when the entry's file is missing. A tab, carriage return or line break inside a text is "
      u"written as \\t, \\r or \\n, so every entry stays one line (also with search)."}},
    {u"drives",
     {u"Die eingehängten Datenträger, einer je Zeile, durch Tabulatoren getrennt: Wurzelpfad, "
      u"Seriennummer dezimal, die Seriennummer als „0x“ und acht Hexadezimalziffern, Dateisystem, "
      u"Bezeichnung.",
      u"The mounted volumes, one per line, separated by tabs: root path, serial number in decimal, the "
      u"serial as \"0x\" and eight hex digits, file system, label."}},
    {u"refresh",
     {u"Liest die technischen Eigenschaften jedes Eintrags mit libmediainfo neu und setzt, außer mit "
      u"--no-date, das Datum jedes Eintrags aus seiner Datei (das Änderungsdatum des Mediums, sonst "
      u"das der Datei). Einträge, deren Datei fehlt, behalten ihre Werte. Speichert das Projekt und "
      u"gibt „N Einträge aktualisiert, M Dateien nicht gefunden.“ aus.",
      u"Reads the technical properties of every entry anew through libmediainfo and, unless "
      u"--no-date, sets each entry's date from its file (the media modification date, else the file's "
      u"own). Entries whose file is missing keep what they had. Saves the project and prints \"N "
      u"Einträge aktualisiert, M Dateien nicht gefunden.\""}},
    {u"export-csv",
     {u"Schreibt die dreizehn Spalten der Liste für jeden Eintrag als CSV in UTF-16LE ohne "
      u"Byte-Order-Mark. --separator nimmt auch „Tabulator“; ein leeres --enclose bedeutet: kein "
      u"Einschlusszeichen; --no-header lässt die Kopfzeile weg.",
      u"Writes the thirteen list columns of every entry as CSV in UTF-16LE without byte-order mark. "
      u"--separator also takes \"Tabulator\"; an empty --enclose means no enclosing character; "
      u"--no-header leaves out the header line."}},
    {u"search",
     {u"Durchsucht das ganze Projekt wie der Dialog „Suchen“ und gibt den vollständigen Pfad jedes "
      u"gefundenen Eintrags aus, einen je Zeile, in der Reihenfolge des Hinzufügens.\n"
      u"In einem Suchbegriff trennt „;“ Alternativen (ODER), „+“ verbindet Wörter, die alle vorkommen "
      u"müssen (UND): --orte \"Rom+Kolosseum;Paris\" findet Einträge, die Rom und Kolosseum nennen, "
      u"oder Paris. --oder verbindet die Felder der Seite „Allgemein“ mit ODER, --weitere-oder die "
      u"der „Weiteren Suchfelder“, --seiten-oder die beiden Seiten. --von und --bis nehmen Daten als "
      u"TT.MM.JJJJ (ein unmögliches Datum wie 31.02.2020 ist ein falscher Aufruf); --herkunft hakt "
      u"Herkünfte an (0 unbekannt, 1 eigener Film, 2 aus dem Internet, 3 gekaufter Film; ohne die "
      u"Angabe alle); --umdrehen kehrt das Ergebnis um.",
      u"Searches the whole project as the dialog \"Suchen\" does and prints the full path of every "
      u"entry found, one per line, in the order the entries were added.\n"
      u"In a term \";\" separates alternatives (ODER), \"+\" joins words that must all occur (UND): "
      u"--orte \"Rom+Kolosseum;Paris\" finds entries naming both Rom and Kolosseum, or Paris. --oder "
      u"joins the fields of the page \"Allgemein\" with ODER, --weitere-oder those of \"Weitere "
      u"Suchfelder\", --seiten-oder the two pages. --von and --bis take dates as TT.MM.JJJJ (an "
      u"impossible date such as 31.02.2020 is a wrong call); --herkunft ticks origins (0 unbekannt, "
      u"1 eigener Film, 2 aus dem Internet, 3 gekaufter Film; all when absent); --umdrehen reverses "
      u"the result."}},
    {u"metadata",
     {u"Liest mit ExifTool die Kameradaten (--camera) oder GPS-Spuren (--geo) jedes Eintrags, ersetzt "
      u"damit die Datensätze jedes Eintrags, zu dem ExifTool etwas sagt (die anderen behalten ihre), "
      u"speichert das Projekt und gibt eine Zusammenfassung aus. ExifTool bekommt nur reguläre Dateien; "
      u"fehlende Dateien, Ordner "
      u"(DVD-Einträge), Geräte und FIFOs werden auf der Standardfehlerausgabe genannt und "
      u"ausgelassen. Die Meldungen von ExifTool erscheinen nur, wenn etwas misslang.",
      u"Reads camera data (--camera) or GPS tracks (--geo) of every entry with ExifTool, replaces the "
      u"records of every entry ExifTool answered for (the others keep theirs), saves the project and "
      u"prints a summary. "
      u"ExifTool gets regular files only: missing files, folders (DVD entries), devices and FIFOs are "
      u"named on standard error and left out. ExifTool's own messages are shown only when something "
      u"failed."}},
    {u"export-gpx",
     {u"Schreibt für jeden Eintrag mit Geodaten eine GPX-1.1-Datei nach ORDNER (Name: der Dateiname, "
      u"das Suffix, „.gpx“; ein Name, den ein früherer Eintrag des Laufs schon bekam, erhält „ (2)“, "
      u"„ (3)“ ..., so ersetzt keine Datei eines Laufs eine andere). --colour wählt die Farbe der Spur "
      u"aus den 17 Farben des Dialogs (0 Schwarz ...). Gibt die geschriebenen Dateien aus und auf der "
      u"Standardfehlerausgabe die, die nicht geschrieben werden konnten.",
      u"Writes one GPX 1.1 file per entry with geo data into ORDNER (name: the file name, the suffix, "
      u"\".gpx\"; a name an earlier entry of the run took already gets \" (2)\", \" (3)\" ..., so no "
      u"file of a run replaces another). --colour picks the track colour from the 17 colours of the "
      u"dialog (0 Schwarz ...). Prints the files written and, on standard error, those that could not "
      u"be written."}},
    {u"map-page",
     {u"Gibt die Kartenseite des Eintrags INDEX aus (ab 0 gezählt, in der Reihenfolge des "
      u"Hinzufügens). Skriptadresse und API-Schlüssel kommen aus dem Abschnitt „Geodatenanzeige“ der "
      u"Einstellungen („SkriptAdresse“, „ApiSchluessel“); eingebaut ist kein Schlüssel.",
      u"Prints the map page of entry INDEX (counted from 0, in the order the entries were added). The "
      u"script address and the API key come from the settings section \"Geodatenanzeige\" "
      u"(\"SkriptAdresse\", \"ApiSchluessel\"); no key is built in."}},
};

// The exit codes in the order they are printed. Nothing ties this table to the enum: a code added
// to ExitCode stays out of the page until it gets a row here.
constexpr struct
{
    // The number is printed from the enum value, so a renumbered code is right in this section at
    // once. Prose that spells out a number, such as the status 5 in kFiles, is not.
    ExitCode code;
    Text text;
} kExitCodes[] = {
    {ok, {u"Erfolg.", u"Success."}},
    {usage,
     {u"Falscher Aufruf: unbekannter Befehl oder falsche Argumente; der Aufruf wird ausgegeben.",
      u"Wrong call: an unknown command or wrong arguments; the usage is printed."}},
    {loadFailed,
     {u"Ein Projekt konnte nicht gelesen werden; der Grund steht auf der Standardfehlerausgabe, "
      u"nichts wird geschrieben.",
      u"A project could not be read; the reason is printed on standard error and nothing is written."}},
    {writeFailed,
     {u"Eine Datei konnte nicht geschrieben werden; eine vorhandene Datei bleibt, wie sie war, und der "
      u"Grund des Systems wird ausgegeben (etwa „No space left on device“).",
      u"A file could not be written; an existing file is left as it was and the system's reason is "
      u"printed (e.g. \"No space left on device\")."}},
    {toolFailed,
     {u"ExifTool konnte nicht gestartet werden; das Projekt bleibt, wie es war.",
      u"ExifTool could not be started; the project is left as it was."}},
    {projectBusy,
     {u"Ein anderes Programm ändert das Projekt; das Projekt bleibt, wie es war.",
      u"Another program is changing the project; the project is left as it was."}},
};

// Environment variables as the page explains them. The table is description alone; changing a name
// here changes no lookup.
constexpr Item kEnvironment[] = {
    {u"LUMIKAT_EXIFTOOL",
     {u"Das Programm ExifTool; sonst wird exiftool im PATH gesucht.",
      u"The ExifTool program; else exiftool is looked for in PATH."}},
    {u"LUMIKAT_MEDIAINFO_LIB",
     {u"Die Bibliothek libmediainfo; sonst wird libmediainfo.so.0 des Systems geladen.",
      u"The libmediainfo library; else the system's libmediainfo.so.0 is loaded."}},
};

// These texts repeat facts that are decided elsewhere: the settings path consists of the
// organization and application names set in main, and the exit status 5 is projectBusy. Whoever
// changes one of these must change both languages here.
constexpr Item kFiles[] = {
    {u"~/.config/Tannwerk/Lumikat.ini",
     {u"Die Einstellungen, dieselben wie die des Programms lumikat (unter $XDG_CONFIG_HOME, wenn "
      u"gesetzt): Datentypen, CSV- und GPX-Export, Geodatenanzeige.",
      u"The settings, the same as those of the program lumikat (under $XDG_CONFIG_HOME when set): file "
      u"types, CSV and GPX export, map display."}},
    {u"PROJEKT.pkat.lock",
     {u"Die Befehle, die ein Projekt ändern (add, refresh, metadata und resave für AUS), halten diese "
      u"Sperrdatei neben dem Projekt vom Lesen bis nach dem Schreiben; das Fenster hält sie, während "
      u"es speichert. Ein zweiter Aufruf wartet bis zu drei Sekunden und gibt dann mit dem Exit-Status "
      u"5 auf. Die Sperre eines beendeten Programms wird übernommen.",
      u"The commands that change a project (add, refresh, metadata, and resave for AUS) hold this lock "
      u"file beside the project from before reading until after writing it; the window holds it while "
      u"it saves. A second call waits up to three seconds, then gives up with exit status 5. A lock "
      u"left behind by a program that has ended is taken over."}},
};

// The section headings of one language.
struct Headings
{
    // The headings are filled by position and share one type, so two exchanged strings in kGerman
    // or kEnglish would compile and put a wrong title over a section.
    QStringView name, synopsis, description, commands, exitStatus, environment, files, seeAlso;
};

constexpr Headings kGerman{u"BEZEICHNUNG", u"ÜBERSICHT", u"BESCHREIBUNG", u"BEFEHLE",
                           u"EXIT-STATUS", u"UMGEBUNG",  u"DATEIEN",      u"SIEHE AUCH"};
constexpr Headings kEnglish{u"NAME",        u"SYNOPSIS",    u"DESCRIPTION", u"COMMANDS",
                            u"EXIT STATUS", u"ENVIRONMENT", u"FILES",       u"SEE ALSO"};

// Collects the page from top to bottom; the order of the calls is the order of the page. Whatever
// a method appends ends with a line feed, which roff needs because a request is recognised only at
// the start of a line.
class PageWriter
{
public:
    // The language is fixed for the life of the writer, so callers hand over a Text whole and
    // leave the choice to Paragraphs.
    explicit PageWriter(bool german) : m_German(german) {}

    // Writes a control line: "SH" with "EXIT STATUS" becomes .SH "EXIT STATUS", and "TP" alone
    // becomes .TP. The argument is not escaped, so it must hold neither a quotation mark nor a
    // backslash; the headings passed here have none.
    void Request(QStringView request, QStringView argument = {})
    {
        m_Page += u'.';
        m_Page += request;
        // Without the quotes a macro would take a heading of two words for two arguments.
        if (!argument.isEmpty()) {
            m_Page += u" \""_s;
            m_Page += argument;
            m_Page += u'"';
        }
        m_Page += u'\n';
    }
    // Expects finished roff and adds nothing but the line feed. Prose has to go through RoffText
    // first, or a backslash or a leading dot in it would act as a command.
    void Line(const QString& roff) { m_Page += roff + u'\n'; }
    // Returns to the roman font on the same line, or the bold would run on into the text below.
    // "--help" becomes \fB\-\-help\fR.
    void Bold(QStringView text) { Line(u"\\fB"_s + RoffText(text.toString()) + u"\\fR"_s); }
    // The text of the page's language, its paragraphs indented alike.
    void Paragraphs(const Text& text, QStringView paragraphRequest)
    {
        // The split comes before the escaping, so that RoffText sees the start of each paragraph
        // and can guard a leading dot there.
        const QStringList paragraphs = (m_German ? text.de : text.en).toString().split(u'\n');
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            // The first paragraph belongs to the .SH or .TP the caller has just written; only
            // later ones need a request between them. The caller picks it: .IP keeps the
            // indentation of a .TP entry, .PP goes back to the margin of the section. The
            // description of "add" thus becomes text, .IP, text.
            if (i > 0)
                Request(paragraphRequest);
            Line(RoffText(paragraphs.at(i)));
        }
    }
    // Takes a range of pointers so that tables of different lengths can share it; end is one past
    // the last item. The commands are written by a loop of their own, because their label is the
    // synopsis and not the tag.
    void Items(const Item* begin, const Item* end)
    {
        for (const Item* item = begin; item != end; ++item) {
            // .TP makes the next output line the label and indents what follows, so Bold has to
            // come directly after it and write exactly one line.
            Request(u"TP");
            Bold(item->tag);
            Paragraphs(item->text, u"IP");
        }
    }
    QString Page() const { return m_Page; }

private:
    bool m_German;
    QString m_Page;
};

// Finds the description of a command by its exact name. The result points into the constant table
// and needs no release; nullptr means there is no description.
const Item* FindCommand(const QString& name)
{
    for (const Item& item : kCommands) {
        if (item.tag == name)
            return &item;
    }
    return nullptr;
}

} // namespace

// Gives the page, or an empty string with the reason in error; on success error is left as it was.
// The order of commands decides the order in both the synopsis and the command section, while the
// order of kCommands has no effect.
QString ManualPage(const QString& language, const QList<CommandSynopsis>& commands, QString& error)
{
    // The comparison is exact, so "DE" or "de_DE" is refused. After it, a language that is not
    // German can only be English.
    if (language != u"de"_s && language != u"en"_s) {
        error = u"Unbekannte Sprache „%1“ (de oder en)."_s.arg(language);
        return {};
    }
    const bool german = language == u"de"_s;
    const Headings& heading = german ? kGerman : kEnglish;
    // This check runs before anything is written, because the command section below uses the
    // result of FindCommand without testing it. It also makes --man fail as soon as the command
    // table gains a row without a text in kCommands. The reverse goes unnoticed: a text whose
    // command is gone is simply not printed.
    for (const CommandSynopsis& command : commands) {
        if (!FindCommand(command.name)) {
            error = u"Die Handbuchseite beschreibt den Befehl „%1“ nicht."_s.arg(command.name);
            return {};
        }
    }

    PageWriter page(german);
    // groff's preprocessor looks for the coding tag in the first two lines, so this comment has to
    // stay at the top; the umlauts and German quotation marks depend on it.
    page.Line(u".\\\" -*- coding: UTF-8 -*-"_s);
    page.Line(u".\\\" Written by \"lumikat-cli --man %1\" from its command table; edit that, not this."_s.arg(
        language));
    // Empty unless the application has set a version; the title then reads "Lumikat" without a
    // trailing blank.
    const QString version = QCoreApplication::applicationVersion();
    // The arguments are title, section, date, source and manual name. With the date left empty,
    // the same tables, language and version give the same page on whatever day it is built. The
    // hyphen is escaped by hand because Line does not do it.
    page.Line(u".TH LUMIKAT\\-CLI 1 \"\" \"Lumikat%1\" \"Lumikat\""_s.arg(
        version.isEmpty() ? QString() : u' ' + version));
    // Calls and option names must read as typed: no hyphenation, no stretched blanks.
    page.Request(u"nh");
    // Written with Line because Request would put the argument in quotes, and .ad is a plain
    // request of roff, which does not strip them as a macro does.
    page.Line(u".ad l"_s);
    page.Request(u"SH", heading.name);
    // The form "name \- summary" is the one whatis and apropos read.
    page.Line(u"lumikat\\-cli \\- "_s + RoffText((german ? kSummary.de : kSummary.en).toString()));

    page.Request(u"SH", heading.synopsis);
    // --help is no row of the command table, so its call is written here by hand.
    page.Bold(u"lumikat-cli --help");
    for (const CommandSynopsis& command : commands) {
        // Roff fills lines, so without a break the calls would flow together into one paragraph.
        page.Request(u"br");
        page.Bold(u"lumikat-cli "_s + command.synopsis);
    }

    page.Request(u"SH", heading.description);
    // .PP suits a text that stands directly under a heading; the labelled texts below use .IP to
    // stay indented under their label.
    page.Paragraphs(kDescription, u"PP");

    page.Request(u"SH", heading.commands);
    for (const CommandSynopsis& command : commands) {
        page.Request(u"TP");
        page.Bold(u"lumikat-cli "_s + command.synopsis);
        // FindCommand cannot give nullptr here, since the loop at the start has turned away
        // commands without a text.
        page.Paragraphs(FindCommand(command.name)->text, u"IP");
    }

    page.Request(u"SH", heading.exitStatus);
    for (const auto& exit : kExitCodes) {
        page.Request(u"TP");
        // The enum value prints as its number: projectBusy becomes "5".
        page.Bold(QString::number(exit.code));
        page.Paragraphs(exit.text, u"IP");
    }

    page.Request(u"SH", heading.environment);
    page.Items(std::begin(kEnvironment), std::end(kEnvironment));
    page.Request(u"SH", heading.files);
    page.Items(std::begin(kFiles), std::end(kFiles));

    page.Request(u"SH", heading.seeAlso);
    // Ready-made roff with the font changes inside the line, hence Line and not Bold, which would
    // escape the backslashes.
    page.Line(u"\\fBlumikat\\fR, \\fBexiftool\\fR(1), \\fBmediainfo\\fR(1)"_s);
    return page.Page();
}

// Makes a plain text print as it reads: "--no-date" becomes \-\-no\-date. It expects a single
// line, because just the start of the whole text is guarded against being taken for a request.
QString RoffText(const QString& text)
{
    QString roff;
    // Leaves room for a few escapes; a text with more of them makes the string grow by itself.
    roff.reserve(text.size() + 8);
    for (const QChar c : text) {
        // A backslash would start an escape sequence, so the "\t" in the text about "list" is
        // written as \et. A bare hyphen may come out as a typographic one, and an option copied
        // from the page would then not work; \- stays a minus sign. Going through the text once
        // keeps the backslashes added here from being escaped again.
        if (c == u'\\')
            roff += u"\\e"_s;
        else if (c == u'-')
            roff += u"\\-"_s;
        else
            roff += c;
    }
    // A dot or an apostrophe at the start makes roff read the line as a request and drop it from
    // the text. The zero-width \& in front prevents that: ".pkat" becomes \&.pkat. It is added
    // after the loop, which would otherwise have turned its backslash into \e.
    if (roff.startsWith(u'.') || roff.startsWith(u'\''))
        roff.prepend(u"\\&"_s);
    return roff;
}

} // namespace Cli
