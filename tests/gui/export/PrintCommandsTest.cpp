// Printing the list: quick print into a PDF file read back with pdftotext, the page range, the
// messages when there is nowhere to print to, and the preview's pages.
#include "support/BoxAnswerer.h"
#include "support/FrameFixture.h"
#include "support/WhenModal.h"

#include "gui/export/ListPrinter.h"
#include "gui/frame/ExportCommands.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The text of each page of a PDF file, as pdftotext reads it.
QStringList PdfPages(const QString& path)
{
    // A failure is recorded without ending the test, and the empty list returned then fails the
    // caller's check of the page count.
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    // The exit code means something only once the process has finished, so the wait is tested
    // first.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext: " << process.readAllStandardError().toStdString();
        return {};
    }
    // Each page ends with a form feed, so three pages split into four pieces, the last one empty.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // pdftotext ends the last page with a form feed too.
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

class DlgDrucken : public ::testing::Test, public FrameFixture
{
protected:
    // Returns the very printer the export commands work with, so whatever a test sets here applies
    // to the next command. The ExportCommands child must exist, as the result of findChild is
    // dereferenced.
    QPrinter& Printer() { return m_Frame->findChild<ExportCommands*>()->Printer(); }

    // An empty path switches QPrinter back to its native format when the name is set, so
    // PrintToPdf(QString()) leaves no PDF output selected.
    void PrintToPdf(const QString& path)
    {
        Printer().setOutputFormat(QPrinter::PdfFormat);
        Printer().setOutputFileName(path);
    }
};

} // namespace

TEST_F(DlgDrucken, QuickPrintWritesThePagesOfTheRange)
{
    ASSERT_NE(m_Frame->findChild<ExportCommands*>(), nullptr);
    // The list's content plays no part in the printout.
    ASSERT_TRUE(
        m_Frame->GetDocumentCommands().OpenProject(WriteProject(u"liste.pkat"_s, {{u"a.mp4"_s, 5000}})));
    struct Case
    {
        int from;
        int to;
        QList<int> pages;
    };
    // 0 to 0 is QPrinter's way of saying "no range", so all pages come out. 3 to 9 reaches past
    // the end and is cut to page 3.
    const Case cases[] = {{0, 0, {1, 2, 3}}, {1, 3, {1, 2, 3}}, {2, 3, {2, 3}}, {3, 9, {3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.to);
        const QString path = Path(u"druck-%1-%2.pdf"_s.arg(c.from).arg(c.to));
        PrintToPdf(path);
        Printer().setFromTo(c.from, c.to);
        // Has to be in place before the command runs, since a message box would block inside
        // Execute. No collected texts means no box appeared.
        BoxAnswerer answerer(u"OK"_s);
        m_Frame->Commands().Execute(CommandIds::kPrintDirect);
        EXPECT_TRUE(answerer.Texts().isEmpty());
        const QStringList pages = PdfPages(path);
        // Ends the test on a mismatch, because the loop indexes both lists with the same i.
        ASSERT_EQ(pages.size(), c.pages.size());
        for (qsizetype i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(pages[i].contains(u"Testbeispiel"_s));
            // The space after the number keeps "Seite 1" from matching a longer number such as 10.
            EXPECT_TRUE(pages[i].contains(u"Seite %1 "_s.arg(c.pages[i]))) << pages[i].toStdString();
            // At the printer's resolution: the font is a sixth of an inch in its pixels.
            EXPECT_TRUE(pages[i].contains(u"%1 × %1 dpi"_s.arg(Printer().resolution())));
            EXPECT_TRUE(pages[i].contains(u"Schriftgröße"_s));
        }
    }
}

TEST_F(DlgDrucken, NowhereToPrintIsToldAndNothingWritten)
{
    // An empty regular file whose path the second case uses as if it were a folder.
    QFile blocker(Path(u"datei.txt"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case
    {
        QString pdf;
        QString message;
    };
    // The first case has no file name and expects the hint about the missing printer; the second
    // has a name that cannot be created and expects the message naming that path.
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
        // Comparing the whole list also proves that exactly one box appeared.
        EXPECT_EQ(answerer.Texts(), QStringList{c.message});
    }
    EXPECT_FALSE(QFileInfo::exists(Path(u"datei.txt/druck.pdf"_s)));
}

TEST_F(DlgDrucken, PreviewShowsTheThreePages)
{
    PrintToPdf(Path(u"vorschau.pdf"_s));
    // Stays -1 if the dialog never opens or has no preview widget, so the final check cannot pass
    // by accident.
    int pageCount = -1;
    // Set up before the command, because Execute does not return while the modal dialog is open.
    // The handler runs inside that time and has to close the dialog itself.
    WhenModal<QPrintPreviewDialog> act([&pageCount](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        if (preview) {
            // Generates the pages at once, so that the count read next is up to date.
            preview->updatePreview();
            pageCount = preview->pageCount();
        }
        dialog.reject();
    });
    m_Frame->Commands().Execute(CommandIds::kPrintPreview);
    EXPECT_TRUE(act.Seen());
    EXPECT_EQ(pageCount, 3);
    EXPECT_FALSE(QFileInfo::exists(Path(u"vorschau.pdf"_s))) << "the preview prints nothing";
}

TEST_F(DlgDrucken, ControlPOpensThePrintDialogForThreePages)
{
    m_Frame->show();
    m_Frame->activateWindow();
    // Qt delivers shortcuts only to the active window, so the key press must wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_Frame.get()));
    int maxPage = -1;
    WhenModal<QPrintDialog> act([&maxPage](QPrintDialog& dialog) {
        maxPage = dialog.maxPage();
        dialog.reject();
    });
    QTest::keyClick(m_Frame.get(), Qt::Key_P, Qt::ControlModifier);
    // Keeps the event loop running for up to five seconds, so it does not matter whether the
    // dialog opens during keyClick or only afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&act] { return act.Seen(); }, 5000));
    EXPECT_EQ(maxPage, 3);
}

TEST_F(DlgDrucken, PrintSetupEditsTheSessionsPrinter)
{
    PrintToPdf(Path(u"einrichtung.pdf"_s));
    QPrinter* edited = nullptr;
    WhenModal<QPageSetupDialog> act([&edited](QPageSetupDialog& dialog) {
        edited = dialog.printer();
        dialog.reject();
    });
    m_Frame->Commands().Execute(CommandIds::kPrintSetup);
    EXPECT_TRUE(act.Seen());
    // Compares addresses: the dialog must edit the shared printer itself, not a copy whose
    // settings would be lost.
    EXPECT_EQ(edited, &Printer()) << "quick print and preview use what was set up";
}

TEST_F(DlgDrucken, PrintCommandsAreAlwaysEnabled)
{
    // Refreshes the enabled states first, with no project opened by this test.
    m_Frame->Commands().UpdateCommandUI();
    for (int id :
         {CommandIds::kPrint, CommandIds::kPrintDirect, CommandIds::kPrintPreview, CommandIds::kPrintSetup}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(m_Frame->Commands().Action(id)->isEnabled()) << "the printout does not need the list";
    }
}
