// The dialog for the look of the file-name overlay: what it shows of the stored options, what "OK",
// "Abbrechen" and "Standardeinstellung" do to them, and how screen readers meet its controls.
#include "support/BoxAnswerer.h"
#include "support/ButtonOf.h"
#include "support/NamedWidget.h"

#include "core/platform/Profile.h"
#include "gui/playback/OverlayOptionsDialog.h"
#include "gui/playback/TickLabelSlider.h"
#include "support/ChangedOverlayOptions.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every option away from its default, in a font that is not installed: kept as stored.
OverlayOptions ChangedOptions()
{
    return ChangedOverlayOptions(u"Nirgendwo Sans"_s);
}

// The tests in this class share one pattern: options go through m_Profile into an ini file in a
// temporary directory, a dialog is built on the same profile, and the result is read either from
// the dialog's controls with Shown() or from the file with Stored() and IniBytes(). A test that
// needs stored options calls Store() before it builds the dialog; without that call the dialog
// starts from the defaults.
class OverlayOptionsDialogTest : public ::testing::Test
{
protected:
    QString IniPath() const { return m_Dir.filePath(u"Lumikat.ini"_s); }

    // What the settings file holds, read by a profile of its own.
    OverlayOptions Stored()
    {
        // The second profile reads from disk, so m_Profile has to be flushed first. The check is
        // an EXPECT because the fatal ASSERT macros do not compile in a function that returns a
        // value; the same holds for IniBytes() and Shown().
        EXPECT_TRUE(m_Profile.Flush());
        Profile reader(IniPath());
        return OverlayOptions::ReadOverlayOptions(reader);
    }

