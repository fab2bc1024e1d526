#pragma once

#include <QIcon>
#include <QString>
#include <QStyle>

// The program's pictures: those of the commands, the panes, the collapsed ribbon panels and the
// program itself, drawn as one set of SVG files in the resource ":/icons". Standard actions and
// devices carry their freedesktop names, so a desktop icon theme may supply them; the program's
// own pictures (names starting with "lumikat") always come from the bundled files.
//
// Pictures without a number of their own are asked for by name: the look menu's button
// ("lumikat-style") and the zoom buttons of the thumbnail-size slider ("zoom-out", "zoom-in").
namespace IconSet {

// The picture's name for a command number (CommandIds), a pane number or a ribbon panel's caption
// string number; empty when there is none. Check boxes, sliders, links, looks, file types and the
// external programs are shown without a picture of the set.
QString CommandIconName(int commandId);
QString PaneIconName(int paneId);
QString PanelIconName(int panelLabelString);

// The icons for those numbers; a null icon when there is no picture.
QIcon ForCommand(int commandId);
QIcon ForPane(int paneId);
QIcon ForPanel(int panelLabelString);

// The program's own icon, also used for its windows.
QIcon Application();

// The picture of that name: the theme's icon for a freedesktop name if the theme has one, else the
// bundled ":/icons/NAME.svg"; a null icon for an unknown name.
QIcon Named(const QString& name);

// A picture of the player's controls: the theme's icon of that freedesktop name, else the style's
// standard picture `fallback`.
QIcon Themed(const QString& name, QStyle::StandardPixmap fallback);

} // namespace IconSet
