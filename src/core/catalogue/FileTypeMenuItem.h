#pragma once

#include <QString>

// One item of the file-type menu as the ribbon shows it: a check item or a separator line.
struct FileTypeMenuItem
{
    QString m_Label;
    QString m_Tooltip;
    bool m_IsSeparator = false;
    int m_CommandId = 0; // 0 for a separator line

    friend bool operator==(const FileTypeMenuItem&, const FileTypeMenuItem&) = default;
};
