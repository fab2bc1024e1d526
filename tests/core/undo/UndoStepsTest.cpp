// The steps over a document with a plain list: removed and added rows put aside and back at their
// places, field changes that keep only the entries they changed, and undo as the user runs it.
#include "support/DocFixture.h"

#include "core/undo/AddedEntriesStep.h"
#include "core/undo/EntryTexts.h"
#include "core/undo/EntryThumbnail.h"
#include "core/undo/FieldCapture.h"
#include "core/undo/RemovedEntriesStep.h"
#include "core/undo/UndoOperations.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// m_Doc and m_View come from DocFixture, which as a base class is constructed before m_Undo, so
// the references handed to m_Undo are to finished objects.
class UndoStepsTest : public ::testing::Test, public DocFixture
{
protected:
    UndoOperations m_Undo{m_Doc, m_View};
    RecordingMessages m_Messages;

    QList<CatalogueEntry*> Displayed() const
    {
        // The cast only gets past the non-const accessor; the list is read, not changed. The
        // pointers are copied out, so a result kept by a test still shows the old order after the
        // list has changed.
        const EntryList& displayed = const_cast<ProjectDocument&>(m_Doc).DisplayedList();
        return QList<CatalogueEntry*>(displayed.begin(), displayed.end());
    }
    QList<CatalogueEntry*> Master() const
    {
        const EntryList& master = const_cast<ProjectDocument&>(m_Doc).MasterList();
        return QList<CatalogueEntry*>(master.begin(), master.end());
    }
    // The returned function puts the number of changed entries in place of %1, which lets Finish
    // name the step once it knows that number.
    static FieldCapture<EntryTexts>::Namer Named(const QString& name)
    {
        return [name](qsizetype count) {
            return name.arg(count);
        };
    }
};

} // namespace

TEST(EntryListTake, TakenElementsGoBackWhereTheyWere)
{
    struct Case
    {
        const char* name;
        QList<int> taken;
    };
    const Case cases[] = {{"none", {}},         {"first", {0}},
                          {"last", {5}},        {"every other", {0, 2, 4}},
                          {"a run", {1, 2, 3}}, {"all", {0, 1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryList owner(true);
        for (int i = 0; i < 6; ++i) {
            auto entry = std::make_unique<CatalogueEntry>();
            entry->m_Dateiname = QString::number(i);
            owner.Add(std::move(entry));
        }
        const QList<CatalogueEntry*> before(owner.begin(), owner.end());
        QSet<const CatalogueEntry*> chosen;
        for (int i : c.taken)
            chosen.insert(before[i]);
        // Each taken element comes with the index it had before anything was removed: taking 0, 2
        // and 4 gives the indices 0, 2 and 4, not 0, 1 and 2.
        const QList<EntryList::Placed> taken = owner.TakeEntries(chosen);
        ASSERT_EQ(taken.size(), c.taken.size());
        for (qsizetype i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i].m_Index, c.taken[i]);
            EXPECT_EQ(taken[i].m_Entry, before[c.taken[i]]);
            // Handed over, not deleted.
            EXPECT_EQ(taken[i].m_Entry->m_Dateiname, QString::number(c.taken[i]));
        }
        EXPECT_EQ(owner.GetSize(), 6 - c.taken.size());
        // The old indices are enough to restore the order if the elements go in from the lowest
        // up: with 1, 3, 5 left, 0 goes to place 0, then 2 to place 2, then 4 to place 4.
        owner.InsertEntries(taken);
        EXPECT_EQ(QList<CatalogueEntry*>(owner.begin(), owner.end()), before);
    }
}

