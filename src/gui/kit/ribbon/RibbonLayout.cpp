// The ribbon's categories, panels and elements: command, kind and label string of each.
#include "gui/kit/ribbon/RibbonLayout.h"

#include "gui/kit/CommandIds.h"

using namespace CommandIds;
using Kind = RibbonLayout::Kind;

// The list is built on the first call, and every later call returns that same list. Its order is
// the display order, and a category's position is its index: "&Startseite" is 0 and "Extras" is 4,
// so a category inserted in between shifts the indexes of those after it.
const QList<RibbonLayout::Category>& RibbonLayout::Categories()
{
    // An element's fields are filled by position: kind, command, label string. The last two are
    // both ints, so swapped numbers still compile, and a label needs its explicit 0 to reach the
    // third field. A bare separator leaves both at 0. As small elements stack three to a column,
    // separators also decide where a column ends: without the first one in "Ansicht", the check
    // box and the two save buttons would share a column. The file type panel's declared elements
    // take positions 0 to 3, its last separator standing between the buttons and the run-time
    // check boxes.
    static const QList<Category> categories{
        {274, // "&Startseite"
         {
             {866, // "Verlauf"
              {{Kind::SmallButton, kUndo, 867}, {Kind::SmallButton, kRedo, 868}}},
             {446, // "Hinzufügen"
              {{Kind::LargeButton, kAddFolder, 445}, {Kind::LargeButton, kAddFiles, 444}}},
             {275, // "Zwischenablage"
              {{Kind::LargeButton, kPaste, 276},
               {Kind::SmallButton, kCut, 277},
               {Kind::SmallButton, kCopy, 278},
               {Kind::SmallButton, kClearClipboard, 406}}},
             {290, // "Ansicht"
              {{Kind::CheckBox, kStatusBar, 289},
               {Kind::Separator},
               {Kind::SmallButton, kViewSave1, 383},
               {Kind::SmallButton, kViewSave2, 384},
               {Kind::Separator},
               {Kind::SmallButton, kViewLoad1, 386},
               {Kind::SmallButton, kViewLoad2, 387},
               {Kind::SmallButton, kViewOriginal, 389}}},
             {293, // "Fenster"
              {{Kind::CheckBox, kPanePlayer, 291},
               {Kind::CheckBox, kPaneVlcPlayer, 294},
               {Kind::CheckBox, kPaneProperties, 292},
               {Kind::Separator},
               {Kind::CheckBox, kPaneText, 296},
               {Kind::CheckBox, kPaneThumbnails, 309}}},
             {391, // "Aktionen"
              {{Kind::LargeButton, kSearch, 392},
               {Kind::LargeButton, kReplace, 414},
               {Kind::LargeButton, kGroupTexts, 404},
               {Kind::MenuButton, kProgramsMenu, 400},
               {Kind::MenuButton, kListMenu, 436}}},
         }},
        {297, // "Dateitypen"; the file-type check boxes follow at run time
         {
             {kFileTypePanel,
              {{Kind::SmallButton, kFileTypesAll, 282},
               {Kind::SmallButton, kFileTypesNone, 283},
               {Kind::SmallButton, kFileTypesDialog, 405},
               {Kind::Separator}}},
         }},
        {374, // "Bearbeiten"
         {
             {375, // "Liste"
              {{Kind::SmallButton, kRefresh, 376},
               {Kind::SmallButton, kExistenceTest, 390},
               {Kind::SmallButton, kRefreshDrives, 413}}},
             {425, // "Miniaturfenster"
              {{Kind::Label, 0, 426},
               {Kind::Slider, kThumbnailSize, 426},
               {Kind::SmallButton, kMakeThumbnails, 298}}},
             {395, // "Beim Hinzufügen von Dateien"
              {{Kind::CheckBox, kBuildPropertiesOnAdd, 419}}},
             {420, // "Beim Öffnen eines Projektes"
              {{Kind::CheckBox, kTestOnOpen, 390}}},
         }},
        {437, // "Metadaten"
         {
             {438, // "Kameradaten"
              {{Kind::SmallButton, kCameraData, 440}}},
             {439, // "Geodaten"
              {{Kind::SmallButton, kGeoData, 441},
               {Kind::SmallButton, kShowGeoData, 443},
               {Kind::Separator},
               {Kind::SmallButton, kGpxOutput, 442}}},
         }},
        {407, // "Extras"
         {
             {408, // "Softwareupdate"
              {{Kind::SmallButton, kSoftwareUpdate, 409}, {Kind::Link, kPlayerDownloadLink, 410}}},
             {411, // "Informationen"
              {{Kind::SmallButton, kDrives, 412}}},
             {431, // "Optionen"
              {{Kind::CheckBox, kNoScreensaver, 432}, {Kind::SmallButton, kOptions, 447}}},
             {433, // "VLC Player"
              {{Kind::CheckBox, kShowFileName, 434}, {Kind::SmallButton, kFileNameOptions, 435}}},
         }},
    };
    // The reference stays good until static objects are destroyed at program exit, so a caller may
    // keep it. The file-type check boxes added at run time do not enter this const list: its file
    // type panel has four elements however many types there are.
    return categories;
}
