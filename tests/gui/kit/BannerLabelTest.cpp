// The banner of the dialogs and the picture control: their layout rules as pure functions, and what
// the real widgets paint and tell screen readers.
#include "gui/kit/BannerLabel.h"
#include "gui/kit/PictureLabel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// A size in pixels skips the conversion from points, so the line height does not depend on the
// screen's dpi and the tests can state their geometry in whole lines.
QFont PixelFont(int pixels)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(pixels);
    return font;
}

// Paints the widget onto green. The empty render flags leave out Qt's own window background and
// the children, so a pixel that stays green was not painted by the widget's own paint code.
QImage Rendered(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::green);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Whether any pixel of the rows [top, bottom) and columns [left, right) differs from `colour`.
bool HasOtherThan(const QImage& image, QRgb colour, int left, int top, int right, int bottom)
{
    // The bounds are cut to the image, so callers may pass an area that reaches beyond it. An
    // empty area yields false, which means that an EXPECT_FALSE on it passes without looking at a
    // pixel.
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y) {
        for (int x = std::max(0, left); x < std::min(right, image.width()); ++x) {
            // The colour must be opaque to match: pixels of an RGB32 image read back with alpha
            // 255, as qRgb() and QColor::rgb() give it.
            if (image.pixel(x, y) != colour)
                return true;
        }
    }
    return false;
}

} // namespace

// --- banner: cell positions ------------------------------------------------------------------------

struct CellStartsCase
{
    int m_CellCount;
    // In pixels at 96 dpi; the expected positions are these values times m_Dpi / 96.
    QList<int> m_TabStops;
    int m_Dpi;
    // One left edge per cell. The first is the inset of 5, which is not scaled: it is still 5 at
    // 144 dpi.
    QList<int> m_Expected;
};

// Cell 0 starts at the inset and cell n at tab stop n - 1. With stops 50 and 100 at 120 dpi, 50 *
// 120 / 96 = 62.5 becomes 62 and 100 * 120 / 96 is exactly 125.
TEST(BannerLabel, CellStartsFollowTheTabStopsAtTheScreensDpi)
{
    const CellStartsCase cases[] = {
        {1, {120}, 96, {5}},
        {2, {120}, 96, {5, 120}},
        {2, {120}, 144, {5, 180}},         // 120/96 inch at 144 pixels per inch
        {3, {50, 100}, 120, {5, 62, 125}}, // rounded down
        // Cells past the last tab stop start where the cell before them started.
        {4, {120}, 144, {5, 180, 180, 180}},
        {3, {}, 96, {5, 5, 5}},
    };
    for (const CellStartsCase& c : cases) {
        EXPECT_EQ(BannerLabel::CellStarts(c.m_CellCount, c.m_TabStops, 5, c.m_Dpi), c.m_Expected)
            << c.m_CellCount << " cells at " << c.m_Dpi << " dpi";
    }
}

// Splits a text into lines at line feeds and into cells at tabs, and checks the rectangle of each
// cell. An empty line yields no cell but still moves the next line down by one line height.
TEST(BannerLabel, ColumnCellsReachToTheRightEdgeOneLineBandEach)
{
    const QFontMetrics metrics(PixelFont(12));
    const int line = metrics.lineSpacing();
    const QRect inset(5, 5, 400, 10 * line);
    // The empty second line keeps its band; the final line feed adds no line.
    const QList<BannerLabel::Cell> cells =
        BannerLabel::ColumnCells(u"Aktiv:\tErklärung\n\nDritte\n"_s, {120}, inset, metrics, 144);
    // The tab stop 120 lies at 120 * 144 / 96 = 180, and the cell there is 5 + 400 - 180 = 225
    // wide. "Aktiv:" keeps the full width of 400, so a cell's rectangle does not end at the next
    // tab stop.
    const QList<BannerLabel::Cell> expected{
        {QRect(5, 5, 400, line), u"Aktiv:"_s},
        {QRect(180, 5, 225, line), u"Erklärung"_s},
        {QRect(5, 5 + 2 * line, 400, line), u"Dritte"_s},
    };
    EXPECT_EQ(cells, expected);
}