    // The raw file contents, for showing that nothing at all was written, not even the same values
    // in another form. A file that cannot be opened gives an empty array, so the tests that
    // compare bytes call Store() first and have real contents to compare.
    QByteArray IniBytes()
    {
        EXPECT_TRUE(m_Profile.Flush());
        QFile file(IniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Writes the options and puts them on disk at once. A failed ASSERT leaves this function and
    // marks the test as failed, but the calling test runs on.
    void Store(const OverlayOptions& options)
    {
        options.WriteOverlayOptions(m_Profile);
        ASSERT_TRUE(m_Profile.Flush());
    }

    // Reads the options back out of the controls, independent of the profile, so it also sees
    // changes that have not been stored. ReadControls() reports failure through its return value,
    // for example when the display time is no number, so this helper is for dialogs whose entries
    // are valid.
    static OverlayOptions Shown(const OverlayOptionsDialog& dialog)
    {
        OverlayOptions shown;
        EXPECT_TRUE(dialog.ReadControls(shown));
        return shown;
    }

    // Must stay declared before m_Profile, whose path is built from it. Destruction runs in
    // reverse, so the profile is gone before the directory is removed.
    QTemporaryDir m_Dir;
    // The file name has to match the one in IniPath(), or Stored() and IniBytes() would look at a
    // different file from the one written here.
    Profile m_Profile{m_Dir.filePath(u"Lumikat.ini"_s)};
};

TEST_F(OverlayOptionsDialogTest, ShowsTheStoredOptionsInItsControls)
{
    Store(ChangedOptions());
    OverlayOptionsDialog dialog(m_Profile);
    EXPECT_EQ(dialog.windowTitle(), u"Optionen für die Anzeige des Dateinamens im Videofenster"_s);
    EXPECT_EQ(Named<QLineEdit>(dialog, u"Anzeigedauer in Millisekunden"_s)->text(), u"1500"_s);
    EXPECT_EQ(Named<QComboBox>(dialog, u"Position im Videofenster"_s)->currentText(), u"Unten rechts"_s);
    EXPECT_EQ(Named<QComboBox>(dialog, u"Relative Schriftgröße"_s)->currentText(), u"Größer"_s);
    EXPECT_EQ(Named<QComboBox>(dialog, u"Kontur Stärke"_s)->currentText(), u"Dick"_s);
    EXPECT_EQ(Named<QComboBox>(dialog, u"Schrift"_s)->currentText(), u"Nirgendwo Sans"_s);
    EXPECT_TRUE(Named<QCheckBox>(dialog, u"Fettschrift"_s)->isChecked());
    EXPECT_EQ(Named<QSlider>(dialog, u"Deckkraft der Schrift"_s)->value(), 128);
    EXPECT_EQ(Named<QSlider>(dialog, u"Schattenwinkel"_s)->value(), 135);
    EXPECT_EQ(Named<QSlider>(dialog, u"Schattenabstand"_s)->value(), 55);
    // Stored with red in the lowest byte.
    EXPECT_EQ(dialog.ShownColor(OverlayOptionsDialog::textColor), QColor(255, 0, 0));
    EXPECT_EQ(dialog.ShownColor(OverlayOptionsDialog::backgroundColor), QColor(0, 255, 0));
    EXPECT_EQ(dialog.ShownColor(OverlayOptionsDialog::outlineColor), QColor(0, 0, 255));
    EXPECT_EQ(dialog.ShownColor(OverlayOptionsDialog::shadowColor), QColor(0x11, 0x22, 0x33));
    // The round trip also covers the options that have no check of their own above.
    EXPECT_EQ(Shown(dialog), ChangedOptions());
}

TEST_F(OverlayOptionsDialogTest, WithoutStoredOptionsShowsTheDefaults)
{
    // The temporary directory is new and nothing was stored, so there are no values for the dialog
    // to find.
    OverlayOptionsDialog dialog(m_Profile);
    EXPECT_EQ(Named<QComboBox>(dialog, u"Position im Videofenster"_s)->currentText(), u"Unten"_s);
    EXPECT_EQ(Named<QComboBox>(dialog, u"Relative Schriftgröße"_s)->currentText(), u"Normal"_s);
    EXPECT_EQ(Shown(dialog), OverlayOptions());
}

// Codes no item carries show as the first item; values beyond a slider's range are clamped.
TEST_F(OverlayOptionsDialogTest, UnknownCodesAndValuesOutOfRangeShowAsTheNearestTheControlsHave)
{
    // The first three values are codes behind combo boxes, the last three belong to sliders. A
    // relative font size of 99 matches no item and falls back to the first one, which carries 20,
    // not 0. An opacity of 300 stops at 255, an angle of -1000 at -360 and a distance of 101 at
    // 100.
    OverlayOptions odd;
    odd.m_Position = 3;
    odd.m_RelFontSize = 99;
    odd.m_OutlineThickness = -1;
    odd.m_Opacity = 300;
    odd.m_ShadowAngle = -1000;
    odd.m_ShadowDistance = 101;
    Store(odd);
    OverlayOptionsDialog dialog(m_Profile);
    const OverlayOptions shown = Shown(dialog);
    EXPECT_EQ(shown.m_Position, 0);
    EXPECT_EQ(shown.m_RelFontSize, 20);
    EXPECT_EQ(shown.m_OutlineThickness, 0);
    EXPECT_EQ(shown.m_Opacity, 255);
    EXPECT_EQ(shown.m_ShadowAngle, -360);
    EXPECT_EQ(shown.m_ShadowDistance, 100);
}

TEST_F(OverlayOptionsDialogTest, StandardeinstellungShowsTheDefaultsAndAbbrechenStoresNothing)
{
    Store(ChangedOptions());
    // Taken before the dialog exists, so that a write during its construction or by one of its
    // buttons would show up as a difference.
    const QByteArray before = IniBytes();
    OverlayOptionsDialog dialog(m_Profile);
    dialog.show();
    ButtonOf(dialog, u"Standardeinstellung"_s)->click();
    EXPECT_EQ(Shown(dialog), OverlayOptions());
    // The stored options had another font and bold type, so both controls must really have changed
    // here.
    EXPECT_EQ(Named<QComboBox>(dialog, u"Schrift"_s)->currentText(), u"Arial"_s);
    EXPECT_FALSE(Named<QCheckBox>(dialog, u"Fettschrift"_s)->isChecked());
    // Nothing is written before "OK".
    EXPECT_EQ(IniBytes(), before);
    ButtonOf(dialog, u"Abbrechen"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(IniBytes(), before);
    EXPECT_EQ(Stored(), ChangedOptions());
}

TEST_F(OverlayOptionsDialogTest, OkStoresExactlyWhatTheControlsShow)
{
    // Nothing is stored beforehand: the dialog starts from the defaults, and the expected options
    // below are the defaults plus the changes made here.
    OverlayOptionsDialog dialog(m_Profile);
    QList<QColor> offered;
    // Replaces the colour choice with one that answers at once, without waiting for a user. It
    // also records the colour it was handed.
    dialog.m_ChooseColor = [&](QWidget*, const QColor& current, const QString&) {
        offered.append(current);
        return QColor(0x12, 0x34, 0x56);
    };
    dialog.show();
    auto* time = Named<QLineEdit>(dialog, u"Anzeigedauer in Millisekunden"_s);
    // Typed keys are added to the text already there, so without clearing, the digits would join
    // the default display time.
    time->clear();
    QTest::keyClicks(time, u"2500"_s);
    // These are positions in the lists, not the stored codes. For the position both happen to be
    // 5, but index 1 of the font size stores 18 and index 1 of the outline stores 2, as expected
    // below.
    Named<QComboBox>(dialog, u"Position im Videofenster"_s)->setCurrentIndex(5); // "Oben links"
    Named<QComboBox>(dialog, u"Relative Schriftgröße"_s)->setCurrentIndex(1);    // "Klein"
    Named<QComboBox>(dialog, u"Kontur Stärke"_s)->setCurrentIndex(1);            // "Dünn"
    auto* font = Named<QComboBox>(dialog, u"Schrift"_s);
    // The fonts on offer depend on the machine, so the test takes the last one and remembers its
    // name. An empty list would make the index -1, which selects nothing.
    ASSERT_GT(font->count(), 0);
    font->setCurrentIndex(font->count() - 1);
    const QString chosenFont = font->currentText();
    // A click toggles, so the expected true relies on bold being off by default.
    QTest::mouseClick(Named<QCheckBox>(dialog, u"Fettschrift"_s), Qt::LeftButton);
    Named<QSlider>(dialog, u"Deckkraft des Hintergrunds"_s)->setValue(100);
    Named<QSlider>(dialog, u"Schattenwinkel"_s)->setValue(-200);
    Named<QSlider>(dialog, u"Schattenabstand"_s)->setValue(40);
    ButtonOf(dialog, u"Konturfarbe"_s)->click();
    // Guards the access to offered[0], and shows that one click asks for a colour once.
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0], QColor(0, 0, 0)); // the stored outline colour was offered first

    ButtonOf(dialog, u"OK"_s)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());

