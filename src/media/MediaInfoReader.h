#pragma once

#include "catalogue/MediaReader.h"

#include <QString>

class CMediaInfoLibrary;
struct CMediaInfoData;

// Fills a media-property record from the media-information library: one open, a fixed list of queries
// on the first general, video and audio stream, one close.
class CMediaInfoReader : public CMediaReader
{
public:
    // Read modes, combinable as bits.
    static constexpr int kFullRead = 16;     // every member, overwriting what the record held
    static constexpr int kDurationOnly = 32; // the duration alone

    explicit CMediaInfoReader(CMediaInfoLibrary& library) : m_library(library) {}

    // path is a file or a DVD folder; for a folder, title picks the file read in it (see DvdTitleFile).
    // Does nothing when the library is not loaded. A file the library cannot open or recognise answers
    // every query with an empty text, so a full read empties the record.
    void ReadMediaInfo(const QString& path, int mode, CMediaInfoData& target, int title = 0);

    // The full read that refreshing a list row does.
    void ReadMediaProperties(const QString& fullPath, CMediaInfoData& data) override
    {
        ReadMediaInfo(fullPath, kFullRead, data);
    }

    // The file of a DVD folder that describes a title: "VIDEO_TS.IFO" for 0 (the menu), "VTS_%02d_0.IFO"
    // for title set n.
    static QString DvdTitleFile(const QString& folder, int title);

private:
    void ReadAll(CMediaInfoData& target);

    CMediaInfoLibrary& m_library;
};
