// Dropped files, folder trees and DVD folders becoming entries.
#include "support/DocFixture.h"

#include "core/catalogue/FileTypeTable.h"
#include "core/catalogue/PathAdder.h"
#include "support/TestFiles.h"

#include <climits>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void MakeDvdFolder(const QString& folder)
{
    for (const char* name : {"VIDEO_TS.IFO", "VIDEO_TS.BUP", "VTS_01_0.IFO", "VTS_01_0.BUP", "VTS_01_1.VOB"})
        Touch(folder + u'/' + QString::fromLatin1(name));
}

FileTypeTable TypesWithDvd(bool dvdTicked)
{
    FileTypeTable types = FileTypeTable::DefaultTable();
    for (qsizetype i = 0; i < types.GetSize(); ++i) {
        if (types.GetAt(i).m_MenuText == u"DVD"_s)
            types.ElementAt(i).m_Ticked = dvdTicked;
    }
    return types;
}

// Creates a file or folder under a name of raw bytes, which need not be UTF-8.
void MakeRaw(const QByteArray& path, bool folder)
{
    const int made =
        folder ? ::mkdir(path.constData(), 0755) : ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(made, 0) << path.toStdString();
    if (!folder)
        ::close(made);
}

// Nests folders under `root` (through descriptors, as no path reaches them) until their path is
// longer than the system opens; a file lies at the bottom. Returns the first folder path, ending in
// "/", that cannot be opened.
QString MakeTooDeepTree(const QString& root)
{
    const QByteArray name(200, 'd');
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY);
    QString path = root + u'/';
    QString first;
    while (fd >= 0 && path.size() < PATH_MAX + 400) {
        ::mkdirat(fd, name.constData(), 0755);
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
        path += QString::fromLatin1(name) + u'/';
        if (first.isEmpty() && QFile::encodeName(path).size() >= PATH_MAX)
            first = path;
    }
    const int file = ::openat(fd, "tief.mp4", O_CREAT | O_WRONLY, 0644);
    ::close(file);
    ::close(fd);
    return first;
}

struct AdderFixture : DocFixture
{
    explicit AdderFixture(bool dvdTicked = true)
        : m_Types(TypesWithDvd(dvdTicked)), m_Adder(m_Doc, m_Ops, m_Types)
    {}

    int Add(const QStringList& paths)
    {
        m_ProjectToOpen.clear();
        return m_Adder.AddPaths(paths, m_ProjectToOpen);
    }
    QStringList Paths()
    {
        QStringList paths;
        for (CatalogueEntry* entry : m_Doc.DisplayedList())
            paths.append(entry->GetFullPath(&m_Doc));
        paths.sort();
        return paths;
    }

    FileTypeTable m_Types;
    PathAdder m_Adder;
    QString m_ProjectToOpen;
};

} // namespace

TEST(PathAdder, SingleFilesAndTheTypeTable)
{
    QTemporaryDir dir;
    const QString mpeg = dir.filePath(u"a.MPEG"_s), mp3 = dir.filePath(u"b.mp3"_s);
    Touch(mpeg);
    Touch(mp3);

    AdderFixture f;
    EXPECT_EQ(f.Add({mpeg, mp3}), 1) << "two files: only ticked types";
    EXPECT_EQ(f.Add({mp3}), 1) << "a single file is always taken";
    EXPECT_EQ(f.Add({mp3, mp3}), 0);
    EXPECT_EQ(f.Paths(), QStringList({mpeg, mp3}));
    EXPECT_EQ(f.m_View.MarkedCount(), 2) << "every new row is marked";
    EXPECT_TRUE(f.m_Doc.IsModified());
    const CatalogueEntry& entry = *f.m_Doc.DisplayedList()[0];
    EXPECT_EQ(entry.m_Verzeichnis, dir.path() + u'/');
    EXPECT_EQ(entry.m_Typ, u"MPEG"_s);
    EXPECT_FALSE(entry.m_Media) << "nothing is read while adding";
}

