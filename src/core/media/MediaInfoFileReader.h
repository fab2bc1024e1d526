#pragma once

#include "core/catalogue/MediaReader.h"
#include "core/media/MediaInfoLibrary.h"
#include "core/media/MediaInfoReader.h"

// A media reader with a library handle of its own, for a thread that reads beside the user-interface
// thread: the shared handle serves one read at a time, a second handle reads independently. One
// thread at a time may use the object.
class MediaInfoFileReader : public MediaReader
{
public:
    // Loads MediaInfoLibrary::DefaultLibraryPath().
    MediaInfoFileReader() = default;
    explicit MediaInfoFileReader(const QString& libraryPath) : m_Library(libraryPath) {}

    bool IsLoaded() const { return m_Library.IsLoaded(); }
    void ReadMediaProperties(const QString& fullPath, MediaProperties& data) override
    {
        m_Reader.ReadMediaProperties(fullPath, data);
    }

private:
    MediaInfoLibrary m_Library;
    MediaInfoReader m_Reader{m_Library};
};
