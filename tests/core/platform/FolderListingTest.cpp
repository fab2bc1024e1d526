// One pass over a folder: names, what each leads to, the names that are not UTF-8, and the identity
// of a folder reached through a link.
#include "core/platform/FolderListing.h"

#include "support/TestFiles.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// "name" for a file, "name/" for what leads to a folder, sorted.
QStringList Shown(const FolderListing& listing)
{
    QStringList shown;
    for (const FolderItem& item : listing.Items())
        shown.append(item.m_IsFolder ? item.m_Name + u'/' : item.m_Name);
    // QStringList::sort compares code units, so dot names come first and capitals before small
    // letters. That makes the expected lists independent of the order the file system returns.
    shown.sort();
    return shown;
}

} // namespace

TEST(FolderListing, ItemsAndWhatTheyLeadTo)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    Touch(root + u"/film.mp4"_s);
    Touch(root + u"/.versteckt"_s);
    Touch(root + u"/Ordner/drin.avi"_s);
    Touch(root + u"/Straße – Köln.mov"_s);
    ASSERT_TRUE(QFile::link(root + u"/Ordner"_s, root + u"/zum Ordner"_s));
    ASSERT_TRUE(QFile::link(root + u"/film.mp4"_s, root + u"/zum Film"_s));
    ASSERT_TRUE(QFile::link(root + u"/fehlt"_s, root + u"/ins Leere.mp4"_s));
    // Nothing ever writes to this FIFO, so opening it for a blocking read would hang the test. The
    // listing has to tell what it is without opening it that way.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + u"/rohr"_s).constData(), 0644), 0);
    // Byte E9 followed by a dot is not valid UTF-8. The name is built as bytes and created with
    // open(), because a QString could not carry that byte.
    const QByteArray raw = QFile::encodeName(root) + "/caf\xe9.avi";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    FolderListing listing;
    // Read takes the path with a trailing slash here and without one further down.
    ASSERT_TRUE(listing.Read(root + u'/'));
    EXPECT_TRUE(listing.Error().isEmpty());
    EXPECT_EQ(Shown(listing),
              QStringList({u".versteckt"_s, u"Ordner/"_s, u"Straße – Köln.mov"_s, u"film.mp4"_s,
                           u"ins Leere.mp4"_s, u"rohr"_s, u"zum Film"_s, u"zum Ordner/"_s}))
        << "links followed; a link that leads nowhere and a FIFO are files; no \".\" or \"..\"";
    // The name that cannot be decoded is missing from Items() and turns up here instead, with
    // U+FFFD in place of the bad byte, so it is fit for display but not for opening the file.
    EXPECT_EQ(listing.Undecodable(), QStringList({u"caf\uFFFD.avi"_s}));

    // The listing is read anew each time, nothing of the last one stays.
    ASSERT_TRUE(listing.Read(root + u"/Ordner"_s));
    EXPECT_EQ(Shown(listing), QStringList({u"drin.avi"_s}));
    EXPECT_TRUE(listing.Undecodable().isEmpty());
}

TEST(FolderListing, AFolderReachedThroughALinkIsKnownAgain)
{
    QTemporaryDir dir;
    Touch(dir.filePath(u"a/b/x.mp4"_s));
    // The link inside a/b points back up to a, so a walk that follows links would go round a, b,
    // hoch, a without end unless it recognised a folder it had already seen.
    ASSERT_TRUE(QFile::link(dir.filePath(u"a"_s), dir.filePath(u"a/b/hoch"_s)));
    FolderListing a;
    FolderListing viaLink;
    FolderListing b;
    ASSERT_TRUE(a.Read(dir.filePath(u"a"_s)));
    ASSERT_TRUE(viaLink.Read(dir.filePath(u"a/b/hoch/"_s)));
    ASSERT_TRUE(b.Read(dir.filePath(u"a/b"_s)));
    // An inode number is unique only within one device, so a folder's identity is the pair of
    // both. The link's target must be reported, not the link itself.
    EXPECT_EQ(std::pair(a.Device(), a.Inode()), std::pair(viaLink.Device(), viaLink.Inode()));
    EXPECT_NE(a.Inode(), b.Inode());
}

TEST(FolderListing, WhatCannotBeOpenedSaysWhy)
{
    QTemporaryDir dir;
    Touch(dir.filePath(u"datei.mp4"_s));
    // The texts are the system's own for ENOENT and ENOTDIR, in their English wording. An existing
    // file fails like a missing folder, but with a different reason.
    const struct
    {
        QString path;
        QString error;
    } cases[] = {
        {dir.filePath(u"fehlt"_s), u"No such file or directory"_s},
        {dir.filePath(u"datei.mp4"_s), u"Not a directory"_s},
    };
    for (const auto& c : cases) {
        FolderListing listing;
        EXPECT_FALSE(listing.Read(c.path)) << c.path.toStdString();
        EXPECT_EQ(listing.Error(), c.error);
        EXPECT_TRUE(listing.Items().isEmpty());
    }
}

TEST(FolderListing, SuffixIsWhatFollowsTheLastDot)
{
    const struct
    {
        const char16_t* name;
        const char16_t* suffix;
    } cases[] = {
        {u"a.mp4", u"mp4"}, {u"a.b.MTS", u"MTS"}, {u".mp4", u"mp4"}, {u"a.", u""}, {u"ohne", u""},
    };
    for (const auto& c : cases) {
        const FolderItem item{QString::fromUtf16(c.name), false};
        // Each suffix is checked against QFileInfo as well as the table: ".mp4" gives "mp4" and
        // "a.b.MTS" gives "MTS" with its case kept. QFileInfo only takes the string apart here, so
        // /x/ need not exist.
        EXPECT_EQ(item.Suffix(), QFileInfo(u"/x/"_s + item.m_Name).suffix()) << item.m_Name.toStdString();
        EXPECT_EQ(item.Suffix(), QString::fromUtf16(c.suffix));
    }
}
