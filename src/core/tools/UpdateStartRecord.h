#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The record handed to the update program once it has connected: fixed fields of zero-terminated
// UTF-16 (little-endian) texts, each padded with zeros. A text longer than its field is cut so that
// its terminator still fits.
struct UpdateStartRecord
{
    static constexpr int kSize = 2364;

    // Where each field lies and how many bytes it holds.
    struct Field
    {
        int m_Offset;
        int m_Size;
    };
    static constexpr Field kHeader{0, 4}; // always zero
    static constexpr Field kTitle{4, 200};
    static constexpr Field kCommandLine{204, 520};
    static constexpr Field kVersion{724, 200};
    static constexpr Field kProgramName{924, 200};
    static constexpr Field kFileName{1124, 200};
    static constexpr Field kFolder{1324, 520};
    static constexpr Field kExecutable{1844, 520};

    QString m_CommandLine; // restarts the program: see RestartCommandLine
    QString m_Version;     // "major,minor,patch,build"; see FileVersion
    QString m_Folder;      // the folder that holds the update program, ending in '/'
    QString m_Executable;  // full path of the running program

    QByteArray ToBytes() const;

    // The running program in double quotes, a blank and its arguments; an argument holding a blank or
    // a quote is quoted, so that the line splits back into the same arguments.
    static QString RestartCommandLine(const QString& executable, const QStringList& arguments);
    // "1.2.3" as "1,2,3,0": four numbers, missing ones zero; empty for an empty or unreadable version.
    static QString FileVersion(const QString& applicationVersion);
    // The text a field holds in a record: up to its first terminator.
    static QString ReadText(const QByteArray& record, Field field);
};
