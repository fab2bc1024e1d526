#pragma once

#include <QString>

// One external program of the tools menu. Its icon belongs to the menu that shows it.
class ExternalProgram
{
public:
    // Fills an empty menu text with the program file's name and an empty tooltip with its path; a
    // record without a file name is left as it is.
    void FillEmptyTexts();

    QString m_Dateiname;          // full path of the program
    QString m_Parameter;          // appended to the command line
    QString m_Arbeitsverzeichnis; // empty: the application's current folder
    QString m_Menutext;
    QString m_Tooltip;
    int m_CommandNumber = 0; // given by the list: its first command plus the position

    friend bool operator==(const ExternalProgram&, const ExternalProgram&) = default;
};