    OverlayOptions expected;
    expected.m_DisplayTime = 2500;
    expected.m_Position = 5;
    expected.m_RelFontSize = 18;
    expected.m_OutlineThickness = 2;
    expected.m_Font = chosenFont;
    expected.m_Bold = true;
    expected.m_BackgroundOpacity = 100;
    expected.m_ShadowAngle = -200;
    expected.m_ShadowDistance = 40;
    // The chosen colour is red 0x12, green 0x34, blue 0x56. With red in the lowest byte and blue
    // in the third, that is stored as 0x563412.
    expected.m_OutlineColor = 0x563412;
    // Compares whole option sets, so an option the test did not touch must still have its default.
    EXPECT_EQ(Stored(), expected);
}

TEST_F(OverlayOptionsDialogTest, ACancelledColourChoiceKeepsTheColour)
{
    OverlayOptionsDialog dialog(m_Profile);
    dialog.m_ChooseColor = [](QWidget*, const QColor&, const QString&) {
        // A default-constructed QColor is invalid, which is also how QColorDialog::getColor
        // reports a cancelled choice.
        return QColor();
    };
    ButtonOf(dialog, u"Schriftfarbe"_s)->click();
    EXPECT_EQ(dialog.ShownColor(OverlayOptionsDialog::textColor), QColor(255, 255, 255));
}