// Tries heights one pixel short of a whole number of lines and exactly on it, because that is
// where a line appears or vanishes.
TEST(BannerLabel, ColumnLayoutDrawsOnlyLinesThatFitCompletely)
{
    const QFontMetrics metrics(PixelFont(12));
    const int line = metrics.lineSpacing();
    const QString text = u"1\ta\n2\tb\n3\tc\n4\td\n"_s;
    struct Case
    {
        int m_InsetHeight;
        int m_Lines;
    };
    // 3 * line - 1 lacks one pixel for the third line, so two lines remain; 20 * line has room to
    // spare but the text has only four lines.
    const Case cases[] = {{0, 0}, {line - 1, 0}, {line, 1}, {3 * line - 1, 2}, {3 * line, 3}, {20 * line, 4}};
    for (const Case& c : cases) {
        const QList<BannerLabel::Cell> cells =
            BannerLabel::ColumnCells(text, {120}, QRect(5, 5, 300, c.m_InsetHeight), metrics, 96);
        // Each line of the text has two cells, so a line is either there with both or missing with
        // both.
        EXPECT_EQ(cells.size(), 2 * c.m_Lines) << "inset height " << c.m_InsetHeight;
        // QRect::bottom() is the last row inside the rectangle, top + height - 1, hence the - 1 on
        // the inset's side too.
        for (const BannerLabel::Cell& cell : cells)
            EXPECT_LE(cell.m_Rect.bottom(), 5 + c.m_InsetHeight - 1);
    }
}

TEST(BannerLabel, CellsThatDoNotFitAreShortenedWithAnEllipsis)
{
    const QFontMetrics metrics(PixelFont(12));
    const QString longText = u"Wird keine Dateierweiterung angegeben, so wird der Anzeigetext verwendet."_s;
    // The text has four cells, two of them empty: the one before the first tab and the one after
    // "Kurz". Empty cells are left out, so cells[0] is the long text at the tab stop and cells[1]
    // is "Kurz".
    const QList<BannerLabel::Cell> cells = BannerLabel::ColumnCells(u"\t"_s + longText + u"\nKurz\t"_s, {120},
                                                                    QRect(5, 5, 200, 100), metrics, 96);
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0].m_Rect.left(), 120);
    EXPECT_TRUE(cells[0].m_Text.endsWith(u'…')) << cells[0].m_Text.toStdString();
    // Without the ellipsis the rest must be an unchanged beginning of the text, so the shortening
    // happens at the end and not in the middle.
    EXPECT_TRUE(longText.startsWith(cells[0].m_Text.chopped(1)));
    // The cell runs from 120 to the inset's edge at 205, so the shortened text, ellipsis included,
    // has 85 pixels.
    EXPECT_LE(metrics.horizontalAdvance(cells[0].m_Text), cells[0].m_Rect.width());
    EXPECT_EQ(cells[1].m_Text, u"Kurz"_s);

    // A tab stop beyond the right edge leaves no room for its cell.
    EXPECT_EQ(BannerLabel::ColumnCells(u"A\tB"_s, {400}, QRect(5, 5, 200, 100), metrics, 96).size(), 1);
}

// --- banner: the widget ------------------------------------------------------------------------------

TEST(BannerLabel, ColumnLayoutNeedsTabStopsAndATab)
{
    BannerLabel titel;
    titel.setText(u"a\tb"_s);
    EXPECT_FALSE(titel.UsesColumnLayout());
    titel.AddTabStops({120});
    // A second call appends to the stops already set and does not replace them.
    titel.AddTabStops({200});
    EXPECT_EQ(titel.TabStops(), (QList<int>{120, 200}));
    EXPECT_TRUE(titel.UsesColumnLayout());
    // The layout follows the current text: without a tab it falls back to the simple one, although
    // the tab stops are still set.
    titel.setText(u"no tab & no prefix"_s);
    EXPECT_FALSE(titel.UsesColumnLayout());
}

TEST(BannerLabel, PaintsTheLightBlueBackgroundAndTheColumnsAtTheirTabStop)
{
    BannerLabel titel;
    titel.setFont(PixelFont(12));
    titel.resize(400, 60);
    // The leading tab leaves the first column empty, so whatever is drawn left of the tab stop
    // would be a mistake in the cell's position.
    titel.setText(u"\tXXXX"_s);
    titel.AddTabStops({120});
    const QImage image = Rendered(titel);
    const QRgb blue = qRgb(210, 210, 255);
    EXPECT_EQ(image.pixel(0, 0), blue);
    EXPECT_EQ(image.pixel(399, 59), blue);
    // The same integer calculation as for the cell positions, so the limit holds on a screen of a
    // different dpi as well; at 96 dpi it is 120.
    const int stop = 120 * titel.logicalDpiX() / 96;
    EXPECT_FALSE(HasOtherThan(image, blue, 0, 0, stop, 60)) << "nothing left of the tab stop";
    EXPECT_TRUE(HasOtherThan(image, blue, stop, 5, 400, 55)) << "the cell at the tab stop";
}

