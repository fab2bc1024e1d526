/*
 * Searches the widgets of the main window and of its dialogs for texts that get less room than
 * their font needs. The Cut functions each handle one kind of widget and append a readable line
 * per finding to a shared list; CutTexts runs them all, and an empty list means success. The tests
 * rely on the screen and scale that the main function of the test program sets in the environment
 * before it creates the QApplication.
 */
#include "support/FrameFixture.h"

#include "gui/kit/BannerLabel.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Drops the mnemonic marks, which take up no width on screen. An ampersand goes unless another
// follows it: "&Open" becomes "Open", and "A && B" becomes "A & B".
QString Without(QString text)
{
    return text.remove(QRegularExpression(u"&(?!&)"_s));
}

QString Where(const QWidget* widget)
{
    return u"%1 \"%2\""_s.arg(QString::fromLatin1(widget->metaObject()->className()),
                              widget->accessibleName());
}

// isVisibleTo() leaves out whatever is hidden inside the window, such as the pages behind the
// current tab, whose sizes say nothing about what the user sees.
bool Shown(const QWidget* widget, const QWidget* window)
{
    return widget->isVisibleTo(window) && widget->width() > 0 && widget->height() > 0;
}

// Labels narrower or lower than their text; a label that breaks its lines only lower.
void CutLabels(const QWidget* window, QStringList& cut)
{
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Rich text is skipped because the font metrics below would measure its tags as if they
        // were shown.
        if (!Shown(label, window) || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            continue;
        auto* banner = qobject_cast<const BannerLabel*>(label);
        if (banner && banner->UsesColumnLayout())
            continue; // its cells are shortened to fit on purpose
        // contentsRect() of a QLabel does not take off its margin, so that is done here by hand; a
        // banner has its own inset instead.
        const int inset = banner ? BannerLabel::kInset : label->margin();
        const QRect room = label->contentsRect().adjusted(inset, inset, -inset, -inset);
        const bool wraps = banner || label->wordWrap();
        // Wrapping text is measured at the width it really has, so lack of room shows up as extra
        // height, or as width if a single word is too long. Other text gets a practically
        // unlimited width. For example, three lines of 16 px need 48 px and are reported in a room
        // 30 px high.
        const QSize needed = label->fontMetrics()
                                 .boundingRect(QRect(0, 0, wraps ? room.width() : 100000, 100000),
                                               Qt::TextShowMnemonic | (wraps ? Qt::TextWordWrap : 0),
                                               label->text().trimmed()) // a closing line break shows nothing
                                 .size();
        // One pixel of difference is tolerated: in a room 120 px wide, 121 passes and 122 is
        // reported.
        if (needed.width() > room.width() + 1 || needed.height() > room.height() + 1)
            cut.append(u"label \"%1\" (%2×%3 in %4×%5)"_s.arg(Without(label->text()))
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height()));
    }
}

// The width a button needs for its text and picture: a push button's hint has a minimum width
// of its own, which a one-letter button need not reach.
int NeededWidth(const QAbstractButton* button)
{
    if (!qobject_cast<const QPushButton*>(button))
        return button->sizeHint().width();
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // A text of 40 px with a 16 px icon needs 40 + 20 + 6 = 66 px; one of 9 px without an icon
    // needs 15.
    return button->fontMetrics().horizontalAdvance(Without(button->text())) + icon + 6;
}

// Buttons, check boxes and radio buttons smaller than the text and picture they show.
void CutButtons(const QWidget* window, QStringList& cut)
{
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!Shown(button, window) || button->text().isEmpty())
            continue;
        const int needed = NeededWidth(button);
        if (button->width() < needed)
            cut.append(u"button \"%1\" (%2 px wanted, %3 px)"_s.arg(Without(button->text()))
                           .arg(needed)
                           .arg(button->width()));
    }
}

void CutTitles(const QWidget* window, QStringList& cut)
{
    for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (Shown(group, window) && !group->title().isEmpty() &&
            group->fontMetrics().horizontalAdvance(Without(group->title())) > group->width())
            cut.append(u"group \"%1\""_s.arg(group->title()));
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!Shown(tabs, window))
            continue;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            const QString text = Without(tabs->tabText(tab));
            if (tabs->fontMetrics().horizontalAdvance(text) > tabs->tabRect(tab).width())
                cut.append(u"tab \"%1\""_s.arg(text));
        }
    }
}

