#pragma once

#include "catalogue/MediaReader.h"
#include "media/MediaInfoLibrary.h"
#include "media/MediaInfoReader.h"

// A media reader with a library handle of its own, for a thread that reads beside the user-interface
// thread: the shared handle serves one read at a time, a second handle reads independently. One
// thread at a time may use the object.
class CMediaInfoFileReader : public CMediaReader
{
public:
    // Loads CMediaInfoLibrary::DefaultLibraryPath().
    CMediaInfoFileReader() = default;
    explicit CMediaInfoFileReader(const QString& libraryPath) : m_Library(libraryPath) {}

    bool IsLoaded() const { return m_Library.IsLoaded(); }
    void ReadMediaProperties(const QString& fullPath, CMediaInfoData& data) override
    {
        m_Reader.ReadMediaProperties(fullPath, data);
    }

private:
    CMediaInfoLibrary m_Library;
    CMediaInfoReader m_Reader{m_Library};
};
