#pragma once

#include <QString>

struct CMediaInfoData;

// Reads the technical properties of a file (the media-information library in the program).
class CMediaReader
{
public:
    virtual ~CMediaReader() = default;
    virtual void ReadMediaProperties(const QString& fullPath, CMediaInfoData& data) = 0;
};
