/*
 * Checks that the pictures compiled into the program and the icons that IconSet gives out for
 * commands, panes, panels and names match each other and can be drawn. For an id, the tests ask
 * for the icon's name, look for the SVG file of that name in the resource, then render the icon
 * and search it for visible pixels. Other tests compare the resource with the drawings in the
 * source tree and read each SVG as XML to check its style. The last one switches the icon theme,
 * which is shared by the whole process, and must therefore put it back.
 */
#include "gui/kit/IconSet.h"

#include "gui/kit/CommandIds.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// The leading colon makes Qt read from the resources compiled into the program, not from the disk.
const QString kResourceDir = u":/icons"_s;

QStringList BundledFiles()
{
    IconSet::Application(); // makes sure the resource is registered
    return QDir(kResourceDir).entryList(QDir::Files, QDir::Name);
}

// Stops at the first pixel that passes the test. A null image has no pixels and yields false, so a
// picture that failed to load counts as having nothing visible.
bool AnyPixel(const QImage& image, const std::function<bool(QRgb)>& test)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

// A pixel counts as soon as it is not fully transparent; an icon that rendered to nothing has
// none.
bool HasVisiblePixels(const QImage& image)
{
    return AnyPixel(image, [](QRgb pixel) { return qAlpha(pixel) > 0; });
}

// Matches only pure, opaque red, the colour of the theme pictures made below. The red of the house
// palette, #d64541, is a different value and does not count.
bool HasRedPixels(const QImage& image)
{
    return AnyPixel(image, [](QRgb pixel) { return pixel == qRgb(255, 0, 0); });
}

// Checks that the icon draws something at every given size, at exactly that size.
void ExpectDraws(const QIcon& icon, const QString& what, std::initializer_list<int> sizes = {16, 32})
{
    // A failed ASSERT leaves only this helper; the calling test goes on with its next icon.
    ASSERT_FALSE(icon.isNull()) << what.toStdString();
    for (int size : sizes) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        // QIcon may return a smaller pixmap than asked for, so the size is checked as well as the
        // content.
        EXPECT_EQ(image.size(), QSize(size, size)) << what.toStdString() << " at " << size;
        EXPECT_TRUE(HasVisiblePixels(image)) << what.toStdString() << " at " << size;
    }
}

// A QSet has no fixed order; sorting gives the same failure message on each run. An empty set
// becomes an empty string, which the callers compare with.
std::string Joined(const QSet<QString>& names)
{
    QStringList sorted = names.values();
    sorted.sort();
    return sorted.join(u", "_s).toStdString();
}

bool IsBundled(const QString& name)
{
    return QFile::exists(kResourceDir + u'/' + name + u".svg"_s);
}

} // namespace

TEST(IconSet, ResourceHoldsExactlyTheDrawnFiles)
{
    const QDir source(QStringLiteral(LUMIKAT_TEST_DATA) + u"/../../resources/icons"_s);
    ASSERT_TRUE(source.exists());
    const QStringList drawnList = source.entryList({u"*.svg"_s}, QDir::Files);
    const QStringList bundledList = BundledFiles();
    // Without this, two empty sets would count as equal and the test would pass having compared
    // nothing.
    EXPECT_FALSE(drawnList.isEmpty());
    const QSet<QString> drawn(drawnList.cbegin(), drawnList.cend());
    const QSet<QString> bundled(bundledList.cbegin(), bundledList.cend());
    // Each direction of the difference finds one kind of mistake, and the message lists the names
    // concerned. The drawn side is filtered to *.svg but the bundled side is not, so a different
    // kind of file in the resource shows up in the second check.
    EXPECT_EQ(Joined(drawn - bundled), "") << "drawn, but not listed in icons.qrc";
    EXPECT_EQ(Joined(bundled - drawn), "") << "listed in icons.qrc, but not in resources/icons";
}

TEST(IconSet, EveryBundledFileLoadsAndDraws)
{
    const QStringList files = BundledFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const QString path = kResourceDir + u'/' + file;
        EXPECT_TRUE(file.endsWith(u".svg"_s)) << file.toStdString();
        // The image reader reports what the icon engine would silently draw as nothing.
        QImageReader reader(path);
        reader.setScaledSize(QSize(32, 32));
        const QImage image = reader.read();
        EXPECT_FALSE(image.isNull()) << file.toStdString() << ": " << reader.errorString().toStdString();
        ExpectDraws(QIcon(path), file);
    }
}