TEST(PathAdder, TodaysVideoContainersAreTakenAndPassedOverTypesCounted)
{
    QTemporaryDir dir;
    for (const char* name :
         {"a.mkv", "b.webm", "c.M2TS", "d.3gp", "e.ogv", "f.mp4", "g.txt", "h.TXT", "i.jpg", "ohne"})
        Touch(dir.filePath(QString::fromLatin1(name)));
    AdderFixture f;
    EXPECT_EQ(f.Add({dir.path()}), 6);
    EXPECT_EQ(
        f.m_Adder.Notes(),
        QStringList{
            u"4 Dateien übersprungen – Dateityp nicht ausgewählt: JPG (1), TXT (2), ohne Endung (1)"_s});
    QFile::remove(dir.filePath(u"f.mp4"_s));
    Touch(dir.filePath(u"f2.mp4"_s));
    EXPECT_EQ(f.Add({dir.filePath(u"g.txt"_s), dir.filePath(u"f2.mp4"_s)}), 1);
    EXPECT_EQ(f.m_Adder.Notes(), QStringList{u"1 Datei übersprungen – Dateityp nicht ausgewählt: TXT (1)"_s})
        << "counted per run";
}

// Dropping a folder again must not double the catalogue: what the project has is passed over and
// counted, also a DVD folder and a file met twice in one drop.
TEST(PathAdder, WhatTheProjectHasIsNotAddedAgain)
{
    QTemporaryDir dir;
    for (const char* name : {"Urlaub/a.mp4", "Urlaub/b.mp4", "Urlaub/Tag 2/c.mp4"}) {
        QDir().mkpath(QFileInfo(dir.filePath(QString::fromLatin1(name))).path());
        Touch(dir.filePath(QString::fromLatin1(name)));
    }
    QDir().mkpath(dir.filePath(u"Urlaub/DVD"_s));
    MakeDvdFolder(dir.filePath(u"Urlaub/DVD"_s));
    const QString folder = dir.filePath(u"Urlaub"_s);
    AdderFixture f;
    EXPECT_EQ(f.Add({folder}), 4);
    EXPECT_TRUE(f.m_Adder.Notes().isEmpty());

    Touch(dir.filePath(u"Urlaub/d.mp4"_s));
    EXPECT_EQ(f.Add({folder, dir.filePath(u"Urlaub/Tag 2"_s)}), 1) << "only the new file";
    EXPECT_EQ(f.m_Adder.Notes(),
              QStringList{u"5 Dateien waren schon im Projekt und wurden nicht noch einmal aufgenommen."_s});
    EXPECT_EQ(f.m_Doc.MasterList().GetSize(), 5);

    EXPECT_EQ(f.Add({dir.filePath(u"Urlaub/a.mp4"_s)}), 0);
    EXPECT_EQ(f.m_Adder.Notes(),
              QStringList{u"1 Datei war schon im Projekt und wurde nicht noch einmal aufgenommen."_s});
}

TEST(PathAdder, ProjectFileStopsTheList)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(u"a.avi"_s), b = dir.filePath(u"b.avi"_s);
    Touch(a);
    Touch(b);
    AdderFixture f;
    EXPECT_EQ(f.Add({a, dir.filePath(u"Anderes.PKAT"_s), b}), 1);
    EXPECT_EQ(f.m_ProjectToOpen, dir.filePath(u"Anderes.PKAT"_s));
    EXPECT_EQ(f.Paths(), QStringList({a}));
    EXPECT_FALSE(f.m_Panes.m_Log.contains(u"LUMIKAT_LISTE_CHANGE:-"_s)) << "announced by whoever opens it";
}

TEST(PathAdder, ProgressSeesEachFolderAndCanStopTheWalk)
{
    QTemporaryDir dir;
    for (const char* name : {"a/1.avi", "b/2.avi", "c/3.avi"}) {
        QDir().mkpath(QFileInfo(dir.filePath(QString::fromLatin1(name))).path());
        Touch(dir.filePath(QString::fromLatin1(name)));
    }
    AdderFixture f;
    QStringList seen;
    QList<int> counts;
    f.m_Adder.SetProgress([&](const QString& folder, int added) {
        seen.append(folder);
        counts.append(added);
        return seen.size() < 4; // "Abbrechen" when the second subfolder is asked for
    });
    const int added = f.Add({dir.path()});
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0], dir.path());
    EXPECT_EQ(seen[1], dir.path() + u'/');
    EXPECT_EQ(counts[3], 1) << "the first subfolder was taken";
    EXPECT_EQ(added, 1);
    EXPECT_EQ(f.m_Doc.DisplayedList().GetSize(), 1) << "what was added stays";
    EXPECT_TRUE(f.m_Panes.m_Log.contains(u"LUMIKAT_LISTE_CHANGE:-"_s));
}

