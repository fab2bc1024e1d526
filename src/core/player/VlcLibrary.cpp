/*
 * Finds and loads libvlc at run time, fills the function table and makes the two player contexts
 * from the settings. Load() settles the folder and hands over to the overload, which drops the
 * previous library, opens the new one and accepts it only if Resolve() finds every name.
 * CreateContexts() comes after a successful load and may be repeated. Unload() takes it all down
 * in reverse: contexts, release threads, table, module.
 */
#include "core/player/VlcLibrary.h"

#include "core/platform/Profile.h"
#include "core/platform/SettingsKeys.h"
#include "core/playback/OverlayOptions.h"
#include "core/player/VlcArgList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

VlcLibrary::VlcLibrary(const Profile& profile, QObject* parent) : QObject(parent), m_Profile(profile) {}

VlcLibrary::~VlcLibrary()
{
    Unload();
}

bool VlcLibrary::IsPlayerFolder(const QString& folder)
{
    const QDir dir(folder);
    // The empty name needs its own test, because QDir takes it for the current directory.
    return !folder.isEmpty() && dir.exists() &&
           QFileInfo::exists(dir.filePath(QString::fromLatin1(kLibraryFile))) &&
           QFileInfo::exists(dir.filePath(QString::fromLatin1(kCoreFile))) &&
           QFileInfo(dir.filePath(u"plugins"_s)).isDir();
}

QString VlcLibrary::FindPlayerFolder(const QString& programFolder)
{
    if (!IsPlayerFolder(programFolder))
        return {};
    return programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
}

bool VlcLibrary::Load()
{
    m_Folder = FindPlayerFolder(QCoreApplication::applicationDirPath());
    if (m_Folder.isEmpty())
        return Load(QString::fromLatin1(kLibraryFile));
    // The library looks for its plugins there; the start option that once named them is gone.
    qputenv("VLC_PLUGIN_PATH", QFile::encodeName(m_Folder + u"plugins"_s));
    return Load(m_Folder + QString::fromLatin1(kLibraryFile));
}

bool VlcLibrary::Load(const QString& libraryPath)
{
    // The old library goes before the new one is tried, so a failed load leaves none loaded.
    Unload();
    m_Missing.clear();
    // RTLD_NOW binds all symbols at once, so an unresolved one fails here and not in a later call.
    // RTLD_LOCAL keeps the library's names out of the lookups of other libraries.
    m_Module = dlopen(QFile::encodeName(libraryPath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (m_Module == nullptr)
        return false;
    m_Loaded = Resolve();
    // Unload() leaves m_Missing alone, so the missing names can still be asked for afterwards.
    if (!m_Loaded)
        Unload();
    return m_Loaded;
}

bool VlcLibrary::Resolve()
{
    m_Missing.clear();
    // The slot's own type gives the cast its target. A missing name is noted and the search goes
    // on, so the list ends up complete.
    const auto lookup = [this](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(m_Module, name));
        if (slot == nullptr)
            m_Missing.append(QString::fromLatin1(name));
    };
#define LUMIKAT_VLC_LOOKUP(name) lookup(m_Functions.name, #name);
    // Each table name expands to one call, such as lookup(m_Functions.libvlc_new, "libvlc_new"),
    // so a name added to the table is resolved and required without further code.
    LUMIKAT_VLC_FUNCTIONS(LUMIKAT_VLC_LOOKUP)
    LUMIKAT_VLC_PLATFORM_FUNCTIONS(LUMIKAT_VLC_LOOKUP)
#undef LUMIKAT_VLC_LOOKUP
    return m_Missing.isEmpty();
}

QString VlcLibrary::LoadedFolder() const
{
    // The system's copy is found by the dynamic loader; where it came from, the loader knows.
    Dl_info info{};
    if (!m_Loaded || dladdr(reinterpret_cast<void*>(m_Functions.libvlc_new), &info) == 0 || !info.dli_fname)
        return QString();
    // The canonical path follows links, so this is the folder of the real file, not of a link to
    // it.
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath() + u'/';
}

QString VlcLibrary::Version() const
{
    return m_Loaded ? QString::fromUtf8(m_Functions.libvlc_get_version()) : QString();
}

QString VlcLibrary::VersionAndCompiler() const
{
    if (!m_Loaded || !m_PageContext.IsComplete())
        return QString();
    return u"%1 / %2"_s.arg(QString::fromUtf8(m_Functions.libvlc_get_version()),
                            QString::fromUtf8(m_Functions.libvlc_get_compiler()));
}

QString VlcLibrary::FileVersion(const QString& folder, const QString& name)
{
    // The links ("libvlc.so.5") point to the file that carries the whole version.
    const QString prefix = name + u".so."_s;
    const QFileInfoList files = QDir(folder).entryInfoList({prefix + u'*'}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        if (file.isSymLink())
            continue;
        QStringList parts = file.fileName().mid(prefix.size()).split(u'.');
        // One to four parts, all numbers. "libvlc.so.5.6.x" fails on its last part and a name with
        // five parts on the count; the search then moves on to the next file.
        bool numbers = parts.size() <= 4;
        for (const QString& part : std::as_const(parts)) {
            bool ok = false;
            part.toUInt(&ok);
            numbers = numbers && ok;
        }
        if (!numbers)
            continue;
        while (parts.size() < 4)
            parts.append(u"0"_s);
        return parts.join(u',');
    }
    return QString();
}

void VlcLibrary::Unload()
{
    // The order matters: the contexts need the function table to release their players, and the
    // releases must be over before the table is emptied and the module may be closed.
    m_PageContext.Destroy();
    m_FullScreenContext.Destroy();
    m_Releaser.JoinAll();
    m_Loaded = false;
    m_Functions = {};
    // libvlc keeps threads and atexit handlers of its plugins past the last instance; unloading it
    // would leave them pointing into freed code. Only a library that never made an instance goes.
    if (m_Module != nullptr && !m_InstanceMade)
        dlclose(m_Module);
    m_Module = nullptr;
}

QStringList VlcLibrary::ContextOptions() const
{
    // Keeps libvlc from reading the user's own VLC configuration, so that the options come from
    // here.
    QStringList options{u"--ignore-config"_s};
    if (m_Profile.GetInt(SettingsKeys::kShowDateiname) != 0) {
        options.append(u"--video-title-show"_s);
        OverlayOptions::ReadOverlayOptions(m_Profile).AppendOverlayOptions(options);
    } else {
        options.append(u"--no-video-title-show"_s);
    }
    options.append(VlcArgList::EnvironmentOptions());
    return options;
}

void VlcLibrary::CreateContexts()
{
    if (!m_Loaded)
        return;
    VlcArgList list;
    list.Add(ContextOptions());
    // Set before the attempt and not reset, so from here on no module is closed again, not even
    // one loaded later.
    m_InstanceMade = true;
    // Both contexts are made from the same list, whose pointers refer to texts it owns; it has to
    // live until both calls return.
    m_PageContext.Create(m_Functions, m_Releaser, list);
    m_FullScreenContext.Create(m_Functions, m_Releaser, list);
    Q_EMIT ContextsCreated();
}
