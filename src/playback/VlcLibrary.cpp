/*
 * Loads libvlc at run time, fills a table of its functions by name and runs two player contexts on
 * top of it. Load() picks the file, Load(libraryPath) opens it and Resolve() fills the table;
 * CreateContexts() then builds both contexts, which reach libvlc through that table. Stopping
 * replaced players can block, so it moves to threads collected under m_ReleaseMutex. Unload() has
 * to wait for them before it clears the table and closes the module.
 */
#include "playback/VlcLibrary.h"

#include "platform/Profile.h"
#include "platform/SettingsKeys.h"
#include "playback/OverlayOptions.h"
#include "playback/VlcArgList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

CVlcLibrary::CVlcLibrary(const CProfile& profile, QObject* parent) : QObject(parent), m_Profile(profile) {}

CVlcLibrary::~CVlcLibrary()
{
    Unload();
}

bool CVlcLibrary::IsPlayerFolder(const QString& folder)
{
    const QDir dir(folder);
    return !folder.isEmpty() && dir.exists() &&
           QFileInfo::exists(dir.filePath(QString::fromLatin1(kLibraryFile))) &&
           QFileInfo::exists(dir.filePath(QString::fromLatin1(kCoreFile))) &&
           QFileInfo(dir.filePath(u"plugins"_s)).isDir();
}

QString CVlcLibrary::FindPlayerFolder(const QString& programFolder)
{
    if (!IsPlayerFolder(programFolder))
        return {};
    return programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
}

bool CVlcLibrary::Load()
{
    m_Folder = FindPlayerFolder(QCoreApplication::applicationDirPath());
    if (m_Folder.isEmpty())
        return Load(QString::fromLatin1(kLibraryFile));
    // The library looks for its plugins there; the start option that once named them is gone.
    qputenv("VLC_PLUGIN_PATH", QFile::encodeName(m_Folder + u"plugins"_s));
    return Load(m_Folder + QString::fromLatin1(kLibraryFile));
}

bool CVlcLibrary::Load(const QString& libraryPath)
{
    Unload();
    m_Missing.clear();
    // RTLD_NOW makes unresolved symbols fail here instead of at a later call, and RTLD_LOCAL keeps
    // the library's symbols from serving libraries loaded afterwards.
    m_Module = dlopen(QFile::encodeName(libraryPath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (m_Module == nullptr)
        return false;
    m_Loaded = Resolve();
    // Unload() leaves m_Missing alone, so MissingFunctions() still names what was absent after a
    // failed load; when dlopen itself fails, the list is empty.
    if (!m_Loaded)
        Unload();
    return m_Loaded;
}

bool CVlcLibrary::Resolve()
{
    m_Missing.clear();
    // The macro below passes each name both as table member and as string, so a member must be
    // spelled exactly like the exported symbol. A miss does not end the lookup, which collects all
    // absent names.
    const auto lookup = [this](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(m_Module, name));
        if (slot == nullptr)
            m_Missing.append(QString::fromLatin1(name));
    };
#define LUMIKAT_VLC_LOOKUP(name) lookup(m_Functions.name, #name);
    LUMIKAT_VLC_FUNCTIONS(LUMIKAT_VLC_LOOKUP)
    LUMIKAT_VLC_PLATFORM_FUNCTIONS(LUMIKAT_VLC_LOOKUP)
#undef LUMIKAT_VLC_LOOKUP
    return m_Missing.isEmpty();
}

QString CVlcLibrary::LoadedFolder() const
{
    // The system's copy is found by the dynamic loader; where it came from, the loader knows.
    Dl_info info{};
    if (!m_Loaded || dladdr(reinterpret_cast<void*>(m_Functions.libvlc_new), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath() + u'/';
}

QString CVlcLibrary::Version() const
{
    return m_Loaded ? QString::fromUtf8(m_Functions.libvlc_get_version()) : QString();
}

void CVlcLibrary::Unload()
{
    // Destroy() hands the players to ReleaseLater(), so both contexts go before the join, and the
    // join comes before the module is closed, whose code those threads still run.
    m_PageContext.Destroy();
    m_FullScreenContext.Destroy();
    JoinReleases();
    m_Loaded = false;
    m_Functions = {};
    // libvlc keeps threads and atexit handlers of its plugins past the last instance; unloading it
    // would leave them pointing into freed code. Only a library that never made an instance goes.
    if (m_Module != nullptr && !m_InstanceMade)
        dlclose(m_Module);
    m_Module = nullptr;
}

QStringList CVlcLibrary::ContextOptions() const
{
    QStringList options{u"--ignore-config"_s};
    if (m_Profile.GetInt(SettingsKeys::kShowDateiname) != 0) {
        options.append(u"--video-title-show"_s);
        COverlayOptions::ReadOverlayOptions(m_Profile).AppendOverlayOptions(options);
    } else {
        options.append(u"--no-video-title-show"_s);
    }
    options.append(CVlcArgList::EnvironmentOptions());
    return options;
}

void CVlcLibrary::CreateContexts()
{
    if (!m_Loaded)
        return;
    CVlcArgList list;
    list.Add(ContextOptions());
    // Set before the first attempt and not reset by Unload(), so the module stays open even when a
    // creation fails halfway.
    m_InstanceMade = true;
    m_PageContext.Create(*this, list);
    m_FullScreenContext.Create(*this, list);
    Q_EMIT ContextsCreated();
}

void CVlcLibrary::ReleaseLater(libvlc_media_player_t* player, libvlc_instance_t* instance)
{
    if (player == nullptr && instance == nullptr)
        return;
    // The thread works on its own copy of the table. The player is stopped and released before its
    // instance; if only the instance could be created, player is null and just libvlc_release
    // runs.
    const CVlcFunctions functions = m_Functions;
    const std::lock_guard lock(m_ReleaseMutex);
    m_Releases.emplace_back([functions, player, instance] {
        if (player) {
            functions.libvlc_media_player_stop(player);
            functions.libvlc_media_player_release(player);
        }
        if (instance)
            functions.libvlc_release(instance);
    });
}

void CVlcLibrary::AdoptQueue(std::unique_ptr<CVlcCommandQueue> queue)
{
    const std::lock_guard lock(m_ReleaseMutex);
    m_Queues.push_back(std::move(queue));
}

void CVlcLibrary::JoinReleases()
{
    std::vector<std::thread> releases;
    std::vector<std::unique_ptr<CVlcCommandQueue>> queues;
    {
        // The lock covers only the swap, so ReleaseLater() and AdoptQueue() need not wait while
        // queues finish and threads are joined.
        const std::lock_guard lock(m_ReleaseMutex);
        releases.swap(m_Releases);
        queues.swap(m_Queues);
    }
    for (const auto& queue : queues)
        queue->Finish();
    for (std::thread& release : releases)
        release.join();
}
