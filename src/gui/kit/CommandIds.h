#pragma once

// The program's command numbers. A command's string (StringTable) has the same number.
namespace CommandIds {

// Looks (visual styles), a radio group.
inline constexpr int kLookFirst = 210;
inline constexpr int kLookDefault = 215;
inline constexpr int kLookLast = 218;

// Panes: the command that shows or hides a pane has the pane's number.
inline constexpr int kPanePlayer = 310; // system media player
inline constexpr int kPaneProperties = 351;
inline constexpr int kPaneVlcPlayer = 352;
inline constexpr int kPaneText = 353;
inline constexpr int kPaneThumbnails = 354;

inline constexpr int kFileTypesNone = 314;
inline constexpr int kViewSave1 = 319;
inline constexpr int kRefresh = 355;
inline constexpr int kViewLoad1 = 370;
inline constexpr int kViewSave2 = 371;
inline constexpr int kViewLoad2 = 372;
inline constexpr int kFileTypesAll = 379;
inline constexpr int kViewOriginal = 801;
inline constexpr int kExistenceTest = 804;
inline constexpr int kSearch = 805;
inline constexpr int kBuildPropertiesOnAdd = 806;
inline constexpr int kProgramsMenu = 807;
inline constexpr int kGroupTexts = 808;
inline constexpr int kFileTypesDialog = 809;
inline constexpr int kPaste = 810;
inline constexpr int kCopy = 811;
inline constexpr int kCut = 812;
inline constexpr int kClearClipboard = 813;
inline constexpr int kSoftwareUpdate = 814;
inline constexpr int kPlayerDownloadLink = 815;
inline constexpr int kDrives = 816;
inline constexpr int kRefreshDrives = 817;
inline constexpr int kReplace = 818;
inline constexpr int kTestOnOpen = 819;
inline constexpr int kMakeThumbnails = 820;
inline constexpr int kThumbnailSize = 821;
inline constexpr int kNoScreensaver = 822;
inline constexpr int kShowFileName = 823;
inline constexpr int kFileNameOptions = 824;
inline constexpr int kListMenu = 827;
inline constexpr int kExport = 828;
inline constexpr int kExportCsv = 829;
inline constexpr int kShowGeoData = 833;
inline constexpr int kGeoData = 850;
inline constexpr int kCameraData = 851;
inline constexpr int kGpxOutput = 857;

// File-type check boxes, numbered from here when the panel is built.
inline constexpr int kFileTypeFirst = 5000;

// List commands of the view.
inline constexpr int kMarkNone = 32776;
inline constexpr int kMarkAll = 32777;
inline constexpr int kMarkInvert = 32778;
inline constexpr int kRemoveMarked = 32779;
inline constexpr int kReveal = 32782;
inline constexpr int kCopyCell = 32852;
inline constexpr int kShowOnlyMarked = 32855;
inline constexpr int kShowAll = 32856;
// Adding chosen files and folders as a drop does.
inline constexpr int kAddFiles = 32901;
inline constexpr int kAddFolder = 32902;
// The dialog "Optionen" (the map window's service).
inline constexpr int kOptions = 32910;

// External programs.
inline constexpr int kProgramManagement = 32790;
inline constexpr int kProgramFirst = 32791;
inline constexpr int kProgramLast = 32800;

// Standard commands.
inline constexpr int kIdlePrompt = 57345; // "Bereit"
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintDirect = 57608;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kRecentFirst = 57616;
inline constexpr int kRecentLast = 57623; // eight recent files
inline constexpr int kUndo = 57643;
inline constexpr int kRedo = 57644;
inline constexpr int kAbout = 57664;
inline constexpr int kAppExit = 57665;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
inline constexpr int kStatusBar = 59393;

} // namespace CommandIds
