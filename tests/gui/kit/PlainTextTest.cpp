// Texts from files, metadata and settings are shown as they are: a text that looks like markup must
// not make Qt load what it names (a picture from /dev/zero or a FIFO would never end).
#include "gui/kit/PlainText.h"
#include "gui/frame/StatusIndicators.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "support/BoxAnswerer.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

// toHtmlEscaped changes the quotes and angle brackets in this text, so its raw and escaped forms
// differ and a test can tell which one it got.
const QString kHostile = u"<img src=\"/dev/zero\"><b>Panasonic</b>"_s;

} // namespace

TEST(PlainText, ToolTipsShowMarkupAsText)
{
    struct Case
    {
        QString text;
        // True where the tool tip must equal the text exactly, as with lone < and > signs or a
        // plain line break; false where the escaped text only has to be contained, so a wrapper
        // around it is allowed.
        bool unchanged;
    };
    const Case cases[] = {
        {u"DMC-FZ1000"_s, true}, {u"1 < 2 und 3 > 2"_s, true}, {u"Zeile 1\nZeile 2"_s, true},
        {kHostile, false},       {u"<qt>Text</qt>"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString tip = PlainText::ToolTip(c.text);
        if (c.unchanged) {
            EXPECT_EQ(tip, c.text);
            continue;
        }
        EXPECT_FALSE(tip.contains(u"<img"_s));
        EXPECT_TRUE(tip.contains(c.text.toHtmlEscaped())) << "the text itself is shown";
    }
}

TEST(PlainText, MessageBoxesAndStatusLabelsShowTheirTextsAsTheyAre)
{
    {
        // A modal box blocks its caller until it is closed, so the answerer has to be in place
        // before the first box opens.
        BoxAnswerer answerer(u"OK"_s);
        MessageBoxes::Inform(nullptr, kHostile);
        MessageBoxUserMessages(nullptr).ShowMessage(kHostile);
        ASSERT_EQ(answerer.m_Seen.size(), 2);
        for (const BoxAnswerer::Seen& seen : answerer.m_Seen) {
            EXPECT_EQ(seen.text, kHostile);
            EXPECT_EQ(seen.format, Qt::PlainText);
        }
    }
    QStatusBar bar;
    StatusIndicators status(bar, u"Bereit"_s);
    status.SetPrompt(kHostile);
    status.SetPath(kHostile);
    for (const QLabel* label : bar.findChildren<QLabel*>()) {
        if (label->text() == kHostile) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
    // The path comes back unescaped: the label's format, not an altered text, keeps it from being
    // read as markup.
    EXPECT_EQ(status.Path(), kHostile);
}
