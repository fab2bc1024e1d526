/*
 * Turns what ExifTool prints for a list of catalogue entries into camera or geo records, in two
 * stages that may run on different threads. Opening comes first: it collects the paths and resets
 * the counts and the cancel flag that both stages use. The reading stage then needs just those
 * paths and returns the output lines. The parsing stage walks these lines: a file header selects
 * an entry, and the lines after it are stored there. Paths, given names and header names run
 * parallel to the entries by index, so a file left out keeps an empty place.
 */
#include "core/media/MetadataRefresh.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/media/ExifToolCommand.h"
#include "core/media/ExifToolFiles.h"
#include "core/media/ExifToolRuns.h"
#include "core/media/ProcessRunner.h"
#include "core/platform/MessageList.h"
#include "core/platform/UserMessages.h"

#include <QFileInfo>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

const QString kCameraHeader = u"======== "_s;
const QString kGroupStart = u"---- "_s;
const QString kGroupEnd = u" ----"_s;

// Strips blanks alone, so tabs and other white space stay. In a text of nothing but blanks, begin
// reaches the end and the result is empty.
QString TrimBlanks(QString text)
{
    qsizetype begin = 0;
    while (begin < text.size() && text.at(begin) == u' ')
        ++begin;
    qsizetype end = text.size();
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

bool IsGeoHeader(const QString& line)
{
    // Prefix and suffix take four characters each. Without the length test, "*** ***" (seven
    // characters) would pass, its one blank serving both.
    return line.size() >= 8 && line.startsWith(u"*** "_s) && line.endsWith(u" ***"_s);
}

// At most this many files left out are named in one message; a box must stay on the screen.
constexpr qsizetype kLeftOutShown = 30;

QString SyntaxError(const char* method, int number)
{
    return u"Syntaxfehler in MetadataRefresh::%1 (%2)"_s.arg(QLatin1StringView(method)).arg(number);
}

} // namespace

MetadataRefresh::MetadataRefresh(int mode, const QString& title, UserMessages& messages,
                                 DriveProvider* drives, QObject* parent)
    : QObject(parent), m_Mode(mode), m_Line1(title), m_Messages(messages), m_Drives(drives)
{}

QString MetadataRefresh::Caption()
{
    return u"Fortschrittsanzeige"_s;
}

QString MetadataRefresh::CancelQuestion()
{
    return u"Soll das Bilden der Metadaten abgebrochen werden?"_s;
}

int MetadataRefresh::Percent() const
{
    // Widened before the multiplication, so a large count cannot overflow int. m_Done holds the
    // headers before the current file: while the last of four is shown, this gives 3 * 100 / 4 =
    // 75.
    return m_Count == 0 ? 0 : int(qint64(m_Done) * 100 / m_Count);
}

QString MetadataRefresh::PercentText() const
{
    return u"%1%"_s.arg(Percent());
}

bool MetadataRefresh::Open(const QList<CatalogueEntry*>& entries)
{
    m_Done = 0;
    m_Running = false;
    // Reset here and nowhere else, so a cancel during the reading still holds when the output is
    // parsed.
    m_Cancel = false;
    m_Line2.clear();
    m_Entries = entries;
    m_Count = int(entries.size());
    // One path per entry, in the same order. Resolving them here lets the reading stage do without
    // the entries.
    m_Paths.clear();
    for (CatalogueEntry* entry : entries)
        m_Paths.append(entry->GetFullPath(m_Drives));
    Q_EMIT Changed();
    return !m_Entries.isEmpty();
}

std::optional<MetadataRefresh::Output> MetadataRefresh::ReadOutput()
{
    m_Running = true;
    Output output;
    const ExifToolFiles files(m_Paths);
    output.m_Arguments = files.Arguments();
    output.m_LeftOut = files.LeftOut();
    const QStringList given = files.Given();
    // Stays true when no file can be given: the caller then gets an output without lines, and the
    // files left out are still reported.
    bool ran = true;
    if (!given.isEmpty()) {
        ExifToolRuns runs(m_Messages);
        // The default connection type is decided at each emit: a header read on another thread is
        // queued to this object's thread, so ShowFile changes the shown texts there.
        QObject::connect(&runs, &ExifToolRuns::HeaderRead, this, &MetadataRefresh::OnHeaderRead);
        ExifToolRuns::Result result;
        const int count =
            m_RunCount > 0 ? m_RunCount : ExifToolRuns::RunCount(given.size(), QThread::idealThreadCount());
        ran = runs.Run(ExifToolCommand::Arguments(m_Mode), given, count, m_Cancel, result);
        output.m_Lines = std::move(result.m_Lines);
        output.m_Announced = result.m_Announced;
        output.m_Report = result.m_Report;
    }
    m_Running = false;
    if (!ran)
        return std::nullopt;
    return output;
}