TEST(BannerLabel, PaintsNoLineThatDoesNotFit)
{
    BannerLabel titel;
    titel.setFont(PixelFont(12));
    const int line = QFontMetrics(titel.font()).lineSpacing();
    // Room for two lines and a half.
    titel.resize(300, 2 * BannerLabel::kInset + 2 * line + line / 2);
    // Four lines for a height of two and a half: the third would be cut in half and must not
    // appear at all.
    titel.setText(u"WWW\tWWW\nWWW\tWWW\nWWW\tWWW\nWWW\tWWW"_s);
    titel.AddTabStops({120});
    const QImage image = Rendered(titel);
    const QRgb blue = qRgb(210, 210, 255);
    // The second line fits and must be painted. Without this check a banner that draws no text
    // would pass the next one.
    EXPECT_TRUE(
        HasOtherThan(image, blue, 0, BannerLabel::kInset + line, 300, BannerLabel::kInset + 2 * line));
    // From the top of the third line down to the lower edge there is only background, the half
    // line and the bottom inset included.
    EXPECT_FALSE(HasOtherThan(image, blue, 0, BannerLabel::kInset + 2 * line, 300, titel.height()));
}

TEST(BannerLabel, SimpleLayoutWrapsWords)
{
    BannerLabel titel;
    titel.setFont(PixelFont(12));
    const int line = QFontMetrics(titel.font()).lineSpacing();
    // Narrow enough that the eight words need more than one line, and high enough for four.
    titel.resize(120, 2 * BannerLabel::kInset + 4 * line);
    // Tabs without tab stops do not make columns.
    titel.setText(u"Wort\tWort Wort Wort Wort Wort Wort Wort"_s);
    const QImage image = Rendered(titel);
    const QRgb blue = qRgb(210, 210, 255);
    EXPECT_TRUE(HasOtherThan(image, blue, 0, BannerLabel::kInset + line, 120, BannerLabel::kInset + 2 * line))
        << "a second line";
    // The strip of the right inset stays plain background, so the lines are wrapped inside the
    // inset and do not run on to the widget's edge.
    EXPECT_FALSE(HasOtherThan(image, blue, 120 - BannerLabel::kInset, 0, 120, titel.height()))
        << "kept in the inset";
}

TEST(BannerLabel, SizeHintHoldsEveryLineAtItsColumn)
{
    BannerLabel titel;
    titel.setFont(PixelFont(12));
    const QFontMetrics metrics(titel.font());
    titel.setText(u"A\tLonger explanation\nB\n"_s);
    titel.AddTabStops({120});
    const int stop = 120 * titel.logicalDpiX() / 96;
    const QSize hint = titel.sizeHint();
    // The text ends with a line feed, which adds no third line to the height.
    EXPECT_EQ(hint.height(), 2 * metrics.lineSpacing() + 2 * BannerLabel::kInset);
    // At its hinted size no cell is shortened.
    const QRect inset(BannerLabel::kInset, BannerLabel::kInset, hint.width() - 2 * BannerLabel::kInset,
                      hint.height() - 2 * BannerLabel::kInset);
    const QList<BannerLabel::Cell> cells =
        BannerLabel::ColumnCells(titel.text(), {120}, inset, metrics, titel.logicalDpiX());
    // "A", "Longer explanation" and "B". The hint has been turned back into the inset rectangle,
    // so this is the layout that a banner of the hinted size gets.
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[1].m_Rect.left(), stop);
    EXPECT_EQ(cells[1].m_Text, u"Longer explanation"_s);
    // The unshortened text above shows that the hint is wide enough; this limit shows that it is
    // not needlessly wide, with two pixels of tolerance.
    EXPECT_LE(hint.width(),
              stop + metrics.horizontalAdvance(u"Longer explanation"_s) + BannerLabel::kInset + 2);
}

