#pragma once

#include "core/player/VlcContext.h"
#include "core/player/VlcFunctions.h"
#include "core/player/VlcReleaser.h"

#include <QObject>
#include <QString>
#include <QStringList>

class Profile;

// The player library (libvlc), loaded at run time, and the two player contexts the program keeps:
// the player pane's and the full-screen window's. The library counts as loaded only when every
// function of its table was found; otherwise every player feature stays off.
//
// The contexts are used on the user-interface thread. Players that are replaced are stopped and
// released on threads of their own, since stopping can wait for the library's input to end.
class VlcLibrary : public QObject
{
    Q_OBJECT

public:
    // `profile` supplies the overlay settings when the contexts are made; it must outlive the library.
    explicit VlcLibrary(const Profile& profile, QObject* parent = nullptr);
    ~VlcLibrary() override;

    static constexpr const char* kLibraryFile = "libvlc.so.5";
    static constexpr const char* kCoreFile = "libvlccore.so.9";

    // Whether `folder` holds the library, its core and the plugins folder.
    static bool IsPlayerFolder(const QString& folder);
    // `programFolder` with a trailing "/" when it is a player folder, else empty (the system's copy).
    static QString FindPlayerFolder(const QString& programFolder);

    // Loads the library of the program's folder, else the system's by its bare name.
    bool Load();
    // Loads the library file at `libraryPath` (a bare name is searched like any shared library).
    bool Load(const QString& libraryPath);
    void Unload();
    bool IsLoaded() const { return m_Loaded; }
    // The player folder found by Load(), empty for the system's copy.
    const QString& Folder() const { return m_Folder; }
    // The folder of the library file that was loaded and the version it reports; empty without one.
    QString LoadedFolder() const;
    QString Version() const;
    // "version / compiler" as the library reports them once its page player exists, else empty.
    QString VersionAndCompiler() const;
    // The version of the shared library `name` ("libvlc") in `folder`, read off its file's name
    // ("libvlc.so.5.6.1" → "5,6,1,0"); empty when the folder holds no such file.
    static QString FileVersion(const QString& folder, const QString& name);
    // The names of the table the loaded file lacks.
    const QStringList& MissingFunctions() const { return m_Missing; }
    const VlcFunctions& Functions() const { return m_Functions; }

    // The start options of both contexts from the settings: the file-name overlay when it is on, and
    // the options of LUMIKAT_VLC_ARGS.
    QStringList ContextOptions() const;
    // (Re)creates both contexts with ContextOptions(); whatever they played stops. Nothing without
    // the library.
    void CreateContexts();

    VlcContext& PageContext() { return m_PageContext; }
    VlcContext& FullScreenContext() { return m_FullScreenContext; }

Q_SIGNALS:
    // Both contexts have new players: whoever draws into them sets their windows again.
    void ContextsCreated();

private:
    bool Resolve();

    const Profile& m_Profile;
    void* m_Module = nullptr;
    bool m_Loaded = false;
    bool m_InstanceMade = false;
    QString m_Folder;
    QStringList m_Missing;
    VlcFunctions m_Functions;
    // Declared before the contexts, so that it outlives them.
    VlcReleaser m_Releaser;
    VlcContext m_PageContext;
    VlcContext m_FullScreenContext;
};