TEST(PathAdder, DvdFolders)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    MakeDvdFolder(root + u"/Hochzeit/VIDEO_TS"_s);
    QDir().mkpath(root + u"/Hochzeit/AUDIO_TS"_s);
    MakeDvdFolder(root + u"/Einzeln"_s);
    Touch(root + u"/Reise/clip.mp4"_s);
    Touch(root + u"/Reise/notiz.txt"_s);
    // Not DVD folders: two IFO files but one BUP; a sub-folder beside the files.
    Touch(root + u"/Halb/VIDEO_TS.IFO"_s);
    Touch(root + u"/Halb/VTS_01_0.IFO"_s);
    Touch(root + u"/Halb/VTS_01_0.BUP"_s);
    MakeDvdFolder(root + u"/MitOrdner"_s);
    QDir().mkpath(root + u"/MitOrdner/extra"_s);

    AdderFixture f;
    f.Add({root});
    EXPECT_EQ(f.Paths(), QStringList({root + u"/Einzeln/"_s, root + u"/Hochzeit/VIDEO_TS/"_s,
                                      root + u"/Reise/clip.mp4"_s}));
    for (CatalogueEntry* entry : f.m_Doc.DisplayedList()) {
        if (entry->m_Typ == u"DVD"_s) {
            EXPECT_TRUE(entry->m_Dateiname.isEmpty());
        }
    }
    EXPECT_EQ(f.m_Panes.m_Log.count(u"LUMIKAT_LISTE_CHANGE:-"_s), 3)
        << "one per DVD entry and one at the end";

    // With "DVD" unticked the folder's files count one by one, and none of them is of a ticked type.
    AdderFixture unticked(false);
    unticked.Add({root + u"/Einzeln"_s});
    EXPECT_TRUE(unticked.Paths().isEmpty());
    unticked.m_Types.ElementAt(0).m_Extensions = u"VOB"_s; // AVI row now takes VOB files
    unticked.Add({root + u"/Einzeln"_s});
    EXPECT_EQ(unticked.Paths(), QStringList({root + u"/Einzeln/VTS_01_1.VOB"_s}));
}

TEST(PathAdder, DvdTitleSetCount)
{
    QTemporaryDir dir;
    MakeDvdFolder(dir.path());
    EXPECT_TRUE(PathAdder::IsDvdFolder(dir.path()));
    Touch(dir.filePath(u"VTS_02_0.IFO"_s));
    EXPECT_FALSE(PathAdder::IsDvdFolder(dir.path())) << "more IFO than BUP files";
    Touch(dir.filePath(u"vts_02_0.bup"_s));
    EXPECT_EQ(PathAdder::DvdTitleSetCount(QDir(dir.path()).entryInfoList(QDir::Files)), 2);
    EXPECT_FALSE(PathAdder::IsDvdFolder(dir.filePath(u"fehlt"_s)));
}

TEST(PathAdder, SymlinkLoopsEndAndUnreadableFoldersGiveNothing)
{
    QTemporaryDir dir;
    Touch(dir.filePath(u"a/film.avi"_s));
    ASSERT_TRUE(QFile::link(dir.filePath(u"a"_s), dir.filePath(u"a/zurueck"_s)));
    ASSERT_TRUE(QFile::link(dir.filePath(u"a"_s), dir.filePath(u"b"_s)));
    AdderFixture f;
    f.Add({dir.path(), dir.filePath(u"gibt-es-nicht"_s) + u'/'});
    EXPECT_EQ(f.m_Doc.DisplayedList().GetSize(), 1);
}