TEST_F(UndoStepsTest, RemovedRowsComeBackAtTheirPlacesInBothListsAndMarked)
{
    AddNamedEntries(6);
    // Shown in another order than the master list's: each list gets its own places back.
    m_Doc.DisplayedList().Assign(
        {Master()[5], Master()[4], Master()[3], Master()[2], Master()[1], Master()[0]});
    const QList<CatalogueEntry*> master = Master();
    const QList<CatalogueEntry*> displayed = Displayed();
    // Rows count in the displayed order 5, 4, 3, 2, 1, 0, so rows 1 and 4 are the entries named 4
    // and 1. Each sits at a different index in the master list, which is why one index per entry
    // would not do.
    MarkRows({1, 4});
    m_Ops.RemoveMarked(false, m_Messages);
    EXPECT_EQ(DisplayedNames(), (QStringList{u"5"_s, u"3"_s, u"2"_s, u"0"_s}));
    EXPECT_EQ(m_Doc.History().UndoText(), u"Entfernen von 2 Einträgen"_s);
    EXPECT_TRUE(m_Doc.IsModified());
    ASSERT_TRUE(m_Undo.CanUndo());

    // Cleared so that the log holds the announcements of the undo alone.
    m_Panes.m_Log.clear();
    m_Undo.Undo();
    EXPECT_EQ(Master(), master);
    EXPECT_EQ(Displayed(), displayed);
    EXPECT_EQ(m_View.MarkedRows(), (QList<qsizetype>{1, 4}));
    // Nothing was saved in between; undoing the only step leads back to the state the history
    // counts as saved, and the document is unmodified again.
    EXPECT_FALSE(m_Doc.IsModified());
    // The same announcements as the operation's own: pending edits, forget, then show.
    EXPECT_EQ(m_Panes.m_Log,
              (QStringList{u"LUMIKAT_DLG_TO_LISTE:-"_s, u"LUMIKAT_RESET_DLG:-"_s, u"LUMIKAT_LISTE_TO_DLG:-"_s,
                           u"LUMIKAT_LISTE_MARK:-"_s, u"LUMIKAT_LISTE_CHANGE:-"_s}));

    m_Undo.Redo();
    EXPECT_EQ(DisplayedNames(), (QStringList{u"5"_s, u"3"_s, u"2"_s, u"0"_s}));
    EXPECT_EQ(m_Doc.MasterList().GetSize(), 4);
    EXPECT_EQ(m_View.MarkedCount(), 0);
    EXPECT_TRUE(m_Doc.IsModified());
    // A second undo after the redo shows that the step can take the entries out and put them back
    // repeatedly, with the same objects each time.
    m_Undo.Undo();
    EXPECT_EQ(Master(), master);
}

TEST_F(UndoStepsTest, OneRemovedRowIsAnnouncedAsTheSingleMarkedEntry)
{
    AddNamedEntries(3);
    MarkRows({2});
    m_Ops.RemoveMarked(false, m_Messages);
    EXPECT_EQ(m_Doc.History().UndoText(), u"Entfernen eines Eintrags"_s);
    m_Panes.m_Log.clear();
    m_Undo.Undo();
    // With one row restored and marked, the announcement names that entry. Two restored rows give
    // "-" instead, as in the test above.
    EXPECT_TRUE(m_Panes.m_Log.contains(u"LUMIKAT_LISTE_TO_DLG:2.mp4"_s))
        << m_Panes.m_Log.join(u' ').toStdString();
}

TEST_F(UndoStepsTest, DeletingFilesEndsTheHistory)
{
    QTemporaryDir dir;
    for (const QString& name : {u"a.mp4"_s, u"b.mp4"_s}) {
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        m_Ops.AddFileEntry(dir.filePath(name));
    }
    m_View.SetMarked(0, false);
    MarkRows({1});
    // With false the entry leaves the list but its file stays, so this step can be undone. a.mp4
    // is then the only row left.
    m_Ops.RemoveMarked(false, m_Messages);
    ASSERT_TRUE(m_Doc.History().CanUndo());
    MarkRows({0});
    // With true the file itself is deleted, which no step could bring back. The whole history
    // goes, including the earlier removal of b.mp4 that could have been undone until now.
    m_Ops.RemoveMarked(true, m_Messages);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"a.mp4"_s)));
    EXPECT_EQ(m_Doc.History().Count(), 0);
    EXPECT_FALSE(m_Undo.CanUndo()) << "modified, but not in a saved state of the history";
}