void MetadataRefresh::Parse(const Output& output)
{
    // Has to come before either parser, as both match headers against the names set here.
    TakeArguments(output);
    if (m_Mode == kamera)
        KameradatenAktualisieren(output);
    else
        GeodatenAktualisieren(output);
    ReportProblems(output);
}

void MetadataRefresh::TakeArguments(const Output& output)
{
    // A list of another length cannot be matched by index, so the entries' own paths stand in:
    // three entries with an empty argument list give three paths.
    m_Given = output.m_Arguments.size() == m_Entries.size() ? output.m_Arguments : m_Paths;
    m_HeaderNames.clear();
    for (const QString& argument : std::as_const(m_Given))
        m_HeaderNames.append(argument.isEmpty() ? QString() : ExifToolCommand::HeaderPath(m_Mode, argument));
}

void MetadataRefresh::ReportProblems(const Output& output)
{
    // Reported after a cancel too, because these files were sorted out before ExifTool started.
    if (!output.m_LeftOut.isEmpty()) {
        m_Messages.ShowMessage(u"Folgende Dateien wurden nicht an ExifTool übergeben:\n"_s +
                               MessageList(output.m_LeftOut, kLeftOutShown));
    }
    if (!m_Cancel && output.m_Report.Failed())
        m_Messages.ShowMessage(output.m_Report.Message());
}

bool MetadataRefresh::Run()
{
    // No value means that ExifTool did not start. A cancelled reading still returns an output,
    // which is parsed as far as it was read.
    const std::optional<Output> output = ReadOutput();
    if (!output)
        return false;
    Parse(*output);
    return true;
}

void MetadataRefresh::OnHeaderRead(const QString& name, int counter)
{
    ShowFile(name, counter);
}

void MetadataRefresh::ShowFile(const QString& name, int done)
{
    m_Line2 = name;
    m_Done = done;
    Q_EMIT Changed();
}

// Searching from `next` on lets a file listed twice give its second header to the second entry.
// With entries A, B, C and headers for A and C, the first match sets `next` to 1, and the second
// skips B, returns 2 and sets `next` to 3. After a header without a match, `next` moves by just
// one, so later headers can still find their entries.
qsizetype MetadataRefresh::EntryForHeader(const QString& name, qsizetype& next) const
{
    // Exactly: "Clip.jpg" and "clip.jpg" are two files here.
    for (qsizetype i = next; i < m_Entries.size(); ++i) {
        if (!m_HeaderNames.at(i).isEmpty() && m_HeaderNames.at(i) == name) {
            next = i + 1;
            return i;
        }
    }
    ++next;
    return -1;
}

qsizetype MetadataRefresh::SingleGiven() const
{
    qsizetype single = -1;
    for (qsizetype i = 0; i < m_Given.size(); ++i) {
        if (m_Given.at(i).isEmpty())
            continue;
        // A second given file means that headers tell the files apart, so no entry may be assumed.
        if (single >= 0)
            return -1;
        single = i;
    }
    return single;
}

QHash<QString, QString> MetadataRefresh::RealNames(qsizetype entry) const
{
    const QString& given = m_Given.at(entry);
    const QString& path = m_Paths.at(entry);
    // An empty map leaves the values as ExifTool printed them. It is also the answer when the
    // given name differs from the path in its folder alone.
    if (given.isEmpty() || ExifToolCommand::FileName(given) == ExifToolCommand::FileName(path))
        return {};
    return {
        {ExifToolCommand::FileName(given), ExifToolCommand::FileName(path)},
        {ExifToolCommand::Directory(given), ExifToolCommand::Directory(QFileInfo(path).absoluteFilePath())}};
}

