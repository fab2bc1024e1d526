#pragma once

#include <QString>

// Technical properties of one file as the media-information library reports them. Numbers are 0 and
// texts empty when the library gave no value.
struct MediaProperties
{
    qint64 m_FileSize = 0;
    QString m_FileExtension;
    QString m_FileName;
    QString m_EncodedDate;
    qint32 m_VideoCount = 0;
    qint32 m_AudioCount = 0;
    QString m_Format;
    QString m_FormatProfile;
    qint64 m_Duration = 0; // milliseconds
    QString m_DurationString;
    QString m_FileModifiedDate; // local date text, at most 19 characters
    qint32 m_Width = 0;
    qint32 m_Height = 0;
    qint32 m_VideoBitRate = 0;
    QString m_DisplayAspectRatio;
    double m_FrameRate = 0.0;
    QString m_VideoBitRateMode;
    QString m_VideoCodec;
    QString m_VideoCodecProfile;
    QString m_VideoCodecSettings;
    QString m_VideoCodecInfo;
    QString m_VideoCodecId;
    qint32 m_FrameCount = 0;
    qint32 m_AudioBitRate = 0;
    qint32 m_SamplingRate = 0;
    qint32 m_Channels = 0;
    QString m_AudioFormat;
    QString m_AudioFormatVersion;
    QString m_AudioFormatProfile;
    QString m_AudioCodec;
    QString m_AudioCodecInfo;
    QString m_AudioCodecId;

    friend bool operator==(const MediaProperties&, const MediaProperties&) = default;
};