// One drawing grid, one palette, no lettering, nothing pulled in from outside: the set stays alike.
TEST(IconSet, BundledFilesKeepTheHouseStyle)
{
    // The comparison is by exact text: "#FFFFFF" or "white" would fail although they mean a colour
    // of the palette.
    const QSet<QString> palette{u"none"_s,    u"#3b4a5a"_s, u"#2f7fd8"_s, u"#e8a33d"_s,
                                u"#ffffff"_s, u"#dce9f7"_s, u"#d64541"_s};
    const QSet<QString> forbidden{u"text"_s,           u"image"_s, u"linearGradient"_s,
                                  u"radialGradient"_s, u"style"_s, u"script"_s};
    for (const QString& file : BundledFiles()) {
        QFile svg(kResourceDir + u'/' + file);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << file.toStdString();
        QXmlStreamReader xml(&svg);
        bool root = true;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            // Only the outermost element must be an svg with the 32 x 32 grid; the checks below
            // apply to it and to the elements inside it.
            if (root) {
                EXPECT_EQ(xml.name(), u"svg"_s) << file.toStdString();
                EXPECT_EQ(attributes.value(u"viewBox"_s), u"0 0 32 32"_s) << file.toStdString();
                root = false;
            }
            EXPECT_FALSE(forbidden.contains(xml.name().toString()))
                << file.toStdString() << ": <" << xml.name().toString().toStdString() << ">";
            // name() leaves out the namespace prefix, so xlink:href is caught as href too.
            for (const QXmlStreamAttribute& attribute : attributes) {
                const QString name = attribute.name().toString();
                EXPECT_FALSE(name == u"href"_s || name == u"style"_s)
                    << file.toStdString() << ": " << name.toStdString();
                if (name == u"fill"_s || name == u"stroke"_s) {
                    EXPECT_TRUE(palette.contains(attribute.value().toString()))
                        << file.toStdString() << ": " << name.toStdString() << "="
                        << attribute.value().toString().toStdString();
                }
            }
        }
        // atEnd() also becomes true after a parse error, so a malformed file would otherwise end
        // the loop early and pass with its remainder unread.
        EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    }
}

TEST(IconSet, RibbonCommandsWithPictureHaveBundledIcons)
{
    const int commands[] = {
        // application menu and quick access toolbar
        kFileNew, kFileOpen, kFileSave, kFileSaveAs, kPrint, kPrintDirect, kPrintPreview, kPrintSetup,
        kFileClose, kAppExit, kAbout, kExport, kExportCsv,
        // clipboard, views, actions
        kPaste, kCut, kCopy, kClearClipboard, kViewSave1, kViewSave2, kViewLoad1, kViewLoad2, kViewOriginal,
        kSearch, kReplace, kGroupTexts, kProgramsMenu, kListMenu,
        // file types, list, thumbnails
        kFileTypesAll, kFileTypesNone, kFileTypesDialog, kRefresh, kExistenceTest, kRefreshDrives,
        kMakeThumbnails,
        // metadata and extras
        kCameraData, kGeoData, kShowGeoData, kGpxOutput, kSoftwareUpdate, kDrives, kFileNameOptions,
        // the list's commands and the program menu
        kMarkNone, kMarkAll, kMarkInvert, kRemoveMarked, kReveal, kCopyCell, kShowOnlyMarked, kShowAll,
        kProgramManagement};
    // The name is checked as well as the icon, because the icon alone does not show whether its
    // picture comes from the resource or from a desktop theme.
    for (int id : commands) {
        const QString name = IconSet::CommandIconName(id);
        EXPECT_TRUE(IsBundled(name)) << id << " -> '" << name.toStdString() << "'";
        ExpectDraws(IconSet::ForCommand(id), QString::number(id));
    }
}

TEST(IconSet, CommandsShownWithoutPictureGiveNullIcon)
{
    const int commands[] = {kStatusBar,
                            kPanePlayer,
                            kPaneText,
                            kBuildPropertiesOnAdd,
                            kTestOnOpen,
                            kThumbnailSize,
                            kNoScreensaver,
                            kShowFileName,
                            kPlayerDownloadLink,
                            kLookFirst,
                            kLookDefault,
                            kFileTypeFirst,
                            kProgramFirst,
                            kRecentFirst,
                            kIdlePrompt,
                            0,
                            -1};
    // Both answers must be empty, also for 0 and -1, which stand here for ids without a command
    // picture.
    for (int id : commands) {
        EXPECT_TRUE(IconSet::CommandIconName(id).isEmpty()) << id;
        EXPECT_TRUE(IconSet::ForCommand(id).isNull()) << id;
    }
}