qsizetype MetadataRefresh::SkipRepeats(const QStringList& lines, qsizetype i)
{
    // The result is at least i + 1, so the callers' loops advance. For the lines A, A, B, A, index
    // 0 gives 2; the last A is not adjacent and is kept.
    qsizetype next = i + 1;
    while (next < lines.size() && lines.at(next) == lines.at(i))
        ++next;
    return next;
}

bool MetadataRefresh::StopAtHeader(int fileCounter, const Output& output) const
{
    // A cancel stops at the first header that was read after it: the files before it were read
    // completely and keep their records.
    return m_Cancel && fileCounter >= output.m_Announced;
}

MetadataRefresh::OutputWalk MetadataRefresh::BeginWalk(const QString& title)
{
    m_Line1 = title;
    m_Done = 0;
    // Emptied for each walk, so that the first answer for an entry clears its old records again.
    m_Answered.clear();
    Q_EMIT Changed();
    return OutputWalk{};
}

QString MetadataRefresh::FoundText() const
{
    qsizetype found = 0;
    for (const CatalogueEntry* entry : m_Answered) {
        // An entry that was answered without any records is not counted as found, while the total
        // below includes entries whose files were left out.
        const MetadataBlock& block = m_Mode == kamera ? entry->m_Kameradaten : entry->m_Geodaten;
        found += block.IsEmpty() ? 0 : 1;
    }
    return u"%1 für %2 von %3 Einträgen gefunden"_s.arg(m_Mode == kamera ? u"Kameradaten"_s : u"Geodaten"_s)
        .arg(found)
        .arg(m_Entries.size());
}

void MetadataRefresh::Answered(CatalogueEntry& entry, MetadataBlock CatalogueEntry::*block)
{
    // An entry met a second time in the same walk keeps what the first answer stored.
    if (!m_Answered.contains(&entry)) {
        m_Answered.insert(&entry);
        (entry.*block).SetRecords({});
    }
}

bool MetadataRefresh::EnterFile(const QString& name, const Output& output, const char* method,
                                OutputWalk& walk, qsizetype& index)
{
    if (StopAtHeader(walk.m_Files, output) || walk.m_Next >= m_Entries.size())
        return false;
    // Passes the number of files before this one, as the progress during the reading does, then
    // counts this file.
    ShowFile(name, walk.m_Files++);
    index = EntryForHeader(name, walk.m_Next);
    // The walk goes on with index -1. The caller then has no entry, and values after this header
    // end the parse unless a single given file can take them.
    if (index < 0)
        m_Messages.ShowMessage(SyntaxError(method, 1));
    return true;
}

void MetadataRefresh::KameradatenAktualisieren(const Output& output)
{
    OutputWalk walk = BeginWalk(u"Kameradaten verarbeiten"_s);
    const QStringList& lines = output.m_Lines;
    CatalogueEntry* entry = nullptr;
    CameraRecord record;
    const qsizetype single = SingleGiven();
    for (qsizetype i = 0; i < lines.size();) {
        const QString& line = lines.at(i);
        if (line.startsWith(kCameraHeader)) {
            qsizetype index = -1;
            if (!EnterFile(line.mid(kCameraHeader.size()), output, "KameradatenAktualisieren", walk, index))
                return;
            entry = index < 0 ? nullptr : m_Entries.at(index);
            if (entry) {
                Answered(*entry, &CatalogueEntry::m_Kameradaten);
                record.m_RealNames = RealNames(index);
            }
            // Headers advance by one line without skipping repeats: two equal headers in a row are
            // two files of the list.
            ++i;
            continue;
        }
        // Output without a header goes to the single given file. This happens once, as `entry` is
        // set from then on.
        if (!entry && single >= 0) {
            entry = m_Entries.at(single);
            Answered(*entry, &CatalogueEntry::m_Kameradaten);
            record.m_RealNames = RealNames(single);
        }
        const qsizetype after = SkipRepeats(lines, i);
        if (!entry) {
            m_Messages.ShowMessage(SyntaxError("KameradatenAktualisieren", 2));
            return;
        }
        // Fails on a group line without its end marker. What was stored up to there stays in the
        // entries.
        if (!AddCameraLine(line, *entry, record)) {
            m_Messages.ShowMessage(SyntaxError("KameradatenAktualisieren", 3));
            return;
        }
        i = after;
    }
}

