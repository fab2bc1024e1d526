#include "core/media/MediaInfoReader.h"

#include "core/catalogue/MediaProperties.h"
#include "core/media/MediaInfoLibrary.h"
#include "core/platform/TextForms.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

using Kind = MediaInfoLibrary::StreamKind;
using Record = MediaProperties;

// Some library versions add fractions of a second to the local date; the record keeps
// "yyyy-mm-dd hh:mm:ss".
struct DateText
{
    QString Record::*member;
};
constexpr qsizetype kDateLength = 19;

using Member =
    std::variant<QString Record::*, DateText, qint32 Record::*, qint64 Record::*, double Record::*>;

struct Query
{
    Kind stream;
    QStringView parameter;
    Member member;
    // Asked when the parameter answers empty. Newer libraries still accept the old codec parameters
    // but always answer them with an empty text; their current names give what the old ones gave.
    QStringView currentName = {};
};

// Every member of the record, in the order the library is asked.
const Query kFullReadQueries[] = {
    {Kind::General, u"FileSize", &Record::m_FileSize},
    {Kind::General, u"FileExtension", &Record::m_FileExtension},
    {Kind::General, u"FileName", &Record::m_FileName},
    {Kind::General, u"Encoded_Date", &Record::m_EncodedDate},
    {Kind::General, u"VideoCount", &Record::m_VideoCount},
    {Kind::General, u"AudioCount", &Record::m_AudioCount},
    {Kind::General, u"Format/String", &Record::m_Format},
    {Kind::General, u"Format_Profile", &Record::m_FormatProfile},
    {Kind::General, u"Duration/String3", &Record::m_DurationString},
    {Kind::General, u"Duration", &Record::m_Duration},
    {Kind::General, u"File_Modified_Date_Local", DateText{&Record::m_FileModifiedDate}},
    {Kind::Video, u"Width", &Record::m_Width},
    {Kind::Video, u"Height", &Record::m_Height},
    {Kind::Video, u"BitRate", &Record::m_VideoBitRate},
    {Kind::Video, u"DisplayAspectRatio/String", &Record::m_DisplayAspectRatio},
    {Kind::Video, u"FrameRate", &Record::m_FrameRate},
    {Kind::Video, u"BitRate_Mode", &Record::m_VideoBitRateMode},
    {Kind::Video, u"Codec/String", &Record::m_VideoCodec, u"Format"},
    {Kind::Video, u"Codec_Profile", &Record::m_VideoCodecProfile, u"Format_Profile"},
    {Kind::Video, u"Codec_Settings", &Record::m_VideoCodecSettings, u"Format_Settings"},
    {Kind::Video, u"CodecID/Info", &Record::m_VideoCodecInfo},
    {Kind::Video, u"CodecID", &Record::m_VideoCodecId},
    {Kind::Video, u"FrameCount", &Record::m_FrameCount},
    {Kind::Audio, u"BitRate", &Record::m_AudioBitRate},
    {Kind::Audio, u"SamplingRate", &Record::m_SamplingRate},
    {Kind::Audio, u"Channel(s)", &Record::m_Channels},
    {Kind::Audio, u"Format", &Record::m_AudioFormat},
    {Kind::Audio, u"Format_Version", &Record::m_AudioFormatVersion},
    {Kind::Audio, u"Format_Profile", &Record::m_AudioFormatProfile},
    {Kind::Audio, u"CodecID/Info", &Record::m_AudioCodecInfo},
    {Kind::Audio, u"CodecID", &Record::m_AudioCodecId},
    {Kind::Audio, u"Codec/String", &Record::m_AudioCodec, u"Format"},
};

template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// As the C runtime's integer conversion, which saturates instead of wrapping.
qint32 LeadingInt32(QStringView text)
{
    return qint32(std::clamp<qint64>(LeadingInteger(text), std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

void Assign(Record& target, const Member& member, const QString& text)
{
    std::visit(Overloaded{
                   [&](QString Record::*m) { target.*m = text; },
                   [&](DateText date) { target.*date.member = text.left(kDateLength); },
                   [&](qint32 Record::*m) { target.*m = LeadingInt32(text); },
                   [&](qint64 Record::*m) { target.*m = LeadingInteger(text); },
                   [&](double Record::*m) { target.*m = LeadingDouble(text); },
               },
               member);
}

} // namespace

void MediaInfoReader::ReadMediaInfo(const QString& path, int mode, MediaProperties& target, int title)
{
    if (!m_library.IsLoaded())
        return;
    m_library.Open(QFileInfo(path).isDir() ? DvdTitleFile(path, title) : path);
    if (mode & kFullRead)
        ReadAll(target);
    if (mode & kDurationOnly)
        target.m_Duration = LeadingInteger(m_library.Get(Kind::General, u"Duration"_s));
    m_library.Close();
}

void MediaInfoReader::ReadMediaProperties(const QString& fullPath, MediaProperties& data)
{
    // The menu's file says nothing of the film: no duration, and NTSC pictures even on a PAL disc.
    ReadMediaInfo(fullPath, kFullRead, data, QFileInfo(fullPath).isDir() ? MainTitle(fullPath) : 0);
}

int MediaInfoReader::MainTitle(const QString& folder)
{
    if (!m_library.IsLoaded())
        return 0;
    int main = 0;
    qint64 longest = -1;
    // Title sets are numbered from 1 without gaps, at most 99.
    for (int title = 1; title <= 99; ++title) {
        const QString file = DvdTitleFile(folder, title);
        if (!QFileInfo(file).isFile())
            break;
        m_library.Open(file);
        const qint64 duration = LeadingInteger(m_library.Get(Kind::General, u"Duration"_s));
        m_library.Close();
        if (duration > longest) {
            longest = duration;
            main = title;
        }
    }
    return main;
}

void MediaInfoReader::ReadAll(MediaProperties& target)
{
    for (const Query& query : kFullReadQueries) {
        QString text = m_library.Get(query.stream, query.parameter.toString());
        if (text.isEmpty() && !query.currentName.isEmpty())
            text = m_library.Get(query.stream, query.currentName.toString());
        Assign(target, query.member, text);
    }
}

QString MediaInfoReader::DvdTitleFile(const QString& folder, int title)
{
    const QString name = title == 0 ? u"VIDEO_TS.IFO"_s : QString::asprintf("VTS_%02d_0.IFO", title);
    // DVD entries keep their folder with a final separator; a bare folder still gets one.
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'/' + name;
}
