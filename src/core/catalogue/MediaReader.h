#pragma once

#include <QString>

struct MediaProperties;

// Reads the technical properties of a file (the media-information library in the program).
class MediaReader
{
public:
    virtual ~MediaReader() = default;
    virtual void ReadMediaProperties(const QString& fullPath, MediaProperties& data) = 0;
};