TEST(IconSet, PanesAndCollapsedPanelsHaveBundledIcons)
{
    // Function pointers let panes and panels go through the same checks; m_Name and m_Icon must
    // belong to the same kind, since each id is passed to both.
    const struct
    {
        const char* m_What;
        QString (*m_Name)(int);
        QIcon (*m_Icon)(int);
        QList<int> m_Ids;
    } cases[] = {
        {"pane",
         IconSet::PaneIconName,
         IconSet::ForPane,
         {kPanePlayer, kPaneProperties, kPaneVlcPlayer, kPaneText, kPaneThumbnails}},
        {"panel",
         IconSet::PanelIconName,
         IconSet::ForPanel,
         {275, 290, 293, 391, 281, 375, 425, 395, 420, 438, 439, 408, 411, 431, 433}},
    };
    for (const auto& c : cases) {
        for (int id : c.m_Ids) {
            const QString name = c.m_Name(id);
            EXPECT_TRUE(IsBundled(name)) << c.m_What << " " << id << " -> '" << name.toStdString() << "'";
            ExpectDraws(c.m_Icon(id), QString::fromLatin1(c.m_What) + QString::number(id));
        }
        // An id that is not known gives a null icon and no substitute picture.
        EXPECT_TRUE(c.m_Icon(0).isNull()) << c.m_What;
        EXPECT_TRUE(c.m_Icon(274).isNull()) << c.m_What; // a category, not a panel
    }
    // The player panes must be told apart in the "Fenster" panel's tool tips and the pane tabs.
    EXPECT_NE(IconSet::PaneIconName(kPanePlayer), IconSet::PaneIconName(kPaneVlcPlayer));
}

TEST(IconSet, ApplicationIconDrawsFromSmallToDesktopSize)
{
    EXPECT_TRUE(IsBundled(u"lumikat"_s));
    // More sizes than the default 16 and 32, as this picture must also draw at 256.
    ExpectDraws(IconSet::Application(), u"lumikat"_s, {16, 24, 32, 48, 64, 128, 256});
}

TEST(IconSet, PicturesAskedForByNameAreBundled)
{
    for (const QString& name : {u"lumikat-style"_s, u"zoom-in"_s, u"zoom-out"_s}) {
        EXPECT_TRUE(IsBundled(name)) << name.toStdString();
        ExpectDraws(IconSet::Named(name), name);
    }
    // An unknown or empty name gives a null icon, so callers can test for it with isNull().
    EXPECT_TRUE(IconSet::Named(u"lumikat-no-such-picture"_s).isNull());
    EXPECT_TRUE(IconSet::Named(QString()).isNull());
}

// A desktop theme may replace the freedesktop pictures, never the program's own.
TEST(IconSet, ThemeReplacesOnlyStandardPictures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString theme = dir.path() + u"/redtheme"_s;
    ASSERT_TRUE(QDir().mkpath(theme + u"/32x32/actions"_s));
    QFile index(theme + u"/index.theme"_s);
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    // The least a theme needs to be found: its name and one directory, declared to hold pictures
    // of a fixed size of 32.
    index.write("[Icon Theme]\nName=redtheme\nDirectories=32x32/actions\n\n"
                "[32x32/actions]\nSize=32\nType=Fixed\n");
    // Closing writes the buffered text to disk, which must happen before Qt reads the theme.
    index.close();
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The theme offers red pictures for a standard name and for one of the program's own names;
    // only the first may be used.
    for (const QString& name : {u"edit-copy"_s, u"lumikat-programs"_s})
        ASSERT_TRUE(red.save(theme + u"/32x32/actions/"_s + name + u".png"_s));

    // The theme settings are global. They are restored before the checks, and no ASSERT stands
    // between the switch and the restoring, so a failure cannot leave the red theme to later
    // tests.
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(u"redtheme"_s);
    // The icons are rendered to images while the red theme is set, since a theme icon can look up
    // its picture as late as when it is drawn.
    const QImage copy = IconSet::ForCommand(kCopy).pixmap(32).toImage();
    const QImage programs = IconSet::ForCommand(kProgramsMenu).pixmap(32).toImage();
    const QImage cut = IconSet::ForCommand(kCut).pixmap(32).toImage();
    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);

    EXPECT_EQ(copy.pixelColor(16, 16), QColor(Qt::red));
    // Needed beside the next check: an empty picture would contain no red either.
    EXPECT_TRUE(HasVisiblePixels(programs));
    EXPECT_FALSE(HasRedPixels(programs));
    // Not in the theme: the bundled picture.
    EXPECT_TRUE(HasVisiblePixels(cut));
}
