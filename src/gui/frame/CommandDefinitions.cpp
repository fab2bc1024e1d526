/*
 * Holds the program's commands in one constant table and hands it out by reference. Each row ties
 * a command number to a label and, where given, a kind and a key. What a command does is not part
 * of the table: other classes bind an action to the same number, as DocumentCommands does for
 * kFileSave and ClipboardCommands for kPaste. Row and action meet only through that number, so a
 * command moved to another number has to change in both places.
 */
#include "gui/frame/CommandDefinitions.h"

#include "gui/kit/CommandIds.h"

using namespace CommandIds;
using Kind = CommandTable::Kind;

// A row names its label in one of two ways: by a string number with nullptr behind it, such as 262
// for kFileNew, or by 0 followed by the text itself, such as "Nächster Bereich" for kNextPane. A
// new row has to follow one of the two patterns.
const QList<CommandTable::Definition>& CommandDefinitions()
{
    // Values reach the fields by position, so a row with a key must spell out its kind, even a
    // plain Button; kFileSaveAs has neither and ends after nullptr. An ampersand in a label marks
    // the letter that follows as its access key, so "S&chwarz" answers to "c". Keys can occur
    // twice: Ctrl+S stands at kFileSave and again at kShowOnlyMarked among the list's commands, so
    // look through the whole table before giving out a key.
    static const QList<CommandTable::Definition> definitions{
        // Application menu and quick access toolbar.
        {kFileNew, 262, nullptr, Kind::Button, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {kFileOpen, 263, nullptr, Kind::Button, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {kFileSave, 264, nullptr, Kind::Button, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {kFileSaveAs, 265, nullptr},
        // The second key of "Wiederholen" (Strg+Umschalt+Z) is added where the command is bound.
        {kUndo, 867, nullptr, Kind::Button, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {kRedo, 868, nullptr, Kind::Button, QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {kExport, 299, nullptr, Kind::MenuButton},
        {kExportCsv, 304, nullptr},
        {kPrint, 266, nullptr},
        {kPrintDirect, 268, nullptr},
        {kPrintPreview, 269, nullptr},
        {kPrintSetup, 270, nullptr},
        {kFileClose, 271, nullptr},
        {kAppExit, 273, nullptr},
        {kAbout, 0, u""},
        {kNextPane, 0, u"Nächster Bereich", Kind::Button, QKeySequence(Qt::Key_F6)},
        {kPreviousPane, 0, u"Vorheriger Bereich", Kind::Button, QKeySequence(Qt::SHIFT | Qt::Key_F6)},
        // Looks (menu 200).
        {210, 0, u"Windows 2000", Kind::Radio},
        {211, 0, u"Office XP", Kind::Radio},
        {212, 0, u"Windows XP", Kind::Radio},
        {213, 0, u"Office 2003", Kind::Radio},
        {214, 0, u"Visual Studio .NET 2005", Kind::Radio},
        {215, 0, u"Office 2007 (Stil '&Blau')", Kind::Radio},
        {216, 0, u"Office 2007 (Stil 'S&chwarz')", Kind::Radio},
        {217, 0, u"Office 2007 (Stil '&Silber')", Kind::Radio},
        {218, 0, u"Office 2007 (Stil '&Aqua')", Kind::Radio},
        // "Startseite".
        {kAddFiles, 444, nullptr, Kind::Button, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
        {kAddFolder, 445, nullptr, Kind::Button, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        {kPaste, 276, nullptr},
        {kCut, 277, nullptr},
        {kCopy, 278, nullptr},
        {kClearClipboard, 406, nullptr},
        {kStatusBar, 289, nullptr, Kind::CheckBox},
        {kViewSave1, 383, nullptr},
        {kViewSave2, 384, nullptr},
        {kViewLoad1, 386, nullptr},
        {kViewLoad2, 387, nullptr},
        {kViewOriginal, 389, nullptr},
        {kPanePlayer, 291, nullptr, Kind::CheckBox},
        {kPaneVlcPlayer, 294, nullptr, Kind::CheckBox},
        {kPaneProperties, 292, nullptr, Kind::CheckBox},
        {kPaneText, 296, nullptr, Kind::CheckBox},
        {kPaneThumbnails, 309, nullptr, Kind::CheckBox},
        {kSearch, 392, nullptr},
        {kReplace, 414, nullptr},
        {kGroupTexts, 404, nullptr},
        {kProgramsMenu, 400, nullptr, Kind::MenuButton},
        {kListMenu, 436, nullptr, Kind::MenuButton},
        // "Dateitypen".
        {kFileTypesAll, 282, nullptr},
        {kFileTypesNone, 283, nullptr},
        {kFileTypesDialog, 405, nullptr},
        // "Bearbeiten".
        {kRefresh, 376, nullptr},
        {kExistenceTest, 390, nullptr},
        {kRefreshDrives, 413, nullptr},
        {kThumbnailSize, 426, nullptr, Kind::Slider},
        {kMakeThumbnails, 298, nullptr},
        {kBuildPropertiesOnAdd, 419, nullptr, Kind::CheckBox},
        {kTestOnOpen, 390, nullptr, Kind::CheckBox},
        // "Metadaten".
        {kCameraData, 440, nullptr},
        {kGeoData, 441, nullptr},
        {kShowGeoData, 443, nullptr},
        {kGpxOutput, 442, nullptr},
        // "Extras".
        {kSoftwareUpdate, 409, nullptr},
        {kPlayerDownloadLink, 410, nullptr, Kind::Link},
        {kDrives, 412, nullptr},
        {kNoScreensaver, 432, nullptr, Kind::CheckBox},
        {kOptions, 447, nullptr},
        {kShowFileName, 434, nullptr, Kind::CheckBox},
        {kFileNameOptions, 435, nullptr},
        // The list's commands (menu 381); the list itself takes their keys while it has the focus.
        {kMarkAll, 0, u"Alle Zeilen markieren", Kind::Button, QKeySequence(Qt::CTRL | Qt::Key_M)},
        {kMarkNone, 0, u"Die Markierung von allen Zeilen entfernen", Kind::Button,
         QKeySequence(Qt::CTRL | Qt::Key_D)},
        {kMarkInvert, 0, u"Markierung umdrehen", Kind::Button, QKeySequence(Qt::CTRL | Qt::Key_T)},
        {kRemoveMarked, 0, u"Alle markierten Zeilen entfernen", Kind::Button, QKeySequence(Qt::Key_Delete)},
        {kReveal, 0, u"Markierte Datei im Dateimanager anzeigen"},
        {kCopyCell, 0, u"Zelleninhalt unter dem Mauszeiger zur Zwischenablage kopieren", Kind::Button,
         QKeySequence(Qt::CTRL | Qt::Key_C)},
        {kShowOnlyMarked, 0, u"Nur markierte Zeilen anzeigen", Kind::Button,
         QKeySequence(Qt::CTRL | Qt::Key_S)},
        {kShowAll, 0, u"Alle wieder anzeigen"},
        // Programs menu (412).
        {kProgramManagement, 0, u"Programmverwaltung …"},
    };
    // The table is built once, on the first call, and lives until the program ends. Callers may
    // therefore keep the reference instead of copying the list.
    return definitions;
}
