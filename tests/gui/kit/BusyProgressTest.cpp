// Work of unknown length on the user-interface thread: a wait cursor at once, after half a second a
// window with the text and "Abbrechen", which stops the work.
#include "gui/kit/BusyProgress.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

TEST(BusyProgress, WaitCursorAtOnceWindowAfterHalfASecondAbbrechenStops)
{
    QMainWindow window;
    window.show();
    {
        // The inner block matters: the cursor is given back when this object is destroyed, which
        // is checked after the block.
        BusyProgress progress(&window, u"Dateien hinzufügen"_s);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // True tells the working loop to go on.
        EXPECT_TRUE(progress.Tick(u"erst"_s));
        EXPECT_EQ(progress.Window(), nullptr) << "short work shows no window";

        // Waits 50 ms beyond the limit while events are still handled; the window is then looked
        // at after another Tick().
        QTest::qWait(BusyProgress::kShowAfterMs + 50);
        EXPECT_TRUE(progress.Tick(u"<b>/media/anna/Filme</b>"_s));
        QProgressDialog* shown = progress.Window();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->windowTitle(), u"Dateien hinzufügen"_s);
        auto* label = shown->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), u"<b>/media/anna/Filme</b>"_s);
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << "names of folders are no markup";
        auto* cancel = shown->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), u"Abbrechen"_s);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor) << "the button may be clicked";

        // The click only records the wish to stop. The work learns of it from the next Tick(),
        // which returns false, so a loop must check each result.
        cancel->click();
        EXPECT_FALSE(progress.Tick(u"weiter"_s));
    }
    // No override cursor is left over, even though the work was cancelled.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
