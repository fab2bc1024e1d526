// lumikat-cli and paths that are not regular files: FIFOs, devices and folders are neither read as
// projects nor replaced by a project, CSV or GPX file; symbolic links to regular files work as ever.
#include "support/CliRunner.h"
#include "support/GeoTestSupport.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Should a refused path be opened after all, a FIFO blocks until CliRunner gives up and a device is
// read without end; the memory limit keeps such a run from taking the machine with it.
constexpr QStringView kMemoryLimit = u"ulimit -v 4000000;";

// What must stay the same about a path the program refused to replace.
struct Node
{
    bool exists = false;
    mode_t mode = 0;
    ino_t inode = 0;
    dev_t device = 0;
    off_t size = 0;

    static Node Of(const QString& path)
    {
        Node node;
        struct stat info = {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return node;
        node.exists = true;
        node.mode = info.st_mode;
        node.inode = info.st_ino;
        node.device = info.st_rdev;
        node.size = S_ISREG(info.st_mode) ? info.st_size : 0;
        return node;
    }
    bool operator==(const Node&) const = default;
};

struct KindsFolder
{
    KindsFolder()
    {
        EntryList entries(true);
        for (const QString& name : {u"a.mp4"_s, u"b.mts"_s}) {
            auto entry = std::make_unique<CatalogueEntry>();
            entry->m_Verzeichnis = u"/filme/"_s;
            entry->m_Dateiname = name;
            entry->m_Geodaten.SetRecords(GeoRecords({u"48.117300 N| 11.516667 E| 545 m| -| -| -"_s}));
            entries.Add(std::move(entry));
        }
        QString error;
        EXPECT_TRUE(ProjectFile::Save(Project(), entries, nullptr, error)) << error.toStdString();
        EXPECT_EQ(::mkfifo(QFile::encodeName(Fifo()).constData(), 0600), 0);
        EXPECT_TRUE(QDir().mkpath(Folder()));
        EXPECT_TRUE(QFile::link(Device(), Path(u"zum-geraet"_s)));
    }

    QString Path(const QString& relative) const { return m_Dir.filePath(relative); }
    QString Project() const { return Path(u"projekt.pkat"_s); }
    QString Fifo() const { return Path(u"fifo"_s); }
    QString Folder() const { return Path(u"ordner"_s); }
    // A device node to write onto. As root our own copy of /dev/null, so that a save which
    // wrongly goes ahead replaces that copy and not the system's; otherwise /dev/null itself.
    QString Device() const
    {
        if (::geteuid() != 0)
            return u"/dev/null"_s;
        const QString node = Path(u"null"_s);
        if (!QFileInfo(node).exists()) {
            EXPECT_EQ(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        }
        return node;
    }
    CliResult Run(const QStringList& args) const { return RunCli(args, Path(u"config"_s)); }

    QTemporaryDir m_Dir;
};

} // namespace

TEST(CliFileKinds, ProjectsThatAreNoRegularFilesAreNotRead)
{
    KindsFolder f;
    const QString out = f.Path(u"aus"_s);
    const QString projects[] = {f.Fifo(), u"/dev/zero"_s, u"/dev/urandom"_s, f.Folder()};
    const struct
    {
        QString command;
        QStringList after; // the arguments after the project
    } commands[] = {
        {u"list"_s, {}},
        {u"dump"_s, {}},
        {u"resave"_s, {out + u".pkat"_s}},
        {u"export-csv"_s, {out + u".csv"_s}},
        {u"export-gpx"_s, {out}},
    };
    for (const QString& project : projects) {
        for (const auto& c : commands) {
            const QStringList args = QStringList{c.command, project} + c.after;
            SCOPED_TRACE(args.join(u' ').toStdString());
            const CliResult result = RunCliInShell(kMemoryLimit.toString(), args);
            EXPECT_EQ(result.exitCode, 2);
            EXPECT_TRUE(result.err.contains(u"„%1“ ist keine gewöhnliche Datei"_s.arg(project)))
                << result.err.toStdString();
            EXPECT_EQ(result.out, QString());
        }
    }
    EXPECT_TRUE(QDir(f.m_Dir.path()).entryList({u"aus*"_s}).isEmpty()) << "nothing written";
}

TEST(CliFileKinds, MissingProjectKeepsItsMessage)
{
    KindsFolder f;
    const CliResult result = f.Run({u"list"_s, f.Path(u"fehlt.pkat"_s)});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains(u"kann nicht geöffnet werden"_s)) << result.err.toStdString();
    EXPECT_FALSE(result.err.contains(u"keine gewöhnliche Datei"_s)) << result.err.toStdString();
}

