/*
 * Binds libmediainfo at run time and passes reads through one handle. Load opens the module, looks
 * up the functions and creates the handle last, so a non-null m_handle means that everything a
 * read calls is in place. Open, Get and Close test only that handle. A read goes Open, then any
 * number of Get calls, then Close.
 */
#include "core/media/MediaInfoLibrary.h"

#include <QFile>

#include <dlfcn.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// Looked up so that a library lacking parts of the interface can be told apart; only New, Open, Get,
// Close and Delete are ever called.
constexpr const char* kExportedFunctions[] = {
    "MediaInfo_New",
    "MediaInfoList_New",
    "MediaInfo_Delete",
    "MediaInfoList_Delete",
    "MediaInfo_Open",
    "MediaInfoList_Open",
    "MediaInfo_Open_Buffer_Init",
    "MediaInfo_Open_Buffer_Continue",
    "MediaInfo_Open_Buffer_Continue_GoTo_Get",
    "MediaInfo_Open_Buffer_Finalize",
    "MediaInfo_Open_NextPacket",
    "MediaInfo_Close",
    "MediaInfoList_Close",
    "MediaInfo_Inform",
    "MediaInfoList_Inform",
    "MediaInfo_GetI",
    "MediaInfoList_GetI",
    "MediaInfo_Get",
    "MediaInfoList_Get",
    "MediaInfo_Output_Buffer_Get",
    "MediaInfo_Output_Buffer_GetI",
    "MediaInfo_Option",
    "MediaInfoList_Option",
    "MediaInfo_State_Get",
    "MediaInfoList_State_Get",
    "MediaInfo_Count_Get",
    "MediaInfoList_Count_Get",
    "MediaInfoList_Count_Get_Files",
};

constexpr int kInfoText = 1;
constexpr int kSearchByName = 0;

} // namespace

MediaInfoLibrary::MediaInfoLibrary() : MediaInfoLibrary(DefaultLibraryPath()) {}

MediaInfoLibrary::MediaInfoLibrary(const QString& libraryPath)
{
    Load(libraryPath);
}

MediaInfoLibrary::~MediaInfoLibrary()
{
    Unload();
}

QString MediaInfoLibrary::DefaultLibraryPath()
{
    const QString overridden = qEnvironmentVariable("LUMIKAT_MEDIAINFO_LIB");
    return overridden.isEmpty() ? u"libmediainfo.so.0"_s : overridden;
}

void MediaInfoLibrary::Load(const QString& libraryPath)
{
    // RTLD_NOW resolves the library's undefined symbols here, so an unmet dependency fails the
    // load instead of a later call. RTLD_LOCAL keeps its symbols from libraries loaded afterwards.
    m_module = dlopen(QFile::encodeName(libraryPath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (m_module == nullptr)
        return;
    // Counted before the check below, because Lookup needs the open module. The count outlasts
    // Unload, so it can still be asked when a library was rejected as incomplete.
    CountMissingFunctions();
    m_new = reinterpret_cast<NewFunction>(Lookup("MediaInfo_New"));
    m_delete = reinterpret_cast<DeleteFunction>(Lookup("MediaInfo_Delete"));
    m_open = reinterpret_cast<OpenFunction>(Lookup("MediaInfo_Open"));
    m_close = reinterpret_cast<CloseFunction>(Lookup("MediaInfo_Close"));
    m_get = reinterpret_cast<GetFunction>(Lookup("MediaInfo_Get"));
    // A library without one of the functions a read calls counts as missing rather than crashing later.
    if (m_new == nullptr || m_delete == nullptr || m_open == nullptr || m_close == nullptr ||
        m_get == nullptr) {
        Unload();
        return;
    }
    m_handle = m_new();
    if (m_handle == nullptr)
        Unload();
}

void MediaInfoLibrary::CountMissingFunctions()
{
    m_missingFunctions = 0;
    for (const char* name : kExportedFunctions) {
        if (Lookup(name) == nullptr)
            ++m_missingFunctions;
    }
}

void* MediaInfoLibrary::Lookup(const char* name) const
{
    return dlsym(m_module, name);
}

// The handle goes before the module, since m_delete points into the module's code. Both pointers
// are cleared, which makes a second call harmless, as when the destructor runs after a failed
// Load. The function pointers keep their old values, so nothing may call them without testing
// m_handle first.
void MediaInfoLibrary::Unload()
{
    if (m_handle != nullptr)
        m_delete(m_handle);
    m_handle = nullptr;
    if (m_module != nullptr)
        dlclose(m_module);
    m_module = nullptr;
}

void MediaInfoLibrary::Open(const QString& path)
{
    // The wide string is a temporary that lives until m_open returns.
    if (m_handle != nullptr)
        m_open(m_handle, path.toStdWString().c_str());
}

QString MediaInfoLibrary::Get(StreamKind kind, const QString& parameter) const
{
    if (m_handle == nullptr)
        return {};
    // The answer lives in a library buffer that the next call reuses: copy it at once.
    const wchar_t* answer =
        m_get(m_handle, kind, 0, parameter.toStdWString().c_str(), kInfoText, kSearchByName);
    // A null answer becomes an empty text, on which MediaInfoReader::ReadAll asks again under the
    // parameter's current name, if it has one.
    return answer == nullptr ? QString() : QString::fromWCharArray(answer);
}

void MediaInfoLibrary::Close()
{
    if (m_handle != nullptr)
        m_close(m_handle);
}
