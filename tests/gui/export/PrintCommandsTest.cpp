// Printing the list through the window's commands: quick print into a PDF file read back with
// pdftotext (the rows shown in their order, the columns in their on-screen order, the headers on every
// page), the print dialog's page range and thumbnail option, the preview, the page set-up kept, and
// the messages when there is nowhere to print to.
#include "support/BoxAnswerer.h"
#include "support/FrameFixture.h"
#include "support/WhenModal.h"

#include "core/export/PrintKeys.h"
#include "gui/frame/ExportCommands.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// With a second more for each film, 120 entries run from 00:00:01 to 00:02:00, which the duration
// pattern 00:0\d:\d\d covers.
constexpr int kEntries = 120;

QString RunPoppler(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // On failure the text is empty, and the helpers built on this turn it into no pages, an
    // invalid size or no pictures. The failure is already recorded, so the test fails even where
    // such a result would be accepted.
    if (!process.waitForFinished(60'000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ": " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF file, as pdftotext reads it.
QStringList PdfPages(const QString& path)
{
    // A failed run splits into a single empty text, which the step below removes, so the list
    // comes back empty.
    QStringList pages = RunPoppler(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).split(u'\f');
    // pdftotext ends the last page with a form feed too.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The size of the first page in points, as pdfinfo reads it.
QSizeF PdfPageSize(const QString& path)
{
    const QRegularExpressionMatch match = QRegularExpression(u"Page size: +([\\d.]+) x ([\\d.]+) pts"_s)
                                              .match(RunPoppler(u"pdfinfo"_s, {path}));
    // QSizeF() is -1 by -1, so a missing line fails the comparisons of width and height instead of
    // passing as some page.
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

// The pictures in a PDF file, as pdfimages lists them below its two lines of headings.
int PdfImageCount(const QString& path)
{
    const QStringList lines = RunPoppler(u"pdfimages"_s, {u"-list"_s, path}).split(u'\n', Qt::SkipEmptyParts);
    // A listing of 122 lines means 120 pictures. The lower bound keeps a failed run, which has no
    // lines, from counting as -2.
    return int(std::max<qsizetype>(0, lines.size() - 2));
}

QStringList Matches(const QString& text, const QString& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found.append(match.captured());
    return found;
}

QString FileName(int i)
{
    // Three digits fit the pattern film-\d{3}: FileName(5) is film-005.mp4.
    return u"film-%1.mp4"_s.arg(i, 3, 10, QChar(u'0'));
}

// The line of the column headers on a page.
QString HeaderLine(const QString& page)
{
    for (const QString& line : page.split(u'\n')) {
        // Both captions have to be on the line, so a line that happens to contain one of them is
        // not taken for the column headers.
        if (line.contains(u"Dateiname"_s) && line.contains(u"Verzeichnis"_s))
            return line;
    }
    return {};
}

// The tests share one way of working: set up the session's printer, run a command of the frame,
// then read the file with the poppler programs.
class DlgDrucken : public ::testing::Test, public FrameFixture
{
protected:
    // The export commands are found as a child object of the frame, so a test changes the very
    // printer that the commands print with.
    QPrinter& Printer() { return m_Frame->findChild<ExportCommands*>()->Printer(); }

    void PrintToPdf(const QString& path)
    {
        // The format comes before the name because setOutputFileName() can change it: an empty
        // name turns printing to a file off again, which the test without a printer relies on.
        Printer().setOutputFormat(QPrinter::PdfFormat);
        Printer().setOutputFileName(path);
    }

    // A project of films 001 to 120, each a second longer than the one before.
    void OpenFilms()
    {
        // Durations are in milliseconds, 1,000 for film 1 and 120,000 for film 120. As they grow
        // with the number, sorting by duration also sorts by name.
        QList<std::pair<QString, qint64>> films;
        for (int i = 1; i <= kEntries; ++i)
            films.append({FileName(i), i * 1000});
        ASSERT_TRUE(m_Frame->GetDocumentCommands().OpenProject(WriteProject(u"urlaub.pkat"_s, films)));
    }

    // Quick print into `name`; the pages as pdftotext reads them.
    QStringList QuickPrint(const QString& name)
    {
        PrintToPdf(Path(name));
        // The answerer stands ready before the command runs, since a modal box would hold
        // Execute() until somebody closed it. No texts afterwards means that no message came up.
        BoxAnswerer answerer(u"OK"_s);
        m_Frame->Commands().Execute(CommandIds::kPrintDirect);
        EXPECT_TRUE(answerer.Texts().isEmpty());
        return PdfPages(Path(name));
    }

    void GiveThumbnails()
    {
        // The JPEG is made in memory, so the thumbnails need no film files to be read.
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        // The master list holds the project's entries whatever the view shows, so every printed
        // row has a picture and the pictures in a PDF can be counted against the rows.
        for (CatalogueEntry* entry : m_Frame->View().Document().MasterList())
            entry->m_Thumbnail = jpeg;
    }
};

} // namespace

TEST_F(DlgDrucken, QuickPrintPrintsTheListAsShown)
{
    OpenFilms();
    CatalogueView& view = m_Frame->View();
    // Longest first, and "Spieldauer" dragged before "Dateiname".
    view.Sort(3, false);
    // moveSection() takes on-screen positions, while 3 is the column's fixed index, so
    // visualIndex() has to translate it first. The column keeps its index 3 after the move.
    view.horizontalHeader()->moveSection(view.horizontalHeader()->visualIndex(3), 0);
    const QStringList pages = QuickPrint(u"liste.pdf"_s);
    ASSERT_GE(pages.size(), 2) << "120 rows take more than one page";
    const int pageCount = int(pages.size());
    QStringList names;
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(page);
        const QString& text = pages[page - 1];
        const QString header = text.section(u'\n', 0, 0);
        // The title comes from the project's file name, urlaub.pkat.
        EXPECT_TRUE(header.contains(u"urlaub"_s)) << header.toStdString();
        EXPECT_TRUE(header.contains(u"Seite %1 von %2"_s.arg(page).arg(pageCount))) << header.toStdString();
        EXPECT_TRUE(header.contains(QDate::currentDate().toString(u"dd.MM.yyyy"_s))) << header.toStdString();
        // The column headers on every page, in their on-screen order.
        const QString columns = HeaderLine(text);
        ASSERT_FALSE(columns.isEmpty()) << text.toStdString();
        EXPECT_LT(columns.indexOf(u"Spieldauer"_s), columns.indexOf(u"Dateiname"_s));
        EXPECT_LT(columns.indexOf(u"Dateiname"_s), columns.indexOf(u"Verzeichnis"_s));
        EXPECT_LT(columns.indexOf(u"Verzeichnis"_s), columns.indexOf(u"Typ"_s));
        names += Matches(text, u"film-\\d{3}\\.mp4"_s);
        // A row is one line, its duration before its name as on screen.
        EXPECT_EQ(Matches(text, u"00:0\\d:\\d\\d +film-\\d{3}\\.mp4"_s).size(),
                  Matches(text, u"film-\\d{3}\\.mp4"_s).size());
    }
    QStringList expected;
    // Longest first means film 120 down to film 1, the reverse of the order in which the project
    // was written.
    for (int i = kEntries; i >= 1; --i)
        expected.append(FileName(i));
    EXPECT_EQ(names, expected);
    // Thirteen columns do not fit an upright page: the printout is turned, the set-up stays upright.
    const QSizeF size = PdfPageSize(Path(u"liste.pdf"_s));
    EXPECT_GT(size.width(), size.height());
    // The printer is read again after the print. If the turn stayed in it, the user's set-up would
    // have changed without a word.
    EXPECT_EQ(Printer().pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(DlgDrucken, OnlyTheRowsShownArePrinted)
{
    OpenFilms();
    CatalogueView& view = m_Frame->View();
    // Rows count from 0, so 4, 9 and 99 are films 5, 10 and 100. The Control modifier adds each
    // row to those already selected.
    for (qsizetype row : {4, 9, 99})
        view.ClickSelect(row, Qt::ControlModifier);
    m_Frame->Commands().Execute(CommandIds::kShowOnlyMarked);
    ASSERT_EQ(view.RowCount(), 3);
    const QStringList pages = QuickPrint(u"markiert.pdf"_s);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(Matches(pages[0], u"film-\\d{3}\\.mp4"_s),
              (QStringList{FileName(5), FileName(10), FileName(100)}));
    EXPECT_TRUE(pages[0].contains(u"Seite 1 von 1"_s));
}

TEST_F(DlgDrucken, QuickPrintWritesThePagesOfTheRange)
{
    OpenFilms();
    // The first print covers the whole list and gives the total that the header lines of the
    // partial prints must still name.
    const int pageCount = int(QuickPrint(u"alle.pdf"_s).size());
    // The range from 2 to 3 needs a third page.
    ASSERT_GE(pageCount, 3);
    struct Case
    {
        int from;
        int to;
        int first;
        int last;
    };
    // 0 for both is every page; a range past the end stops at the last page.
    const Case cases[] = {{0, 0, 1, pageCount}, {2, 3, 2, 3}, {pageCount, 99, pageCount, pageCount}};
    for (const Case& c : cases) {
        // The trace number joins both ends of the range: 2 to 3 shows as 203.
        SCOPED_TRACE(c.from * 100 + c.to);
        Printer().setFromTo(c.from, c.to);
        const QStringList pages = QuickPrint(u"druck-%1-%2.pdf"_s.arg(c.from).arg(c.to));
        // Both ends belong to the range, so pages 2 to 3 make 3 - 2 + 1 = 2 pages.
        ASSERT_EQ(pages.size(), c.last - c.first + 1);
        // The file's texts count from 0, but the header keeps the page's number within the whole
        // list: for 2 to 3, pages[0] must say "Seite 2".
        for (int page = c.first; page <= c.last; ++page)
            EXPECT_TRUE(pages[page - c.first].contains(u"Seite %1 von %2"_s.arg(page).arg(pageCount)));
    }
    // The range stays on the printer until it is changed; 0, 0 stands for all pages again.
    Printer().setFromTo(0, 0);
}

TEST_F(DlgDrucken, PageSetUpIsKept)
{
    OpenFilms();
    struct Case
    {
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        QSizeF points; // of the printed page
    };
    // An A4 page is 297 mm or 297 × 72 / 25.4 ≈ 841.89 points on its long side. The columns need
    // the wide page even on A3, so the upright set-ups are expected to print turned and both A4
    // cases have the same size.
    const Case cases[] = {
        {QPageSize::A4, QPageLayout::Portrait, QSizeF(841.89, 595.28)},
        {QPageSize::A4, QPageLayout::Landscape, QSizeF(841.89, 595.28)},
        {QPageSize::A3, QPageLayout::Portrait, QSizeF(1190.55, 841.89)},
    };
    for (const Case& c : cases) {
        // Portrait has the value 0 and Landscape 1, so the orientation can serve as the condition.
        SCOPED_TRACE(QPageSize::name(c.size).toStdString() + (c.orientation ? " quer" : " hoch"));
        Printer().setPageSize(QPageSize(c.size));
        Printer().setPageOrientation(c.orientation);
        // These margins differ from the 15 and 10 mm that the printer starts with, so a return to
        // the starting values would show.
        const QMarginsF margins(20, 25, 20, 25);
        Printer().setPageMargins(margins, QPageLayout::Millimeter);
        const QString name = u"einrichtung-%1-%2.pdf"_s.arg(int(c.size)).arg(int(c.orientation));
        ASSERT_FALSE(QuickPrint(name).isEmpty());
        const QSizeF size = PdfPageSize(Path(name));
        EXPECT_NEAR(size.width(), c.points.width(), 1);
        EXPECT_NEAR(size.height(), c.points.height(), 1);
        // Orientation, size and margins are read after the print, which may turn the page for
        // itself but has to leave the set-up as the user chose it.
        EXPECT_EQ(Printer().pageLayout().orientation(), c.orientation);
        EXPECT_EQ(Printer().pageLayout().pageSize().id(), c.size);
        EXPECT_EQ(Printer().pageLayout().margins(QPageLayout::Millimeter), margins);
    }
}

TEST_F(DlgDrucken, PrintDialogOffersThePagesAndTheThumbnails)
{
    OpenFilms();
    GiveThumbnails();
    const int textPages = int(QuickPrint(u"ohne.pdf"_s).size());
    // Every entry has a thumbnail by now, yet none is printed: the option is off until the user
    // turns it on.
    EXPECT_EQ(PdfImageCount(Path(u"ohne.pdf"_s)), 0);
    // The file is named before the dialog opens, and accepting the dialog then prints into it.
    PrintToPdf(Path(u"mit.pdf"_s));
    m_Frame->show();
    m_Frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_Frame.get()));
    int maxPage = -1;
    int maxPageWithThumbnails = -1;
    QString boxName;
    // The handler is in place before Strg+P is pressed and has to close the dialog itself, because
    // a modal dialog goes on waiting for its user.
    WhenModal<QPrintDialog> act([&](QPrintDialog& dialog) {
        maxPage = dialog.maxPage();
        auto* box = dialog.findChild<QCheckBox*>(u"Miniaturbilder"_s);
        if (box) {
            boxName = box->accessibleName();
            box->setFocus();
            // The box is switched by keyboard as a user would do it. The last page is read again
            // straight away, so the dialog has to count the pages anew as soon as the option
            // changes.
            QTest::keyClick(box, Qt::Key_Space);
            maxPageWithThumbnails = dialog.maxPage();
        }
        dialog.accept();
    });
    QTest::keyClick(m_Frame.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&act] { return act.Seen(); }, 5000));
    EXPECT_EQ(maxPage, textPages);
    EXPECT_EQ(boxName, u"Miniaturbilder als erste Spalte drucken"_s);
    EXPECT_GT(maxPageWithThumbnails, maxPage) << "rows with pictures are taller";
    const QStringList pages = PdfPages(Path(u"mit.pdf"_s));
    EXPECT_EQ(pages.size(), maxPageWithThumbnails);
    // All entries hold the same bytes, but each of the 120 rows has its own picture in the file.
    EXPECT_EQ(PdfImageCount(Path(u"mit.pdf"_s)), kEntries);
    // The choice is kept for the next printout, a quick print too.
    EXPECT_EQ(m_Profile.GetInt(PrintKeys::kMiniaturbilder), 1);
    // No dialog is involved here, so the pictures in this file can come only from the remembered
    // choice.
    QuickPrint(u"wieder.pdf"_s);
    EXPECT_EQ(PdfImageCount(Path(u"wieder.pdf"_s)), kEntries);
}

TEST_F(DlgDrucken, PreviewShowsThePagesOfTheList)
{
    OpenFilms();
    GiveThumbnails();
    const int textPages = int(QuickPrint(u"ohne.pdf"_s).size());
    PrintToPdf(Path(u"vorschau.pdf"_s));
    // -1 is no possible page count, so the comparisons fail if the handler never ran or did not
    // find its widgets.
    int pageCount = -1;
    int pageCountWithThumbnails = -1;
    WhenModal<QPrintPreviewDialog> act([&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        auto* thumbnails = dialog.findChild<QAction*>(u"Miniaturbilder"_s);
        if (preview && thumbnails) {
            // updatePreview() has the pages painted now, so the count does not depend on whether
            // the dialog has drawn itself yet.
            preview->updatePreview();
            pageCount = preview->pageCount();
            // No updatePreview() follows the switch: the action itself has to lay out the pages
            // again.
            thumbnails->trigger();
            pageCountWithThumbnails = preview->pageCount();
        }
        dialog.reject();
    });
    m_Frame->Commands().Execute(CommandIds::kPrintPreview);
    EXPECT_TRUE(act.Seen());
    EXPECT_EQ(pageCount, textPages);
    EXPECT_GT(pageCountWithThumbnails, pageCount);
    EXPECT_FALSE(QFileInfo::exists(Path(u"vorschau.pdf"_s))) << "the preview prints nothing";
    // The dialog was closed by rejecting it, and the choice of thumbnails is kept all the same.
    EXPECT_EQ(m_Profile.GetInt(PrintKeys::kMiniaturbilder), 1);
}

TEST_F(DlgDrucken, NowhereToPrintIsToldAndNothingWritten)
{
    // The second case uses this regular file as if it were a directory.
    QFile blocker(Path(u"datei.txt"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case
    {
        QString pdf;
        QString message;
    };
    const Case cases[] = {
        {QString(), u"Es ist kein Drucker eingerichtet. Mit „Drucken“ (Strg+P) kann die Liste in eine "
                    u"PDF-Datei gedruckt "
                    u"werden."_s},
        // Below a regular file no file can be made, whoever runs the test.
        {Path(u"datei.txt/druck.pdf"_s),
         u"Die Liste konnte nicht in die Datei „%1“ gedruckt werden."_s.arg(Path(u"datei.txt/druck.pdf"_s))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pdf.toStdString());
        PrintToPdf(c.pdf);
        Printer().setFromTo(0, 0);
        BoxAnswerer answerer(u"OK"_s);
        m_Frame->Commands().Execute(CommandIds::kPrintDirect);
        // The lists are compared whole, so each case must show its message once and no other.
        EXPECT_EQ(answerer.Texts(), QStringList{c.message});
    }
    EXPECT_FALSE(QFileInfo::exists(Path(u"datei.txt/druck.pdf"_s)));
}

TEST_F(DlgDrucken, PrintSetupEditsTheSessionsPrinter)
{
    PrintToPdf(Path(u"einrichtung.pdf"_s));
    // The pointer starts as null, so the comparison below fails if the dialog never appeared.
    QPrinter* edited = nullptr;
    WhenModal<QPageSetupDialog> act([&edited](QPageSetupDialog& dialog) {
        edited = dialog.printer();
        dialog.reject();
    });
    m_Frame->Commands().Execute(CommandIds::kPrintSetup);
    EXPECT_TRUE(act.Seen());
    EXPECT_EQ(edited, &Printer()) << "quick print and preview use what was set up";
    // Until the user sets up others, the pages keep 15 mm on the left and 10 mm elsewhere.
    EXPECT_EQ(Printer().pageLayout().margins(QPageLayout::Millimeter), QMarginsF(15, 10, 10, 10));
}

TEST_F(DlgDrucken, PrintCommandsAreAlwaysEnabled)
{
    // The states are brought up to date before they are read. No project has been opened in this
    // test, so the list is empty.
    m_Frame->Commands().UpdateCommandUI();
    for (int id :
         {CommandIds::kPrint, CommandIds::kPrintDirect, CommandIds::kPrintPreview, CommandIds::kPrintSetup}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(m_Frame->Commands().Action(id)->isEnabled()) << "an empty list prints its headers";
    }
}
