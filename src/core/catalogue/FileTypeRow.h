#pragma once

#include <QString>

// One row of the file-type table: a check item of the file-type menu, or a separator line there.
struct FileTypeRow
{
    bool m_Active = true; // shown in the menu
    QString m_MenuText;   // upper case; also the extension when m_Extensions is empty
    QString m_Extensions; // upper case, without dots, separated by ";" ("MPG;MPEG")
    QString m_Tooltip;
    bool m_Separator = false; // a separator line in the menu; the texts are not used
    bool m_Ticked = false;    // only files of ticked rows are taken from dropped folders
    int m_CommandId = 0;      // given when the menu is built; 0 outside the menu; never stored

    friend bool operator==(const FileTypeRow&, const FileTypeRow&) = default;
};