// Compares the font before and after FitFontToColumns(): it may change only if a label does not
// end before its tab stop, and afterwards the labels must fit.
TEST(BannerLabel, NarrowsItsFontUntilLabelsEndBeforeTheirColumn)
{
    struct Case
    {
        const char16_t* m_Text;
        // Whether the label is too wide for its column at 12 points, so that the font has to
        // change.
        bool m_Changes;
    };
    const Case cases[] = {
        {u"Kurz:\tErklärung\n", false},
        {u"Dateierweiterungen:\tErklärung\n", true},
        {u"Dateierweiterungen in voller Länge:\tErklärung\n", true},
        {u"Dateierweiterungen in voller Länge, ohne Tab\n", false}, // no column layout
    };
    QFont original(u"DejaVu Sans"_s);
    original.setPointSizeF(12);
    for (const Case& c : cases) {
        BannerLabel titel;
        titel.setFont(original);
        titel.setText(QString::fromUtf16(c.m_Text));
        titel.AddTabStops({120});
        EXPECT_EQ(titel.ColumnsFit(titel.fontMetrics()), !c.m_Changes) << titel.text().toStdString();
        // The argument is the smallest point size allowed; 4 leaves enough room for each of these
        // labels to fit in the end.
        titel.FitFontToColumns(4);
        EXPECT_EQ(titel.font() != original, c.m_Changes) << titel.text().toStdString();
        EXPECT_TRUE(titel.ColumnsFit(titel.fontMetrics())) << titel.text().toStdString();
        // A font whose stretch was never set reports AnyStretch, which is 0. It needs its own case
        // because it would fail the comparison with SemiCondensed.
        const int stretch = titel.font().stretch();
        EXPECT_TRUE(stretch == QFont::AnyStretch || stretch >= QFont::SemiCondensed) << stretch;
    }

    // This label is too long even at the limit, so both means are used up: the font ends at
    // exactly 9 points and at SemiCondensed, and the search stops there.
    BannerLabel floor;
    floor.setFont(original);
    floor.setText(u"Eine sehr, sehr lange Bezeichnung für eine Spalte:\tErklärung"_s);
    floor.AddTabStops({120});
    floor.FitFontToColumns(9);
    EXPECT_EQ(floor.font().pointSizeF(), 9.0) << "never below the given size";
    EXPECT_EQ(floor.font().stretch(), int(QFont::SemiCondensed)) << "narrowed first";
}

TEST(BannerLabel, ScreenReadersReadItsTextAsStaticText)
{
    BannerLabel titel;
    // The name must be the text unchanged: the ampersand is not taken as a shortcut mark, and the
    // tab and line feed stay in.
    const QString text = u"Hier & dort:\tErklärung\n"_s;
    titel.setText(text);
    titel.AddTabStops({120});
    // Qt's accessibility cache owns the interface, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&titel);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), text);
}

// --- picture control -----------------------------------------------------------------------------

TEST(PictureLabel, SourceIsTheWholePictureOrOneSquareFrameOfTheStrip)
{
    // A frame is a square as high as the strip, and frame n starts at n * height. A strip of 512 x
    // 32 thus holds 16 frames: frame 5 starts at 5 * 32 = 160 and the last, 15, at 480.
    EXPECT_EQ(PictureLabel::SourceRect(QSize(128, 128), PictureLabel::kWholePicture), QRect(0, 0, 128, 128));
    EXPECT_EQ(PictureLabel::SourceRect(QSize(512, 32), PictureLabel::kWholePicture), QRect(0, 0, 512, 32));
    EXPECT_EQ(PictureLabel::SourceRect(QSize(512, 32), 0), QRect(0, 0, 32, 32));
    EXPECT_EQ(PictureLabel::SourceRect(QSize(512, 32), 5), QRect(160, 0, 32, 32));
    EXPECT_EQ(PictureLabel::SourceRect(QSize(512, 32), 15), QRect(480, 0, 32, 32));
}

