// Creating the program's folders: refused names, nested creation, the per-user data folder.
#include "core/platform/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AppFolders, RefusesBlanksBesideSeparatorsAndAtTheEnd)
{
    QTemporaryDir dir;
    const QString base = dir.path();
    // Blanks are refused on either side of both separators, before a closing separator and at the
    // end of the path; the empty path is refused too.
    const QString refused[] = {
        base + u"/Filme /a"_s,
        base + u"/Filme/ a"_s,
        base + u"/Filme\\ a"_s,
        base + u"/Filme \\a"_s,
        base + u"/Filme "_s,
        base + u"/Filme/a /"_s,
        QString(),
    };
    for (const QString& path : refused)
        EXPECT_FALSE(CreateFolderPath(path)) << path.toStdString();
    // The refusal has to come before the first folder is made: a late check on "/Filme/ a" would
    // leave "Filme" behind, and this listing would show it.
    EXPECT_TRUE(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << "nothing created";
}

TEST(AppFolders, CreatesNestedFolders)
{
    QTemporaryDir dir;
    const QString nested = dir.filePath(u"Tannwerk/Lumikat/Bilder mit Leerzeichen/Ä"_s);
    EXPECT_TRUE(CreateFolderPath(nested));
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_TRUE(CreateFolderPath(nested)) << "an existing folder counts as created";

    // Closing separators, even doubled, add no nameless folder: the path ends at "Roh".
    const QString trailing = dir.filePath(u"Schnitt/Roh//"_s);
    EXPECT_TRUE(CreateFolderPath(trailing));
    EXPECT_TRUE(QFileInfo(dir.filePath(u"Schnitt/Roh"_s)).isDir());
    EXPECT_TRUE(CreateFolderPath(u"/"_s)) << "the root exists";
}

TEST(AppFolders, AFileInTheWayIsNoFolder)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"datei"_s);
    // The temporary QFile closes at the end of the statement, so an empty file stays behind.
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_FALSE(CreateFolderPath(file));
    EXPECT_FALSE(CreateFolderPath(file + u"/unter"_s));
}

TEST(AppFolders, ApplicationDataFolderIsCreatedBelowTheUsersDataFolder)
{
    QTemporaryDir dir;
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    // The variable has to point into the temporary folder before ApplicationDataFolder runs, or
    // the real data folder of the user would be filled. The organization and application names
    // give the last two path parts.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    QCoreApplication::setOrganizationName(u"Tannwerk"_s);
    QCoreApplication::setApplicationName(u"Lumikat"_s);

    const QString folder = ApplicationDataFolder();

    EXPECT_EQ(folder, dir.filePath(u"Tannwerk/Lumikat"_s));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // A null array means the variable was not set at all, while an empty one was set to nothing;
    // only the first case may end in removing it.
    if (oldDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldDataHome);
}
