/*
 * Checks on live windows how a DialogBase dialog adapts its height to the screen and how it treats
 * the focus. ColumnDialog supplies the dialog, and its row count decides whether the content
 * outgrows the screen or fits. The tests that depend on size or focus show the dialog and wait
 * until it is exposed or active before they measure, because neither is settled earlier.
 */
#include "gui/kit/DialogBase.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A dialog of `rows` fields above an "OK" and an "Abbrechen" button, the first field focused.
class ColumnDialog : public DialogBase
{
public:
    explicit ColumnDialog(int rows)
    {
        auto* layout = new QVBoxLayout(this);
        for (int row = 0; row < rows; ++row) {
            auto* field = new QLineEdit(this);
            field->setAccessibleName(u"Zeile %1"_s.arg(row + 1));
            layout->addWidget(field);
            m_Fields.append(field);
        }
        m_Ok = AddOkButton(u"Übernimmt die Angaben."_s);
        layout->addWidget(ButtonRow({m_Ok, AddCancelButton(u"Schließt das Fenster."_s)}));
        m_Fields.constFirst()->setFocus();
    }

    QList<QLineEdit*> m_Fields;
    QPushButton* m_Ok = nullptr;
};

// The widget must lie wholly within the window, compared in the window's coordinates, so `window`
// has to be an ancestor of `widget`. isVisible() alone would not do: a field scrolled out of sight
// still counts as visible.
bool InView(const QWidget* widget, const QWidget* window)
{
    const QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return widget->isVisible() && window->rect().contains(shown);
}

QImage Shot(QWidget* widget)
{
    return widget->grab().toImage();
}

} // namespace

TEST(DialogFit, ADialogTallerThanTheScreenScrollsWithItsButtonsInView)
{
    // The rows must need more height than the screen offers, or no scroll area is expected and the
    // test fails.
    ColumnDialog dialog(60);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_LE(dialog.height(), dialog.screen()->availableGeometry().height());
    EXPECT_TRUE(InView(dialog.m_Ok, &dialog)) << "the buttons stay at the foot, not in the scrolled part";
    auto* scroll = dialog.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(InView(dialog.m_Fields.last(), &dialog)) << "the last field is reached by scrolling";

    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), dialog.m_Fields.first()) << "the focus stays where it was";
    // Each pass checks one field and then sends Tab from it, so the key sent to the last field has
    // to land on the OK button.
    for (QLineEdit* field : dialog.m_Fields) {
        ASSERT_EQ(QApplication::focusWidget(), field) << "Tab goes top to bottom";
        QTest::keyClick(field, Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), dialog.m_Ok);
    const QLineEdit* last = dialog.m_Fields.last();
    EXPECT_TRUE(scroll->viewport()->rect().contains(last->mapTo(scroll->viewport(), last->rect().center())))
        << "the field that took the focus was scrolled into view";

    dialog.hide();
    dialog.show();
    // findChildren searches all levels, so an area nested in another would be counted too.
    EXPECT_EQ(dialog.findChildren<QScrollArea*>().size(), 1) << "shown again, it is not wrapped twice";
}

TEST(DialogFit, ADialogThatFitsIsLeftAsItIs)
{
    ColumnDialog dialog(5);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(dialog.height(), dialog.sizeHint().height());
}

TEST(DialogFocus, TheFocusedControlShowsItsFrameAsSoonAsTheDialogOpens)
{
    ColumnDialog dialog(2);
    QPushButton* ok = dialog.m_Ok;
    ok->setAutoDefault(false);
    ok->setDefault(false); // the default button's frame would look like focus
    const QImage unfocused = Shot(ok);
    ok->setFocus();
    dialog.show();
    // QApplication::focusWidget() names a widget only while its window is active; being exposed is
    // not enough.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_EQ(QApplication::focusWidget(), ok);
    EXPECT_NE(Shot(ok), unfocused) << "no key has moved the focus yet, and still it shows";
}
