#pragma once

#include <QString>

#include <cstddef>

// The media-information library (libmediainfo), loaded at run time, with the one handle the whole
// process reads through. A library that is missing or unusable leaves the binding unloaded: every call
// then does nothing and every query answers an empty text.
//
// Not thread-safe: the handle serves one read at a time, on the user-interface thread.
class MediaInfoLibrary
{
public:
    enum StreamKind
    {
        General = 0,
        Video = 1,
        Audio = 2,
    };

    // Loads DefaultLibraryPath().
    MediaInfoLibrary();
    // Loads the library file at libraryPath (a bare name is searched like any shared library).
    explicit MediaInfoLibrary(const QString& libraryPath);
    ~MediaInfoLibrary();
    MediaInfoLibrary(const MediaInfoLibrary&) = delete;
    MediaInfoLibrary& operator=(const MediaInfoLibrary&) = delete;

    // LUMIKAT_MEDIAINFO_LIB when it is set, else the system's "libmediainfo.so.0".
    static QString DefaultLibraryPath();

    // Whether the library was loaded and its handle created.
    bool IsLoaded() const { return m_handle != nullptr; }
    // How many of the library's exported functions, looked up by name at load time, were not found.
    int MissingFunctionCount() const { return m_missingFunctions; }

    void Open(const QString& path);
    // The text of a parameter of the first stream of a kind; empty when unknown or the stream is missing.
    QString Get(StreamKind kind, const QString& parameter) const;
    void Close();

private:
    using NewFunction = void* (*)();
    using DeleteFunction = void (*)(void*);
    using OpenFunction = std::size_t (*)(void*, const wchar_t*);
    using CloseFunction = void (*)(void*);
    using GetFunction = const wchar_t* (*)(void*, int, std::size_t, const wchar_t*, int, int);

    void Load(const QString& libraryPath);
    void CountMissingFunctions();
    void* Lookup(const char* name) const;
    void Unload();

    void* m_module = nullptr;
    void* m_handle = nullptr;
    int m_missingFunctions = 0;
    NewFunction m_new = nullptr;
    DeleteFunction m_delete = nullptr;
    OpenFunction m_open = nullptr;
    CloseFunction m_close = nullptr;
    GetFunction m_get = nullptr;
};