// A display time that is no whole number is reported; the dialog stays open and stores nothing.
TEST_F(OverlayOptionsDialogTest, ADisplayTimeThatIsNoNumberIsReportedAndNothingStored)
{
    Store(ChangedOptions());
    // Changed options are on disk by now, so a dialog that wrote its values despite the bad entry
    // would alter these bytes.
    const QByteArray before = IniBytes();
    OverlayOptionsDialog dialog(m_Profile);
    dialog.show();
    Named<QLineEdit>(dialog, u"Anzeigedauer in Millisekunden"_s)->clear();
    {
        // Has to exist before the click, because the click itself brings up the message box that
        // needs an answer. The inner block ends its life before the dialog is checked.
        BoxAnswerer answerer(u"OK"_s);
        ButtonOf(dialog, u"OK"_s)->click();
        ASSERT_EQ(answerer.m_Seen.size(), 1);
        EXPECT_EQ(answerer.m_Seen[0].text, u"Bitte geben Sie eine ganze Zahl ein."_s);
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(IniBytes(), before);
}

TEST_F(OverlayOptionsDialogTest, TheValueBesideEachSliderFollowsIt)
{
    OverlayOptionsDialog dialog(m_Profile);
    dialog.show();
    const QList<TickLabelSlider*> sliders = dialog.findChildren<TickLabelSlider*>();
    // Four opacities, the shadow angle and the shadow distance.
    ASSERT_EQ(sliders.size(), 6);
    for (TickLabelSlider* slider : sliders) {
        SCOPED_TRACE(slider->accessibleName().toStdString());
        // The value label stands right of the slider, level with its handle.
        QLabel* value = nullptr;
        // The value labels have no name to look up, so they are found by content and place. Labels
        // with a buddy are skipped, as they are the captions. Several sliders can show the same
        // number, so the height decides which label belongs to this one: adding slider->y() turns
        // the handle's centre into the parent's coordinates, in which the label's geometry is
        // given.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->buddy() && label->text() == QString::number(slider->value()) &&
                qAbs(label->geometry().center().y() - slider->y() - slider->HandleRect().center().y()) < 4 &&
                label->geometry().left() > slider->geometry().right())
                value = label;
        }
        ASSERT_NE(value, nullptr);
        slider->setFocus();
        // Together the two moves change any slider, wherever it starts. One at its maximum ignores
        // Page Up but then drops to the minimum; one at its minimum rises by a page step and then
        // returns.
        QTest::keyClick(slider, Qt::Key_PageUp);
        EXPECT_EQ(value->text(), QString::number(slider->value()));
        slider->setValue(slider->minimum());
        EXPECT_EQ(value->text(), QString::number(slider->minimum()));
    }
}

TEST_F(OverlayOptionsDialogTest, SlidersMarkTheirValuesAndSpanTheirRanges)
{
    // m_Step is expected both as the page step and as the tick interval. m_Marks lists the
    // numbered values in the order ValueLabels() returns them: the two ends first, then an extra
    // value if there is one.
    struct Case
    {
        QString m_Name;
        int m_Minimum;
        int m_Maximum;
        int m_Step;
        QList<int> m_Marks;
    };
    // The angle spans 720 degrees, which a step of 144 divides into five equal parts, as 20 does
    // for the distance of 100. A step of 64 does not divide 255 evenly, so the last opacity
    // interval is one short.
    const Case cases[] = {
        {u"Deckkraft der Schrift"_s, 0, 255, 64, {0, 255}},
        {u"Deckkraft des Hintergrunds"_s, 0, 255, 64, {0, 255}},
        {u"Deckkraft der Kontur"_s, 0, 255, 64, {0, 255}},
        {u"Deckkraft des Schattens"_s, 0, 255, 64, {0, 255}},
        {u"Schattenwinkel"_s, -360, 360, 144, {-360, 360, -45}},
        {u"Schattenabstand"_s, 0, 100, 20, {0, 100, 20}},
    };
    OverlayOptionsDialog dialog(m_Profile);
    dialog.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name.toStdString());
        auto* slider = Named<TickLabelSlider>(dialog, c.m_Name);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->minimum(), c.m_Minimum);
        EXPECT_EQ(slider->maximum(), c.m_Maximum);
        EXPECT_EQ(slider->pageStep(), c.m_Step);
        EXPECT_EQ(slider->tickInterval(), c.m_Step);
        EXPECT_EQ(slider->ValueLabels(), c.m_Marks);
        // Each mark stands under the handle's centre when the slider holds its value, and the slider
        // keeps above the numbers.
        for (int mark : c.m_Marks) {
            // HandleRect() depends on the current value, so the slider is moved before the handle
            // is measured. One pixel of difference is allowed for rounding.
            slider->setValue(mark);
            const QRect handle = slider->HandleRect();
            EXPECT_NEAR(slider->MarkX(mark), handle.center().x(), 1) << mark;
            EXPECT_GE(handle.top(), 0) << mark;
            EXPECT_LT(handle.bottom(), slider->height() - slider->fontMetrics().height()) << mark;
        }
        // Smaller values lie to the left.
        EXPECT_LT(slider->MarkX(c.m_Minimum), slider->MarkX(c.m_Maximum));
    }
}