TEST_F(UndoStepsTest, FieldChangesKeepOnlyTheEntriesThatChanged)
{
    AddNamedEntries(1000);
    const QList<CatalogueEntry*> entries = Master();
    const auto change = [&](qsizetype every) {
        // The capture has to be made before the entries are changed, because Finish compares their
        // fields now with what they held at this point.
        FieldCapture<EntryTexts> before(entries);
        for (qsizetype i = 0; i < entries.size(); i += every) {
            entries[i]->m_Beschreibung = u"neu %1"_s.arg(i);
            // Appending makes the scene list differ in every run, while the text and the serial
            // come out the same when an entry is changed a second time.
            entries[i]->m_Szenen.append(Scene{1, 2, u"Szene"_s});
            entries[i]->m_VolumeSerial = 77;
        }
        return before.Finish(Named(u"Ersetzen in %1 Einträgen"_s));
    };
    // Every hundredth of 1000 entries, 0, 100 and so on up to 900, makes ten.
    std::unique_ptr<UndoStep> few = change(100);
    ASSERT_TRUE(few);
    EXPECT_EQ(few->Text(), u"Ersetzen in 10 Einträgen"_s);
    // Three fields of each of the ten entries.
    EXPECT_EQ(static_cast<FieldChangeStep<EntryTexts>*>(few.get())->ChangeCount(), 30);
    // The ten entries from the first run already have this text and serial, so only their scenes
    // differ now. That one field is enough for them to count, hence 1000 and not 990.
    std::unique_ptr<UndoStep> all = change(1);
    EXPECT_EQ(all->Text(), u"Ersetzen in 1000 Einträgen"_s);
    // What a step costs follows what it changed.
    EXPECT_GT(all->Cost(), 50 * few->Cost());
    EXPECT_LT(all->Cost(), 200 * few->Cost());

    // The later step must be undone first, since the old values it holds are those the earlier one
    // had set. Entry 100 therefore still reads "neu 100" here, and entry 101, which the first step
    // left alone, is empty.
    all->Undo(m_Doc);
    EXPECT_EQ(entries[100]->m_Beschreibung, u"neu 100"_s);
    EXPECT_EQ(entries[101]->m_Beschreibung, QString());
    few->Undo(m_Doc);
    EXPECT_EQ(entries[100]->m_Beschreibung, QString());
    EXPECT_TRUE(entries[100]->m_Szenen.isEmpty());
    EXPECT_EQ(entries[100]->m_VolumeSerial, 0u);
    // Redo runs in the opposite order, the earlier step first. Entry 100 ends with two scenes, one
    // from each.
    few->Redo(m_Doc);
    all->Redo(m_Doc);
    EXPECT_EQ(entries[101]->m_Beschreibung, u"neu 101"_s);
    EXPECT_EQ(entries[100]->m_Szenen.size(), 2);

    // Nothing changed, no step.
    FieldCapture<EntryTexts> unchanged(entries);
    EXPECT_EQ(unchanged.Finish(Named(u"%1"_s)), nullptr);
}

TEST_F(UndoStepsTest, ACaptureLeavesOutEntriesThatLeftTheProject)
{
    AddNamedEntries(3);
    const QList<CatalogueEntry*> entries = Master();
    FieldCapture<EntryThumbnail> before(entries);
    for (CatalogueEntry* entry : entries)
        entry->m_Thumbnail = "JPEG";
    // Entry 1 is missing from the set and so counts as gone, though the object still exists and
    // can be looked at below. Finish makes no change for it: the name says 2, and the undo leaves
    // its picture alone.
    const QSet<const CatalogueEntry*> alive{entries[0], entries[2]};
    std::unique_ptr<UndoStep> step =
        before.Finish([](qsizetype count) { return QString::number(count); }, &alive);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Text(), u"2"_s);
    step->Undo(m_Doc);
    EXPECT_TRUE(entries[0]->m_Thumbnail.isEmpty());
    EXPECT_EQ(entries[1]->m_Thumbnail, "JPEG");
}