// The picture grows by dpi / 96, and right alignment puts its left edge at the client width minus
// the scaled width. For 32 pixels at 120 dpi that is 40, so it starts at 200 - 40 = 160.
TEST(PictureLabel, TargetIsScaledByDpiAndAlignedAtTheTop)
{
    struct Case
    {
        QSize m_Source;
        int m_ClientWidth;
        int m_Alignment;
        int m_Dpi;
        QRect m_Expected;
    };
    const Case cases[] = {
        {{32, 32}, 200, PictureLabel::AlignRight, 120, {160, 0, 40, 40}}, // a "Suchen" frame at 120 dpi
        {{32, 32}, 200, PictureLabel::AlignRight, 96, {168, 0, 32, 32}},
        {{128, 128}, 300, PictureLabel::AlignLeft, 96, {0, 0, 128, 128}},
        {{128, 128}, 300, PictureLabel::AlignLeft, 144, {0, 0, 192, 192}},
        {{32, 32}, 100, PictureLabel::AlignLeft, 100, {0, 0, 33, 33}}, // 33.3 rounded down
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureLabel::TargetRect(c.m_Source, c.m_ClientWidth, c.m_Alignment, c.m_Dpi, c.m_Dpi),
                  c.m_Expected)
            << c.m_Dpi << " dpi, alignment " << c.m_Alignment;
    }
    // Width and height have their own dpi: 32 * 144 / 96 = 48 across, but 32 * 96 / 96 = 32 down.
    EXPECT_EQ(PictureLabel::TargetRect({32, 32}, 200, PictureLabel::AlignLeft, 144, 96), QRect(0, 0, 48, 32));
}

TEST(PictureLabel, MissingPictureLeavesTheControlEmptyAndDrawsNothing)
{
    PictureLabel bild;
    bild.resize(64, 64);
    bild.LoadPicture(999999);
    EXPECT_TRUE(bild.IsEmpty());
    // The hint comes from the picture, not from the widget's present size of 64 x 64.
    EXPECT_EQ(bild.sizeHint(), QSize(0, 0));
    const QImage image = Rendered(bild);
    // All green means that the control paints no background of its own when it has no picture.
    EXPECT_FALSE(HasOtherThan(image, QColor(Qt::green).rgb(), 0, 0, 64, 64));
}

TEST(PictureLabel, PaintsTheChosenFrameAtTheRightEdge)
{
    // A strip of eight 16 x 16 frames, each of its own colour.
    QImage strip(8 * 16, 16, QImage::Format_RGB32);
    QPainter painter(&strip);
    // The hues run from 0 to 280 in steps of 40, so a wrong frame shows up as a wrong colour.
    for (int f = 0; f < 8; ++f)
        painter.fillRect(f * 16, 0, 16, 16, QColor::fromHsv(f * 40, 255, 255));
    // Painting must be finished before the strip is handed on; otherwise the painter would still
    // be active on the image.
    painter.end();

    PictureLabel bild;
    bild.resize(100, 40);
    bild.SetFrame(5);
    bild.SetAlignment(PictureLabel::AlignRight);
    bild.SetPicture(strip);
    const int side = 16 * bild.logicalDpiX() / 96;
    // The hint is the size of one scaled frame, not of the whole strip, which is eight times as
    // wide.
    EXPECT_EQ(bild.sizeHint(), QSize(side, 16 * bild.logicalDpiY() / 96));

    const QImage image = Rendered(bild);
    const QRgb frame5 = QColor::fromHsv(5 * 40, 255, 255).rgb();
    EXPECT_EQ(image.pixel(100 - side / 2, side / 2), frame5);
    // One pixel inside the top left corner of the frame. Together with the green area to its left,
    // this pins the frame to the right edge.
    EXPECT_EQ(image.pixel(100 - side + 1, 1), frame5);
    EXPECT_FALSE(HasOtherThan(image, QColor(Qt::green).rgb(), 0, 0, 100 - side, 40)) << "nothing left of it";
}

// No frame is chosen here, so the picture is drawn whole although it is twice as wide as high.
TEST(PictureLabel, PaintsTheWholePictureAtTheLeftEdge)
{
    QImage picture(32, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    PictureLabel bild;
    bild.resize(100, 40);
    bild.SetPicture(picture);
    const QImage image = Rendered(bild);
    const QSize drawn = bild.sizeHint();
    EXPECT_EQ(image.pixel(0, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixel(drawn.width() - 1, drawn.height() - 1), QColor(Qt::red).rgb());
    // Red in both opposite corners and green to the right and below show that the picture covers
    // exactly the hinted size.
    EXPECT_FALSE(HasOtherThan(image, QColor(Qt::green).rgb(), drawn.width(), 0, 100, 40));
    EXPECT_FALSE(HasOtherThan(image, QColor(Qt::green).rgb(), 0, drawn.height(), 100, 40));
}