// What cannot become an entry that finds its file is passed over and said, and the rest is added:
// names that are not UTF-8 (stored, they would lead nowhere), folders too deep to open, paths that
// do not exist.
TEST(PathAdder, PassedOverPathsAreReported)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    const QByteArray rawRoot = QFile::encodeName(root);
    Touch(root + u"/gut.avi"_s);
    MakeRaw(rawRoot + "/caf\xe9.avi", false);
    MakeRaw(rawRoot + "/ordner\xff", true);
    MakeRaw(rawRoot + "/ordner\xff/drin.avi", false);
    ASSERT_TRUE(QDir().mkpath(root + u"/tief"_s));
    const QString deep = MakeTooDeepTree(root + u"/tief"_s);
    ASSERT_FALSE(deep.isEmpty());

    AdderFixture f;
    EXPECT_EQ(f.Add({root, root + u"/fehlt.avi"_s, root + u"/gut.avi"_s}), 1) << "gut.avi once";
    EXPECT_EQ(f.Paths(), QStringList({root + u"/gut.avi"_s}));
    QStringList skipped = f.m_Adder.Skipped();
    skipped.sort();
    EXPECT_EQ(skipped,
              QStringList(
                  {u"Der Ordner „"_s + deep +
                       u"“ kann nicht geöffnet werden und wurde übergangen: "
                       u"File name too long"_s,
                   u"„"_s + root + u"/caf\uFFFD.avi“ wurde übergangen: Der Name ist kein gültiges UTF-8."_s,
                   u"„"_s + root + u"/fehlt.avi“ gibt es nicht; übergangen."_s,
                   u"„"_s + root + u"/ordner\uFFFD“ wurde übergangen: Der Name ist kein gültiges UTF-8."_s}));

    // The next call starts with an empty report.
    f.Add({root + u"/gut.avi"_s});
    EXPECT_TRUE(f.m_Adder.Skipped().isEmpty());
    // Neither the bottom of the tree nor the names that are not UTF-8 can be reached by a path as Qt
    // makes it: only a tool that walks by descriptors and bytes removes them.
    QProcess::execute(u"rm"_s, {u"-rf"_s, root});
}

// The paths of one drop may overlap: a tree twice, a tree and one of its folders or files. What an
// earlier path of the drop added counts as already there for the later ones.
TEST(PathAdder, OverlappingPathsOfOneDropAddEachFileOnce)
{
    QTemporaryDir dir;
    const QString tree = dir.filePath(u"Baum"_s);
    for (const char* name : {"a.mp4", "b.mov", "Unten/c.mp4", "Unten/d.avi"})
        Touch(tree + u'/' + QString::fromLatin1(name));
    const struct
    {
        QStringList paths;
        int added;
        const char16_t* note;
    } cases[] = {
        {{tree, tree}, 4, u"4 Dateien waren schon im Projekt"},
        {{tree, tree + u"/Unten"_s}, 4, u"2 Dateien waren schon im Projekt"},
        {{tree + u"/Unten/"_s, tree}, 4, u"2 Dateien waren schon im Projekt"},
        {{tree + u"/a.mp4"_s, tree}, 4, u"1 Datei war schon im Projekt"},
        {{tree, tree + u"/Unten/c.mp4"_s, tree + u"/b.mov"_s}, 4, u"2 Dateien waren schon im Projekt"},
    };
    for (const auto& c : cases) {
        AdderFixture f;
        EXPECT_EQ(f.Add(c.paths), c.added) << c.paths.join(u' ').toStdString();
        EXPECT_EQ(f.Paths().size(), c.added);
        ASSERT_EQ(f.m_Adder.Notes().size(), 1);
        EXPECT_TRUE(f.m_Adder.Notes()[0].startsWith(QString::fromUtf16(c.note)))
            << f.m_Adder.Notes()[0].toStdString();
    }
}

// Each entry keeps the serial of the volume that holds its folder: the deepest mount point.
TEST(PathAdder, EntriesOfATreeGetTheirVolumesSerial)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    Touch(root + u"/oben.mp4"_s);
    Touch(root + u"/stick/film.mp4"_s);
    Touch(root + u"/stick/tief/clip.mp4"_s);
    AdderFixture f;
    f.m_Drives = {{u"/"_s, 0x1111}, {root + u"/stick/"_s, 0x2222}};
    ASSERT_EQ(f.Add({root}), 3);
    QMap<QString, quint32> serials;
    for (const CatalogueEntry* entry : f.m_Doc.MasterList())
        serials.insert(entry->m_Verzeichnis.mid(root.size()) + entry->m_Dateiname, entry->m_VolumeSerial);
    EXPECT_EQ(serials, (QMap<QString, quint32>{{u"/oben.mp4"_s, 0x1111},
                                               {u"/stick/film.mp4"_s, 0x2222},
                                               {u"/stick/tief/clip.mp4"_s, 0x2222}}));
    for (const CatalogueEntry* entry : f.m_Doc.MasterList())
        EXPECT_EQ(entry->m_Typ, u"mp4"_s);
}

