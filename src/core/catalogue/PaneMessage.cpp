/*
 * Maps each announcement to a fixed text through a switch over the enum.
 */
#include "core/catalogue/PaneMessage.h"

using namespace Qt::StringLiterals;

QString PaneMessageName(PaneMessage message)
{
    switch (message) {
    case PaneMessage::ResetDlg:
        return u"LUMIKAT_RESET_DLG"_s;
    case PaneMessage::DlgToListe:
        return u"LUMIKAT_DLG_TO_LISTE"_s;
    case PaneMessage::ListeToDlg:
        return u"LUMIKAT_LISTE_TO_DLG"_s;
    case PaneMessage::ListeChange:
        return u"LUMIKAT_LISTE_CHANGE"_s;
    case PaneMessage::ListeMark:
        return u"LUMIKAT_LISTE_MARK"_s;
    case PaneMessage::ThumbnailCreated:
        return u"LUMIKAT_THUMBNAIL_CREATED"_s;
    case PaneMessage::ChangeVisualStyle:
        return u"LUMIKAT_CHANGE_VISUAL_STYLE"_s;
    case PaneMessage::GetSetPosition:
        return u"LUMIKAT_GET_SET_POSITION"_s;
    case PaneMessage::GetSelectedItem:
        return u"LUMIKAT_GET_SELECTED_ITEM"_s;
    case PaneMessage::PropertyGriddata:
        return u"LUMIKAT_PROPERTY_GRIDDATA"_s;
    }
    // Reached only by a number outside the enum, which gives an empty string. The switch has no
    // default, so compilers that warn about unhandled enum values can point out a message added
    // without a name.
    return {};
}