TEST(CliFileKinds, ProjectAndCsvAreNotWrittenOntoOtherKinds)
{
    KindsFolder f;
    const struct
    {
        QString target;
        QString kind;
    } targets[] = {
        {f.Device(), u"ein zeichenorientiertes Gerät"_s},
        {f.Fifo(), u"eine benannte Pipe (FIFO)"_s},
        {f.Folder(), u"ein Verzeichnis"_s},
        // A link is followed to what it leads to, as saving would follow it.
        {f.Path(u"zum-geraet"_s), u"ein zeichenorientiertes Gerät"_s},
    };
    for (const auto& t : targets) {
        for (const QString& command : {u"resave"_s, u"export-csv"_s}) {
            SCOPED_TRACE((command + u' ' + t.target).toStdString());
            const Node link = Node::Of(t.target);
            const Node node = Node::Of(QFileInfo(t.target).canonicalFilePath());
            const CliResult result = f.Run({command, f.Project(), t.target});
            EXPECT_EQ(result.exitCode, 3);
            EXPECT_TRUE(result.err.contains(u"ist keine gewöhnliche Datei, sondern %1."_s.arg(t.kind)))
                << result.err.toStdString();
            EXPECT_TRUE(link == Node::Of(t.target)) << "the path is left as it was";
            EXPECT_TRUE(node == Node::Of(QFileInfo(t.target).canonicalFilePath()));
        }
    }
    EXPECT_TRUE(QDir(f.Folder()).isEmpty());
    struct stat info = {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "/dev/null is still a device";
}

TEST(CliFileKinds, GpxFilesAreNotWrittenOntoOtherKinds)
{
    KindsFolder f;
    const QString gpx = f.Path(u"GPX"_s);
    ASSERT_TRUE(QDir().mkpath(gpx));
    const QString fifo = gpx + u"/a.gpx"_s;
    const QString link = gpx + u"/b.gpx"_s;
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(f.Device(), link));
    const Node fifoBefore = Node::Of(fifo);
    const Node deviceBefore = Node::Of(f.Device());

    const CliResult result = f.Run({u"export-gpx"_s, f.Project(), gpx});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, u"0 GPX-Dateien geschrieben.\n"_s);
    EXPECT_EQ(result.err,
              u"Folgende Ausgabedateien konnten nicht gebildet werden:\n"_s + fifo + u'\n' + link + u'\n');
    EXPECT_TRUE(fifoBefore == Node::Of(fifo));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(deviceBefore == Node::Of(f.Device()));
}

TEST(CliFileKinds, LinksToRegularFilesAreReadAndWritten)
{
    KindsFolder f;
    const QString linkToProject = f.Path(u"verweis.pkat"_s);
    ASSERT_TRUE(QFile::link(f.Project(), linkToProject));
    const CliResult listed = f.Run({u"list"_s, linkToProject});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_EQ(listed.out.count(u'\n'), 2);

    // Saving onto a link replaces the file it leads to and keeps the link; a link that leads
    // nowhere yet gets its file created.
    const QString copy = f.Path(u"kopie.pkat"_s);
    const QString linkToCopy = f.Path(u"zur-kopie.pkat"_s);
    ASSERT_TRUE(QFile::link(copy, linkToCopy));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const CliResult saved = f.Run({u"resave"_s, f.Project(), linkToCopy});
        EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
        EXPECT_TRUE(QFileInfo(linkToCopy).isSymLink());
        EXPECT_TRUE(QFileInfo(copy).isFile());
        EXPECT_EQ(f.Run({u"list"_s, copy}).out, listed.out);
    }

    const QString plain = f.Path(u"neu.pkat"_s);
    EXPECT_EQ(f.Run({u"resave"_s, linkToProject, plain}).exitCode, 0);
    EXPECT_EQ(f.Run({u"list"_s, plain}).out, listed.out);
    const QString csv = f.Path(u"liste.csv"_s);
    EXPECT_EQ(f.Run({u"export-csv"_s, linkToProject, csv}).exitCode, 0);
    EXPECT_TRUE(QFileInfo(csv).isFile());
}