// Links are followed as the file manager shows them: to a folder elsewhere (walked), to a file (taken);
// a link that leads nowhere is a file whose entry shows as missing.
TEST(PathAdder, LinksInATreeAreFollowed)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    Touch(root + u"/anderswo/weit.mp4"_s);
    Touch(root + u"/Baum/nah.mp4"_s);
    ASSERT_TRUE(QFile::link(root + u"/anderswo"_s, root + u"/Baum/zu anderswo"_s));
    ASSERT_TRUE(QFile::link(root + u"/Baum/nah.mp4"_s, root + u"/Baum/auch.mp4"_s));
    ASSERT_TRUE(QFile::link(root + u"/fehlt.mp4"_s, root + u"/Baum/leer.mp4"_s));
    AdderFixture f;
    EXPECT_EQ(f.Add({root + u"/Baum"_s}), 4);
    EXPECT_EQ(f.Paths(), QStringList({root + u"/Baum/auch.mp4"_s, root + u"/Baum/leer.mp4"_s,
                                      root + u"/Baum/nah.mp4"_s, root + u"/Baum/zu anderswo/weit.mp4"_s}));
}

// The entries of a walk reach the list in batches, in the walk's order, each row marked: whenever the
// progress is asked, the rows shown are a part of those counted, and when the walk ends or is stopped
// every entry counted is a row; the project is then modified.
TEST(PathAdder, RowsOfAWalkAreShownAndNoneIsLost)
{
    QTemporaryDir dir;
    for (const char* name : {"a/1.avi", "a/2.avi", "b/3.avi", "b/c/4.avi", "b/c/5.avi", "d/6.avi"})
        Touch(dir.filePath(QString::fromLatin1(name)));
    MakeDvdFolder(dir.filePath(u"b/DVD"_s));
    AdderFixture f;
    int calls = 0;
    f.m_Adder.SetProgress([&](const QString&, int added) {
        ++calls;
        const qsizetype rows = f.m_Doc.DisplayedList().GetSize();
        EXPECT_LE(rows, added);
        EXPECT_EQ(f.m_View.MarkedCount(), rows);
        EXPECT_EQ(f.m_Doc.IsModified(), rows > 0);
        return true;
    });
    EXPECT_EQ(f.Add({dir.path()}), 7);
    EXPECT_GT(calls, 5);
    EXPECT_EQ(f.m_Doc.DisplayedList().GetSize(), 7);
    EXPECT_EQ(f.m_Doc.MasterList().GetSize(), 7);
    EXPECT_EQ(f.m_View.MarkedCount(), 7);
    EXPECT_TRUE(f.m_Doc.IsModified());

    // Stopped in the middle of the walk, what was counted is there.
    AdderFixture stopped;
    int asked = 0;
    int counted = 0;
    stopped.m_Adder.SetProgress([&](const QString&, int added) {
        counted = added;
        return ++asked < 5;
    });
    const int added = stopped.Add({dir.path()});
    EXPECT_GT(added, 0);
    EXPECT_EQ(added, counted);
    EXPECT_EQ(stopped.m_Doc.DisplayedList().GetSize(), added);
    EXPECT_EQ(stopped.m_Doc.MasterList().GetSize(), added);

    // A project file among the paths ends the work: the files before it are rows.
    AdderFixture project;
    EXPECT_EQ(project.Add({dir.filePath(u"a"_s), dir.filePath(u"b"_s), dir.filePath(u"Anderes.pkat"_s)}), 6);
    EXPECT_EQ(project.m_ProjectToOpen, dir.filePath(u"Anderes.pkat"_s));
    EXPECT_EQ(project.m_Doc.DisplayedList().GetSize(), 6);
    EXPECT_EQ(project.m_View.MarkedCount(), 6);
}
