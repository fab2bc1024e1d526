#pragma once

#include "playback/VlcCommandQueue.h"
#include "playback/VlcContext.h"
#include "playback/VlcFunctions.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CProfile;

// The player library (libvlc), loaded at run time, and the two player contexts the program keeps:
// the player pane's and the full-screen window's. The library counts as loaded only when every
// function of its table was found; otherwise every player feature stays off.
//
// The contexts are used on the user-interface thread. Players that are replaced are stopped and
// released on threads of their own, since stopping can wait for the library's input to end.
class CVlcLibrary : public QObject
{
    Q_OBJECT

public:
    // `profile` supplies the overlay settings when the contexts are made; it must outlive the library.
    explicit CVlcLibrary(const CProfile& profile, QObject* parent = nullptr);
    ~CVlcLibrary() override;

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
    // The names of the table the loaded file lacks.
    const QStringList& MissingFunctions() const { return m_Missing; }
    const CVlcFunctions& Functions() const { return m_Functions; }

    // The start options of both contexts from the settings: the file-name overlay when it is on, and
    // the options of LUMIKAT_VLC_ARGS.
    QStringList ContextOptions() const;
    // (Re)creates both contexts with ContextOptions(); whatever they played stops. Nothing without
    // the library.
    void CreateContexts();

    CVlcContext& PageContext() { return m_PageContext; }
    CVlcContext& FullScreenContext() { return m_FullScreenContext; }

    // Stops and releases a player and its instance on a thread of its own; the library waits for
    // those threads before it is unloaded.
    void ReleaseLater(libvlc_media_player_t* player, libvlc_instance_t* instance);
    // Keeps a replaced player's command queue until it has run its last command.
    void AdoptQueue(std::unique_ptr<CVlcCommandQueue> queue);

Q_SIGNALS:
    // Both contexts have new players: whoever draws into them sets their windows again.
    void ContextsCreated();

private:
    bool Resolve();
    void JoinReleases();

    const CProfile& m_Profile;
    void* m_Module = nullptr;
    bool m_Loaded = false;
    bool m_InstanceMade = false;
    QString m_Folder;
    QStringList m_Missing;
    CVlcFunctions m_Functions;
    CVlcContext m_PageContext;
    CVlcContext m_FullScreenContext;
    std::mutex m_ReleaseMutex;
    std::vector<std::thread> m_Releases;
    std::vector<std::unique_ptr<CVlcCommandQueue>> m_Queues;
};
