// Making thumbnails with the real player library is a step of the history once its window is gone.
#include "gui/playback/PlayerFrameFixture.h"
#include "support/BoxAnswerer.h"

#include "gui/kit/CommandTable.h"
#include "gui/thumbnails/MakeThumbnailsDialog.h"

#include <QAction>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

class UndoThumbnails : public PlayerFrameFixture
{
protected:
    // Saves the open project before reading its file, so the bytes show what the document holds
    // now. Two results can then be compared as two states of the document.
    QByteArray SavedBytes()
    {
        EXPECT_TRUE(Frame().GetDocumentCommands().Save());
        QFile file(Frame().Document().GetPathName());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void Run(int id)
    {
        // Posted events are processed before the command states are refreshed, so what the command
        // left in the queue is done when the caller looks.
        Frame().Commands().Execute(id);
        QCoreApplication::processEvents();
        Frame().Commands().UpdateCommandUI();
    }
};

} // namespace

TEST_F(UndoThumbnails, MadeThumbnailsAreTakenBackAndMadeAgain)
{
    ASSERT_TRUE(m_Player.IsLoaded());
    OpenProject({{u"kurz.mp4"_s, u"h264-aac.mp4"_s, 1000}, {u"fehlt.mp4"_s, QString(), -1}});
    const QByteArray opened = SavedBytes();
    MarkRows({0, 1});
    BoxAnswerer answerer(u"OK"_s);
    Frame().Commands().Execute(kMakeThumbnails);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Frame().findChild<MakeThumbnailsDialog*>() == nullptr; }, 60000));
    // The missing file's message box is answered.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
    QCoreApplication::processEvents();
    Frame().Commands().UpdateCommandUI();
    const EntryList& rows = Frame().Document().DisplayedList();
    // The displayed order is not taken for granted: of the two rows, the one named kurz.mp4 is
    // picked.
    CatalogueEntry& made = *rows[rows[0]->m_Dateiname == u"kurz.mp4"_s ? 0 : 1];
    ASSERT_FALSE(made.m_Thumbnail.isEmpty());
    // A copy, because undo empties the entry's own field and redo has to bring back these same
    // bytes.
    const QByteArray picture = made.m_Thumbnail;
    // Only the entry that got a picture is in the step.
    EXPECT_EQ(Frame().Commands().Action(kUndo)->toolTip(), u"Rückgängig: Miniaturbild eines Eintrags"_s);
    const QByteArray withThumbnail = SavedBytes();

    Run(kUndo);
    EXPECT_TRUE(made.m_Thumbnail.isEmpty());
    // The saved file must match too, so undo may leave no trace in the project.
    EXPECT_EQ(SavedBytes(), opened);
    Run(kRedo);
    EXPECT_EQ(made.m_Thumbnail, picture);
    EXPECT_EQ(SavedBytes(), withThumbnail);
}