TEST_F(UndoStepsTest, AddedEntriesAreTakenOutAndPutBackMarked)
{
    AddNamedEntries(3);
    const qsizetype first = m_Doc.MasterList().GetSize();
    m_Ops.AddFileEntry(u"/nirgends/neu1.mp4"_s);
    m_Ops.AddFileEntry(u"/nirgends/neu2.mp4"_s);
    const QList<CatalogueEntry*> added = Master().mid(first);
    // The entries are in the lists already. Pushing the step does not run it, it only records
    // which entries an undo has to take out.
    m_Doc.History().Push(std::make_unique<AddedEntriesStep>(added, u"Hinzufügen von 2 Dateien"_s));

    m_Undo.Undo();
    EXPECT_EQ(DisplayedNames(), (QStringList{u"0"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(m_Doc.MasterList().GetSize(), 3);
    EXPECT_EQ(m_View.RowCount(), 3);
    EXPECT_EQ(m_View.MarkedCount(), 0);
    EXPECT_FALSE(m_Doc.IsModified());
    m_Undo.Redo();
    EXPECT_EQ(DisplayedNames(), (QStringList{u"0"_s, u"1"_s, u"2"_s, u"neu1"_s, u"neu2"_s}));
    // The same objects return, not copies, so pointers to them held by other steps stay usable.
    EXPECT_EQ(Master().mid(first), added);
    EXPECT_EQ(m_View.MarkedRows(), (QList<qsizetype>{3, 4}));
    // Undone and then dropped by a new step: the step deletes the entries it holds.
    m_Undo.Undo();
    // The step needs no entries of its own; pushing it is enough to drop the undone one.
    m_Doc.History().Push(std::make_unique<AddedEntriesStep>(QList<CatalogueEntry*>{}, u"leer"_s));
    EXPECT_FALSE(m_Undo.CanRedo());
}

TEST_F(UndoStepsTest, RemovedRowsCostWhatTheirEntriesHold)
{
    AddNamedEntries(4);
    const QByteArray picture(100000, 'j');
    // The pictures go to the entries that are removed second. The first removal thus shows what
    // two plain entries cost, and after it these two have moved up to rows 0 and 1.
    Master()[2]->m_Thumbnail = picture;
    Master()[3]->m_Thumbnail = picture;
    MarkRows({0, 1});
    m_Ops.RemoveMarked(false, m_Messages);
    const qsizetype plain = m_Doc.History().Cost();
    EXPECT_GT(plain, 0);
    EXPECT_LT(plain, 4000);
    MarkRows({0, 1});
    m_Ops.RemoveMarked(false, m_Messages);
    // Both entries share one buffer, as QByteArray copies do, yet each counts in full: 200000
    // bytes, plus less than 4000 for the rest.
    EXPECT_GE(m_Doc.History().Cost() - plain, 2 * picture.size());
    EXPECT_LT(m_Doc.History().Cost() - plain, 2 * picture.size() + 4000);
}

TEST_F(UndoStepsTest, DroppedRemovalsTakeTheirEntriesWithThemAndTheRestStillUndoes)
{
    AddNamedEntries(4);
    // Any step costing more than 1 is over this budget, but the newest always stays, so the
    // history holds exactly one removal. It is a stack of its own because the limit is set at
    // construction.
    UndoStack history(1); // every new step drops the older ones
    const auto removeFirst = [&] {
        // The entry is looked up once, before either list changes. After the first TakeEntries the
        // lists differ, and after the second Master()[0] would be the next entry.
        const QSet<const CatalogueEntry*> first{Master()[0]};
        QList<EntryList::Placed> shown = m_Doc.DisplayedList().TakeEntries(first);
        QList<EntryList::Placed> owned = m_Doc.MasterList().TakeEntries(first);
        // The step gets the places in both lists and takes over the entries from the master list.
        // Being dropped from the history, it deletes them.
        history.Push(std::make_unique<RemovedEntriesStep>(std::move(owned), std::move(shown)));
    };
    removeFirst();
    removeFirst();
    removeFirst();
    EXPECT_EQ(history.Count(), 1);
    EXPECT_EQ(DisplayedNames(), (QStringList{u"3"_s}));
    // The three calls removed 0, 1 and 2. Only the last step is left, so 2 comes back in front of
    // 3, while 0 and 1 went with their steps.
    history.Undo(m_Doc);
    EXPECT_EQ(DisplayedNames(), (QStringList{u"2"_s, u"3"_s}));
    EXPECT_FALSE(history.CanUndo());
}
