/*
 * Turns a look's number into a full application palette. A table holds six colours for each look;
 * PaletteOf picks the row, lets QPalette derive the shades and then sets the roles that must be
 * exact. Apply puts the result on the whole application, on top of the Fusion style. Nothing is
 * remembered here about which look is active.
 */
#include "gui/kit/VisualStyles.h"

#include "gui/kit/CommandIds.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace VisualStyles {
namespace {

// The colours a look is made of; the rest of the palette is derived from them.
struct Scheme
{
    int m_Look;
    QColor m_Window;
    QColor m_Base;
    QColor m_Text;
    QColor m_Button;
    QColor m_Highlight;
    QColor m_HighlightedText;
};

// Look 216 is the only dark row; PaletteOf finds that out from the window colour, so a new row
// needs no flag of its own.
const Scheme kSchemes[] = {
    {210, QColor(QRgb(0xd4d0c8)), QColor(QRgb(0xffffff)), QColor(QRgb(0x000000)), QColor(QRgb(0xd4d0c8)),
     QColor(QRgb(0x0a246a)), QColor(QRgb(0xffffff))},
    {211, QColor(QRgb(0xf2f1ee)), QColor(QRgb(0xffffff)), QColor(QRgb(0x1e1e1e)), QColor(QRgb(0xe9e7e2)),
     QColor(QRgb(0xc1d2ee)), QColor(QRgb(0x000000))},
    {212, QColor(QRgb(0xece9d8)), QColor(QRgb(0xffffff)), QColor(QRgb(0x000000)), QColor(QRgb(0xf3f1e6)),
     QColor(QRgb(0x316ac5)), QColor(QRgb(0xffffff))},
    {213, QColor(QRgb(0xd8e4f5)), QColor(QRgb(0xffffff)), QColor(QRgb(0x10203a)), QColor(QRgb(0xe6eefa)),
     QColor(QRgb(0xffd98a)), QColor(QRgb(0x000000))},
    {214, QColor(QRgb(0xeeede5)), QColor(QRgb(0xffffff)), QColor(QRgb(0x1b1b1b)), QColor(QRgb(0xf5f4ee)),
     QColor(QRgb(0x1f6fcc)), QColor(QRgb(0xffffff))},
    {215, QColor(QRgb(0xdbe6f4)), QColor(QRgb(0xffffff)), QColor(QRgb(0x15283f)), QColor(QRgb(0xe8f0fa)),
     QColor(QRgb(0x356fb8)), QColor(QRgb(0xffffff))},
    {216, QColor(QRgb(0x3a3d42)), QColor(QRgb(0x26282b)), QColor(QRgb(0xeeeeee)), QColor(QRgb(0x4a4e54)),
     QColor(QRgb(0xe0a43c)), QColor(QRgb(0x1a1a1a))},
    {217, QColor(QRgb(0xe8eaee)), QColor(QRgb(0xffffff)), QColor(QRgb(0x202830)), QColor(QRgb(0xf1f2f5)),
     QColor(QRgb(0x5c6c80)), QColor(QRgb(0xffffff))},
    {218, QColor(QRgb(0xd9eef0)), QColor(QRgb(0xffffff)), QColor(QRgb(0x0f2e33)), QColor(QRgb(0xe7f5f6)),
     QColor(QRgb(0x187a8a)), QColor(QRgb(0xffffff))},
};

// Finds the row by its number, not its position, so the order of the table does not matter.
const Scheme& SchemeOf(int look)
{
    for (const Scheme& scheme : kSchemes) {
        if (scheme.m_Look == look)
            return scheme;
    }
    // The default look must keep its row in the table: without it this call would repeat itself
    // without end.
    return SchemeOf(CommandIds::kLookDefault);
}

} // namespace

// Checks the number range only and does not consult the table, so a look added outside the range
// needs the constants in CommandIds changed too.
bool IsLook(int look)
{
    return look >= CommandIds::kLookFirst && look <= CommandIds::kLookLast;
}

QPalette PaletteOf(int look)
{
    const Scheme& scheme = SchemeOf(look);
    // Derives roles such as Light, Mid and Dark from the button and window colours; the lines
    // below override single roles.
    QPalette palette(scheme.m_Button, scheme.m_Window);
    // Lightness runs from 0 to 255. Window 0x3a3d42 has (66 + 58) / 2 = 62 and counts as dark,
    // while 0xd4d0c8 has 206.
    const bool dark = scheme.m_Window.lightness() < 128;
    palette.setColor(QPalette::Base, scheme.m_Base);
    // Every second row stands out slightly: a dark base gets 15 percent brighter, a light look
    // uses its window colour made 4 percent brighter.
    palette.setColor(QPalette::AlternateBase,
                     dark ? scheme.m_Base.lighter(115) : scheme.m_Window.lighter(104));
    palette.setColor(QPalette::Text, scheme.m_Text);
    palette.setColor(QPalette::WindowText, scheme.m_Text);
    palette.setColor(QPalette::ButtonText, scheme.m_Text);
    palette.setColor(QPalette::ToolTipBase, dark ? QColor(QRgb(0x50545a)) : QColor(QRgb(0xfffff0)));
    palette.setColor(QPalette::ToolTipText, dark ? QColor(QRgb(0xffffff)) : QColor(QRgb(0x000000)));
    palette.setColor(QPalette::Highlight, scheme.m_Highlight);
    palette.setColor(QPalette::HighlightedText, scheme.m_HighlightedText);
    palette.setColor(QPalette::Link, dark ? QColor(QRgb(0x8cc4ff)) : QColor(QRgb(0x1a5fb4)));
    palette.setColor(QPalette::PlaceholderText, dark ? QColor(QRgb(0x9a9a9a)) : QColor(QRgb(0x7a7a7a)));
    const QColor disabled = dark ? QColor(QRgb(0x8a8a8a)) : QColor(QRgb(0x8c8c8c));
    // Must follow the calls above: setColor without a group writes all groups and would overwrite
    // the disabled greys.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

void Apply(int look)
{
    // Switching between looks keeps the Fusion style already installed and changes just the
    // palette. The application takes ownership of a newly created style.
    if (QApplication::style()->name().compare(u"fusion"_s, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(PaletteOf(look));
}

} // namespace VisualStyles
