/*
 * Gives the media tests their common ground: paths of fixtures, a record full of recognisable
 * values, members as texts and a temporary change of an environment variable. FieldText picks the
 * AsText overload by the type of the member, so tables of unlike members can be compared as texts.
 */
#include "core/media/MediaInfoTestSupport.h"

#include <QByteArray>

using namespace Qt::StringLiterals;

QString MediaFixture(const QString& name)
{
    return QStringLiteral(LUMIKAT_TEST_DATA) + u"/media/"_s + name;
}

// A member that is not set here keeps its default, and the tests could no longer tell a cleared
// value from an untouched one.
MediaProperties FilledRecord()
{
    MediaProperties r;
    r.m_FileSize = 111;
    r.m_FileExtension = u"alt-ext"_s;
    r.m_FileName = u"alt-name"_s;
    r.m_EncodedDate = u"alt-encoded"_s;
    r.m_VideoCount = 7;
    r.m_AudioCount = 8;
    r.m_Format = u"alt-format"_s;
    r.m_FormatProfile = u"alt-profile"_s;
    r.m_Duration = 999'999;
    r.m_DurationString = u"alt-duration"_s;
    r.m_FileModifiedDate = u"1999-01-01 00:00:00"_s;
    r.m_Width = 11;
    r.m_Height = 12;
    r.m_VideoBitRate = 13;
    r.m_DisplayAspectRatio = u"alt-dar"_s;
    r.m_FrameRate = 1.5;
    r.m_VideoBitRateMode = u"alt-mode"_s;
    r.m_VideoCodec = u"alt-vcodec"_s;
    r.m_VideoCodecProfile = u"alt-vprofile"_s;
    r.m_VideoCodecSettings = u"alt-vsettings"_s;
    r.m_VideoCodecInfo = u"alt-vinfo"_s;
    r.m_VideoCodecId = u"alt-vid"_s;
    r.m_FrameCount = 14;
    r.m_AudioBitRate = 15;
    r.m_SamplingRate = 16;
    r.m_Channels = 17;
    r.m_AudioFormat = u"alt-aformat"_s;
    r.m_AudioFormatVersion = u"alt-aversion"_s;
    r.m_AudioFormatProfile = u"alt-aprofile"_s;
    r.m_AudioCodec = u"alt-acodec"_s;
    r.m_AudioCodecInfo = u"alt-ainfo"_s;
    r.m_AudioCodecId = u"alt-aid"_s;
    return r;
}

QString AsText(const QString& value)
{
    return value;
}

QString AsText(qint32 value)
{
    return QString::number(value);
}

QString AsText(qint64 value)
{
    return QString::number(value);
}

QString AsText(double value)
{
    // Seventeen significant digits tell any two different doubles apart, while 25.0 is still
    // printed as 25.
    return QString::number(value, 'g', 17);
}

// The old state is read in the initialiser list, before the body overwrites it. Only the pointer
// to the name is kept, so the name must outlive the object.
ScopedEnvironment::ScopedEnvironment(const char* name, const QByteArray& value)
    : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_oldValue(qgetenv(name))
{
    qputenv(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    // qgetenv returns an empty value for an unset variable too, so the flag decides between
    // restoring and removing.
    if (m_wasSet)
        qputenv(m_name, m_oldValue);
    else
        qunsetenv(m_name);
}
