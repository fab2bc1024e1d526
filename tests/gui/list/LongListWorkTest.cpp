// The list's long work beside the window's thread: the existence test of a long list and the sort of a
// very long one run on workers, and their answers land on the entries they are about, also when the
// rows changed meanwhile.
#include "support/FrameFixture.h"

#include "core/catalogue/ListOperations.h"
#include "core/catalogue/ProjectDocument.h"
#include "gui/frame/StatusIndicators.h"
#include "gui/kit/CommandTable.h"
#include "gui/list/ListModel.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class LongListWorkTest : public ::testing::Test, public FrameFixture
{
public:
    CatalogueView& View() { return m_Frame->View(); }
    ProjectDocument& Doc() { return m_Frame->Document(); }

    // `count` entries in the temporary folder; the files of every `existingEvery`th exist.
    void Fill(qsizetype count, qsizetype existingEvery)
    {
        EntryList& master = Doc().MasterList();
        for (qsizetype i = 0; i < count; ++i) {
            auto entry = std::make_unique<CatalogueEntry>();
            entry->m_Verzeichnis = m_Dir.path() + u'/';
            // Not in name order, so that sorting moves them.
            entry->m_Dateiname = u"%1.mp4"_s.arg((i * 7919) % count, 7, 10, QChar(u'0'));
            if (existingEvery > 0 && i % existingEvery == 0)
                QFile(entry->m_Verzeichnis + entry->m_Dateiname).open(QIODevice::WriteOnly);
            master.Add(std::move(entry));
        }
    }

    static bool FileExists(const CatalogueEntry& entry)
    {
        return QFile::exists(entry.m_Verzeichnis + entry.m_Dateiname);
    }

    void WaitForExistenceTest()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !View().TestsExistence(); }, 20000));
    }
};

constexpr qsizetype kLong = CatalogueView::kExistenceAtOnce * 2 + 123;

} // namespace

TEST_F(LongListWorkTest, ALongListTurnsRedOnAWorkerAndTheCounterFollows)
{
    Fill(kLong, 50);
    View().OnInitialUpdate(true);
    // The window's thread does not wait for the files.
    EXPECT_EQ(View().Model().MissingCount(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return View().TestsExistence(); }));
    WaitForExistenceTest();
    QCoreApplication::processEvents(); // the last share
    qsizetype missing = 0;
    for (qsizetype row = 0; row < View().RowCount(); ++row) {
        const CatalogueEntry* entry = View().Model().EntryAt(row);
        ASSERT_EQ(entry->m_Exists == 1, FileExists(*entry)) << entry->m_Dateiname.toStdString();
        EXPECT_EQ(View().Model().index(int(row), 0).data(ListModel::MissingRole).toBool(),
                  !FileExists(*entry));
        missing += entry->m_Exists ? 0 : 1;
    }
    EXPECT_EQ(missing, kLong - (kLong + 49) / 50);
    m_Frame->Commands().UpdateCommandUI();
    EXPECT_EQ(m_Frame->Status().Missing(), QString::number(missing));
}

TEST_F(LongListWorkTest, AnswersFindTheirEntriesAfterTheRowsChanged)
{
    Fill(kLong, 3);
    View().OnInitialUpdate(false);
    View().TestExistence();
    ASSERT_TRUE(View().TestsExistence());
    QCoreApplication::processEvents(); // the paths are copied, the worker tests them
    // Before any answer arrives, only every second row stays shown: rows now hold other entries.
    for (qsizetype row = 0; row < View().RowCount(); row += 2)
        View().SetMarked(row, true);
    View().Operations().ShowOnlyMarked();
    ASSERT_EQ(View().RowCount(), (kLong + 1) / 2);
    WaitForExistenceTest();
    QCoreApplication::processEvents();
    for (const CatalogueEntry* entry : Doc().MasterList())
        ASSERT_EQ(entry->m_Exists == 1, FileExists(*entry)) << entry->m_Dateiname.toStdString();
}

TEST_F(LongListWorkTest, ANewProjectTakesNoAnswerAboutTheOneBefore)
{
    Fill(kLong, 0); // no file exists
    View().OnInitialUpdate(false);
    View().TestExistence();
    ASSERT_TRUE(View().TestsExistence());
    QCoreApplication::processEvents(); // the paths are copied, the worker tests them
    Doc().OnNewDocument();
    Fill(kLong, 1); // every file exists
    View().OnInitialUpdate(false);
    QTest::qWait(200);
    QCoreApplication::processEvents();
    for (const CatalogueEntry* entry : Doc().MasterList())
        ASSERT_EQ(entry->m_Exists, 1) << entry->m_Dateiname.toStdString();
}

TEST_F(LongListWorkTest, AVeryLongListIsSortedOnAWorkerAndTheMarksFollow)
{
    Fill(CatalogueView::kSortAtOnce + 1000, 0);
    View().OnInitialUpdate(false); // sorts by name
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().IsSorting(); }, 20000));
    QCoreApplication::processEvents();
    CatalogueEntry* marked = View().Model().EntryAt(17);
    View().SetMarked(17, true);

    QSignalSpy sorted(&View(), &CatalogueView::Sorted);
    View().Sort(0, false);
    EXPECT_TRUE(View().IsSorting());
    EXPECT_EQ(View().Model().EntryAt(17), marked) << "the rows change once the order is there";
    ASSERT_TRUE(sorted.wait(20000));
    EXPECT_EQ(sorted.size(), 1);
    const EntryList& rows = Doc().DisplayedList();
    for (qsizetype row = 1; row < rows.GetSize(); ++row)
        ASSERT_GT(rows[row - 1]->m_Dateiname, rows[row]->m_Dateiname) << row;
    ASSERT_EQ(View().MarkedCount(), 1);
    EXPECT_EQ(View().MarkedEntries().constFirst(), marked);
}

TEST_F(LongListWorkTest, AnOrderForRowsThatChangedMeanwhileIsDropped)
{
    Fill(CatalogueView::kSortAtOnce + 1000, 0);
    View().OnInitialUpdate(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().IsSorting(); }, 20000));
    QCoreApplication::processEvents();
    for (qsizetype row = 0; row < 10; ++row)
        View().SetMarked(row * 3, true);
    QList<CatalogueEntry*> kept = View().MarkedEntries();

    View().Sort(0, false);
    View().Operations().ShowOnlyMarked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().IsSorting(); }, 20000));
    QCoreApplication::processEvents();
    const EntryList& rows = Doc().DisplayedList();
    ASSERT_EQ(rows.GetSize(), kept.size());
    for (qsizetype row = 0; row < rows.GetSize(); ++row)
        EXPECT_EQ(rows[row], kept[row]) << row;
    EXPECT_EQ(View().RowCount(), kept.size());
}