TEST_F(OverlayOptionsDialogTest, ScreenReadersHearTheVisibleLabels)
{
    OverlayOptionsDialog dialog(m_Profile);
    dialog.show();
    // Each field is named by the label beside it, and that label leads to it.
    const QString fields[] = {u"Anzeigedauer in Millisekunden"_s,
                              u"Position im Videofenster"_s,
                              u"Schrift"_s,
                              u"Relative Schriftgröße"_s,
                              u"Kontur Stärke"_s,
                              u"Deckkraft der Schrift"_s,
                              u"Deckkraft des Hintergrunds"_s,
                              u"Deckkraft der Kontur"_s,
                              u"Deckkraft des Schattens"_s,
                              u"Schattenwinkel"_s,
                              u"Schattenabstand"_s};
    for (const QString& name : fields) {
        SCOPED_TRACE(name.toStdString());
        QWidget* field = Named<QWidget>(dialog, name);
        ASSERT_NE(field, nullptr);
        bool labelled = false;
        // The text must equal the name exactly, so an ampersand marking a shortcut key in the
        // label would make this fail.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labelled = labelled || (label->buddy() == field && label->text() == name);
        EXPECT_TRUE(labelled);
    }
    // Buttons and the check box carry their captions; the colour buttons also say their colour.
    const QString buttons[] = {u"Schriftfarbe"_s,  u"Hintergrundfarbe"_s,    u"Konturfarbe"_s,
                               u"Schattenfarbe"_s, u"Standardeinstellung"_s, u"OK"_s,
                               u"Abbrechen"_s};
    for (const QString& caption : buttons) {
        SCOPED_TRACE(caption.toStdString());
        QPushButton* button = ButtonOf(dialog, caption);
        ASSERT_NE(button, nullptr);
        // Qt leaves this property empty unless it is set, even on a button with a caption, so the
        // dialog has to set it explicitly. The tab order test below relies on the same property.
        EXPECT_EQ(button->accessibleName(), caption);
    }
    // The default text colour is white. The digits are expected in capitals, whereas
    // QColor::name() returns lower case.
    EXPECT_EQ(ButtonOf(dialog, u"Schriftfarbe"_s)->accessibleDescription(), u"#FFFFFF"_s);
    EXPECT_EQ(ButtonOf(dialog, u"Standardeinstellung"_s)->toolTip(),
              u"Alle Optionen werden auf Standardwerte zurückgesetzt."_s);
    EXPECT_EQ(Named<QCheckBox>(dialog, u"Fettschrift"_s)->toolTip(),
              u"Die Schrift wird in fett dargestellt."_s);
}

TEST_F(OverlayOptionsDialogTest, TheTabKeyWalksTheControlsAsTheyStand)
{
    OverlayOptionsDialog dialog(m_Profile);
    dialog.show();
    dialog.activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // walk cannot start earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QStringList expected = {u"Anzeigedauer in Millisekunden"_s,
                                  u"Position im Videofenster"_s,
                                  u"Schrift"_s,
                                  u"Relative Schriftgröße"_s,
                                  u"Kontur Stärke"_s,
                                  u"Fettschrift"_s,
                                  u"Schriftfarbe"_s,
                                  u"Deckkraft der Schrift"_s,
                                  u"Hintergrundfarbe"_s,
                                  u"Deckkraft des Hintergrunds"_s,
                                  u"Konturfarbe"_s,
                                  u"Deckkraft der Kontur"_s,
                                  u"Schattenfarbe"_s,
                                  u"Deckkraft des Schattens"_s,
                                  u"Schattenwinkel"_s,
                                  u"Schattenabstand"_s,
                                  u"Standardeinstellung"_s,
                                  u"OK"_s,
                                  u"Abbrechen"_s};
    QStringList visited;
    // The name is recorded before Tab is pressed, so the first entry is the control that has the
    // focus when the dialog opens, the display time. The Tab after the last entry leads on from
    // "Abbrechen" and is not recorded.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        visited.append(focus->accessibleName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Comparing the lists after the walk shows the whole order on failure, not just the first
    // control out of place.
    EXPECT_EQ(visited, expected);
}

} // namespace
