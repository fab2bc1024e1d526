#pragma once

#include "core/catalogue/MediaReader.h"

#include <QString>

class MediaInfoLibrary;
struct MediaProperties;

// Fills a media-property record from the media-information library: one open, a fixed list of queries
// on the first general, video and audio stream, one close.
class MediaInfoReader : public MediaReader
{
public:
    // Read modes, combinable as bits.
    static constexpr int kFullRead = 16;     // every member, overwriting what the record held
    static constexpr int kDurationOnly = 32; // the duration alone

    explicit MediaInfoReader(MediaInfoLibrary& library) : m_library(library) {}

    // path is a file or a DVD folder; for a folder, title picks the file read in it (see DvdTitleFile).
    // Does nothing when the library is not loaded. A file the library cannot open or recognise answers
    // every query with an empty text, so a full read empties the record.
    void ReadMediaInfo(const QString& path, int mode, MediaProperties& target, int title = 0);

    // The full read that refreshing a list row does; a DVD folder is read from its main title set.
    void ReadMediaProperties(const QString& fullPath, MediaProperties& data) override;

    // The title set of a DVD folder that plays longest (1 for "VTS_01_0.IFO"); 0, the menu, when the
    // folder has none.
    int MainTitle(const QString& folder);

    // The file of a DVD folder that describes a title: "VIDEO_TS.IFO" for 0 (the menu), "VTS_%02d_0.IFO"
    // for title set n.
    static QString DvdTitleFile(const QString& folder, int title);

private:
    void ReadAll(MediaProperties& target);

    MediaInfoLibrary& m_library;
};
