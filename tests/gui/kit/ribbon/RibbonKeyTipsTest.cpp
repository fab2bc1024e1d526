/*
 * Drives the key tips of a shown RibbonBar with real key clicks: Alt starts them, a letter opens a
 * category, further keys run a command and Esc goes one key back. The fixture gives the file-type
 * panel more check boxes than there are keys, so that two-key tips occur. The tests read each tip
 * from a property of its widget and the drawn tips from the overlay.
 */
#include "gui/kit/ribbon/RibbonKeyTips.h"

#include "gui/frame/CommandDefinitions.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/kit/ribbon/RibbonCheckBox.h"
#include "gui/kit/ribbon/RibbonKeyTipOverlay.h"
#include "gui/kit/ribbon/RibbonLayout.h"
#include "gui/kit/ribbon/RibbonPanel.h"
#include "gui/kit/StringTable.h"
#include "gui/kit/VisualStyles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

constexpr int kFileTypeCategory = 1;

class RibbonKeyTipsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // More file types than there are keys: some of their boxes need two.
        QList<int> ids;
        for (int i = 0; i < 40; ++i) {
            const QString name = u"Typ"_s + QString::number(i);
            m_Commands.Add(kFileTypeFirst + i, name, name, name, CommandTable::Kind::CheckBox);
            ids.append(kFileTypeFirst + i);
        }
        m_Ribbon.SetFileTypeItems(ids);
        m_Ribbon.resize(1900, m_Ribbon.sizeHint().height());
        m_Ribbon.show();
        m_Ribbon.activateWindow();
        // Activation is asynchronous, so it is waited for. A fatal failure here keeps the test
        // body from running without keyboard focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Ribbon));
    }

    RibbonKeyTips& Tips() { return m_Ribbon.KeyTips(); }

    // Tips are in upper case but are sent in lower case, as typed without Shift.
    void Type(const QString& keys)
    {
        for (QChar key : keys)
            QTest::keyClick(&m_Ribbon, char(key.toLower().toLatin1()));
    }

    // The file-type boxes that show, with their tips.
    QList<RibbonCheckBox*> ShownBoxes()
    {
        QList<RibbonCheckBox*> boxes;
        for (const RibbonPanel::Element& element : m_Ribbon.Panel(RibbonLayout::kFileTypePanel)->Elements()) {
            // Elements that are not check boxes give null here and are passed over. Boxes of a
            // category that is not showing are left out by isVisible().
            auto* box = qobject_cast<RibbonCheckBox*>(element.m_Widget);
            if (box && box->isVisible())
                boxes.append(box);
        }
        return boxes;
    }

    // The order of these members matters: the commands are built from the strings and the ribbon
    // from both, and they are destroyed in reverse.
    StringTable m_Strings;
    CommandTable m_Commands{m_Strings, CommandDefinitions()};
    RibbonBar m_Ribbon{m_Commands, m_Strings};
};

// The contrast ratio of two colours as the web's accessibility guidelines define it.
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so black gives 0 and white 1.
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1, black and white 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QString TipOf(const QWidget* widget)
{
    // A widget without the property gives an empty string, which no size check here takes for a
    // tip.
    return widget->property(RibbonKeyTips::kTipProperty).toString();
}

} // namespace

TEST_F(RibbonKeyTipsTest, TwoKeyTipsShowTheirSecondKeysAfterTheFirstAndRunAfterTheSecond)
{
    QTest::keyClick(&m_Ribbon, Qt::Key_Alt);
    Type(u"d"_s);
    ASSERT_EQ(Tips().Level(), kFileTypeCategory);
    RibbonCheckBox* twoKeys = nullptr;
    for (RibbonCheckBox* box : ShownBoxes()) {
        if (TipOf(box).size() == 2)
            twoKeys = box;
    }
    ASSERT_NE(twoKeys, nullptr) << "40 boxes and the panel's buttons need more than 35 keys";
    const QString tip = TipOf(twoKeys);

    Type(tip.left(1));
    // One key of a two-key tip must not end the mode; only tips that begin with it stay shown.
    EXPECT_TRUE(Tips().IsActive());
    const QStringList shown = Tips().ShownTips();
    ASSERT_FALSE(shown.isEmpty());
    for (const QString& begun : shown)
        EXPECT_TRUE(begun.startsWith(tip.left(1))) << begun.toStdString();

    // Esc takes back the first key only.
    QTest::keyClick(&m_Ribbon, Qt::Key_Escape);
    EXPECT_EQ(Tips().Level(), kFileTypeCategory);
    EXPECT_GT(Tips().ShownTips().size(), shown.size());

    QSignalSpy triggered(twoKeys->Action(), &QAction::triggered);
    // The whole tip is typed again, because Esc took back its first key.
    Type(tip);
    EXPECT_FALSE(Tips().IsActive());
    // The action may be triggered from the event loop after the tips have closed, so the count is
    // polled.
    QTRY_COMPARE(triggered.count(), 1);
}

TEST_F(RibbonKeyTipsTest, RebuiltFileTypesGetTheirTipsAgain)
{
    // Two boxes instead of 40 leave enough keys for single-key tips.
    m_Ribbon.SetFileTypeItems({kFileTypeFirst, kFileTypeFirst + 1});
    m_Ribbon.SetCurrentCategory(kFileTypeCategory);
    QApplication::processEvents();
    const QList<RibbonCheckBox*> boxes = ShownBoxes();
    ASSERT_EQ(boxes.size(), 2);
    for (RibbonCheckBox* box : boxes) {
        EXPECT_EQ(TipOf(box).size(), 1);
        // This property holds the whole key sequence from Alt on, not just the box's own tip.
        EXPECT_TRUE(box->property(RibbonKeyTips::kKeysProperty).toString().startsWith(u"Alt, D, "_s));
    }
}

TEST_F(RibbonKeyTipsTest, TipsAreDrawnInTheToolTipColoursOfEveryLookAndReadable)
{
    QTest::keyClick(&m_Ribbon, Qt::Key_Alt);
    ASSERT_TRUE(Tips().IsActive());
    RibbonKeyTipOverlay* overlay = Tips().Overlay();
    const QRect box = overlay->TipRect(overlay->Tips().first()); // "F"
    for (int look = kLookFirst; look <= kLookLast; ++look) {
        SCOPED_TRACE(look);
        const QPalette palette = VisualStyles::PaletteOf(look);
        const QColor base = palette.color(QPalette::ToolTipBase);
        const QColor text = palette.color(QPalette::ToolTipText);
        // 4.5 is the least contrast the guidelines accept for text of normal size at level AA.
        EXPECT_GE(Contrast(base, text), 4.5);
        overlay->setPalette(palette);
        const QImage image = overlay->grab(box).toImage();
        // The pixel near the left edge at half height lies beside the letter, so it shows the bare
        // background.
        EXPECT_EQ(QColor(image.pixel(3, image.height() / 2)), base);
        // The letter is drawn in the text colour.
        int nearest = 255 * 3;
        // Smoothed edges may leave no pixel in the exact text colour, so the smallest sum of
        // channel differences counts. It starts at 765, the largest possible sum.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel(image.pixel(x, y));
                nearest = qMin(nearest, qAbs(pixel.red() - text.red()) + qAbs(pixel.green() - text.green()) +
                                            qAbs(pixel.blue() - text.blue()));
            }
        }
        EXPECT_LT(nearest, 40);
    }
}