bool MetadataRefresh::AddCameraLine(const QString& line, CatalogueEntry& entry, CameraRecord& record)
{
    if (line.startsWith(kGroupStart)) {
        const QString rest = line.mid(kGroupStart.size());
        // "---- EXIF ----" leaves "EXIF ----" after the start marker; the end marker is found at
        // 4, and the group is named "EXIF".
        const qsizetype end = rest.indexOf(kGroupEnd);
        if (end < 0)
            return false;
        MetadataRecord group;
        group.m_Gruppe = rest.left(end);
        MetadataRecords& records = entry.m_Kameradaten.EditRecords();
        records.append(group);
        record.m_Block = &entry.m_Kameradaten;
        // Position instead of a reference, because appending further groups may move the records
        // in memory.
        record.m_Index = records.size() - 1;
        return true;
    }
    // The first colon separates name and value, so "Zeit : 10:30" gives "Zeit" and "10:30".
    const qsizetype colon = line.indexOf(u':');
    if (!record.m_Block || colon < 0)
        return true;
    const QString name = TrimBlanks(line.left(colon));
    // Of several lines in a row with the same name, the first value is kept.
    if (name == record.m_PreviousName)
        return true;
    MetadataRecord& target = record.m_Block->EditRecords()[record.m_Index];
    const QString value = TrimBlanks(line.mid(colon + 1));
    target.m_Namen.append(name);
    // Replaced when the whole value equals the link's name or folder; a value that merely contains
    // one of them stays.
    target.m_Werte.append(record.m_RealNames.value(value, value));
    record.m_PreviousName = name;
    return true;
}

void MetadataRefresh::GeodatenAktualisieren(const Output& output)
{
    OutputWalk walk = BeginWalk(u"Geodaten verarbeiten"_s);
    const QStringList& lines = output.m_Lines;
    CatalogueEntry* entry = nullptr;
    for (qsizetype i = 0; i < lines.size();) {
        const QString& line = lines.at(i);
        if (IsGeoHeader(line)) {
            const std::optional<QString> name = ProcessRunner::HeaderName(line);
            // Advanced before the name is tested, since the sample header below continues the loop
            // with the current entry unchanged.
            ++i;
            // "*** -/- ***" heads an embedded sample of the same file (a track point), not a new file.
            if (!name)
                continue;
            qsizetype index = -1;
            if (!EnterFile(*name, output, "GeodatenAktualisieren", walk, index))
                return;
            entry = index < 0 ? nullptr : m_Entries.at(index);
            if (entry)
                Answered(*entry, &CatalogueEntry::m_Geodaten);
            continue;
        }
        // Equal samples that follow each other directly are stored once.
        const qsizetype after = SkipRepeats(lines, i);
        if (!entry) {
            m_Messages.ShowMessage(SyntaxError("GeodatenAktualisieren", 3));
            return;
        }
        AddGeoLine(line, *entry);
        i = after;
    }
}

void MetadataRefresh::AddGeoLine(const QString& line, CatalogueEntry& entry)
{
    // The order must match the fields of a line, as names and values are paired by position.
    static const QStringList names = {u"Geografische Breite"_s,
                                      u"Geografische Länge"_s,
                                      u"Höhe"_s,
                                      u"Geschwindigkeit des GPS-Empfängers"_s,
                                      u"GPS-Zeit (Atomuhr)"_s,
                                      u"Erstellungsdatum/-uhrzeit"_s};
    const QStringList parts = line.split(u'|');
    // Six names need exactly five separators. A line with another count is reported and dropped,
    // but the walk continues with the next one.
    if (parts.size() != names.size()) {
        m_Messages.ShowMessage(SyntaxError("GeodatenAktualisieren", 2));
        return;
    }
    const bool latitude = parts.at(0).endsWith(u'N') || parts.at(0).endsWith(u'S');
    const bool longitude = parts.at(1).endsWith(u'E') || parts.at(1).endsWith(u'W');
    // A sample without a hemisphere letter at the end of both coordinates has no usable position
    // and is dropped without a message.
    if (!latitude || !longitude)
        return;
    MetadataRecord sample;
    sample.m_Namen = names;
    sample.m_Werte = parts;
    entry.m_Geodaten.EditRecords().append(sample);
}