// Section numbers are logical indexes in all the calls here, so columns the user has moved are
// still matched with their own heading. Hidden sections must be skipped, as their size is 0 and
// any heading would seem cut.
void CutHeaders(const QWidget* window, QStringList& cut)
{
    for (const QHeaderView* header : window->findChildren<QHeaderView*>()) {
        if (!Shown(header, window) || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            if (header->isSectionHidden(section) || text.isEmpty())
                continue;
            if (header->fontMetrics().horizontalAdvance(text) > header->sectionSize(section))
                cut.append(u"column \"%1\" (%2 px)"_s.arg(text).arg(header->sectionSize(section)));
        }
    }
}

// Every text of `window` that is not shown whole, and the window itself if it leaves the screen.
QStringList CutTexts(const QWidget* window)
{
    QStringList cut;
    CutLabels(window, cut);
    CutButtons(window, cut);
    CutTitles(window, cut);
    CutHeaders(window, cut);
    const QRect screen = window->screen()->availableGeometry();
    // This tests the position as well as the size: a window 600 px wide at x = 1000 leaves a
    // screen 1280 px wide.
    if (!screen.contains(window->geometry()))
        cut.append(u"%1 of %2×%3 on a screen of %4×%5"_s.arg(Where(window))
                       .arg(window->width())
                       .arg(window->height())
                       .arg(screen.width())
                       .arg(screen.height()));
    return cut;
}

} // namespace

TEST(DoubleScale, TheProgramSeesAScreenOfHalfTheSize)
{
    // Guards the premise of the other tests: 2560 × 1440 pixels at a scale of 2 give 1280 × 720.
    // Without that setup they would measure at another scale.
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_EQ(screen->geometry().size(), QSize(1280, 720));
    EXPECT_EQ(screen->devicePixelRatio(), 2.0);
}

class DoubleScaleWindows : public ::testing::Test, public FrameFixture
{
protected:
    // Opens a project with two entries and marks them all before refreshing the command states,
    // since CutTextsOfDialog expects its actions to be enabled. A failed ASSERT here keeps the
    // test body from running.
    void SetUp() override
    {
        const QString path = WriteProject(
            u"filme.pkat"_s, {{u"Geburtstag im Garten.mp4"_s, 65000}, {u"Urlaub am Meer 2024.mp4"_s, 3000}});
        ASSERT_TRUE(m_Frame->GetDocumentCommands().OpenProject(path));
        m_Frame->ShowFitted();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Frame.get()));
        m_Frame->Commands().Execute(kMarkAll);
        m_Frame->Commands().UpdateCommandUI();
    }

    // The cut texts of the dialog that command `id` opens; the dialog is closed again.
    QStringList CutTextsOfDialog(int id)
    {
        QStringList cut;
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        // A modal dialog run by exec() holds up trigger() until it closes, so the measuring has to
        // happen from a timer that fires in the dialog's own event loop. The lambda writes to
        // locals by reference; `poll` is declared after them and is therefore destroyed first.
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            // Needed besides `cut`, because an empty list could mean either that nothing is cut or
            // that no dialog came up.
            seen = true;
            cut = CutTexts(dialog);
            // Closing the dialog lets a blocked trigger() return and clears the way for the next
            // command.
            dialog->reject();
        });
        poll.start();
        QAction* action = m_Frame->Commands().Action(id);
        EXPECT_TRUE(action && action->isEnabled()) << id;
        if (action)
            action->trigger();
        // Returns at once if the dialog has already been seen; otherwise it keeps events running
        // for up to 5 seconds, so a dialog that opens after trigger() is caught too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 5000)) << "command " << id << " opened no dialog";
        return cut;
    }
};

TEST_F(DoubleScaleWindows, NoTextIsCutInTheMainWindow)
{
    EXPECT_EQ(CutTexts(m_Frame.get()), QStringList());
}

TEST_F(DoubleScaleWindows, NoTextIsCutInTheDialogs)
{
    const int dialogs[] = {kSearch,          kGroupTexts, kReplace,           kRemoveMarked, kExportCsv,
                           kFileTypesDialog, kDrives,     kProgramManagement, kAbout};
    // EXPECT rather than ASSERT lets the loop go on, so one run reports the findings of all the
    // dialogs.
    for (int id : dialogs)
        EXPECT_EQ(CutTextsOfDialog(id), QStringList()) << "dialog of command " << id;
}
