#pragma once

#include "gui/kit/DialogBase.h"

#include <functional>
#include <QString>
#include <QUrl>

class QLineEdit;
class QPushButton;

// What the about box shows of the player library; an empty folder: the library was not found.
struct PlayerLibraryInfo
{
    QString m_Folder;
    QString m_LibraryVersion;  // of the library's file, "5,6,1,0"
    QString m_CoreVersion;     // of its core's file
    QString m_VersionCompiler; // "version / compiler" as the library says; empty without a player
};

// The about box "Info über Lumikat": the program's version, its file and the project's file, and
// where the player library was found with its version.
class AboutDialog : public DialogBase
{
    Q_OBJECT

public:
    struct Content
    {
        QString m_ProgramPath;
        QString m_ProjectPath; // empty for a project never saved
        PlayerLibraryInfo m_Player;
        QUrl m_DownloadPage; // empty: the link is disabled
    };

    explicit AboutDialog(const Content& content, QWidget* parent = nullptr);

    // "0,1,0,0     (64 Bit  -  Release)" for version 0.1.0 of a 64-bit release build.
    static QString VersionText(const QString& applicationVersion);

    // Opens an address in the user's browser.
    std::function<void(const QUrl&)> m_OpenUrl;

private:
    QLineEdit* ReadOnlyField(const QString& text);

    QUrl m_DownloadPage;
};
