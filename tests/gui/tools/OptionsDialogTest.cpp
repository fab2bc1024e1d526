// The dialog "Optionen" as the command in "Extras" opens it: it shows the map service's settings,
// offers Google Maps only with a key, hides the key, refuses addresses that cannot be used and writes
// the settings file only on "OK".
#include "support/BoxAnswerer.h"
#include "support/ButtonOf.h"
#include "support/FrameFixture.h"
#include "support/NamedWidget.h"
#include "support/WhenModal.h"

#include "core/geo/GeoKeys.h"
#include "core/geo/MapService.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/kit/ribbon/RibbonPanel.h"
#include "gui/tools/OptionsDialog.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Opens the options dialog through its command, works on its fields and then looks at what reached
// the settings file. Run is the way in: it prepares an answer to the modal dialog, executes the
// command and returns when the dialog is closed. Inside it a test finds the fields by their names,
// such as these three; afterwards Stored reads the file again. The tests share no state, but
// several runs within one test use the same file, so a later dialog starts with what an earlier
// one or the test itself wrote.
const QString kKey = u"API-Schlüssel (Google Maps)"_s;
const QString kMapTiles = u"Kachel-Adresse der Straßenkarte"_s;
const QString kSatelliteTiles = u"Kachel-Adresse für „Satellit“"_s;

class OptionsCommand : public testing::Test
{
protected:
    // Runs "Optionen" and `act` on its dialog; `act` closes it.
    void Run(const std::function<void(OptionsDialog&)>& act)
    {
        // Has to exist before the command runs, because Execute returns only after the modal
        // dialog is closed. If `act` leaves early through a failed ASSERT, the dialog is still
        // open; rejecting it keeps the test from hanging.
        WhenModal<OptionsDialog> answer([&](OptionsDialog& dialog) {
            act(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
        // Brings the state of the commands up to date before one is executed.
        m_Fixture.m_Frame->Commands().UpdateCommandUI();
        m_Fixture.m_Frame->Commands().Execute(kOptions);
        // Without a dialog `act` would never run and its checks would pass unnoticed. This ASSERT
        // ends only Run, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(answer.Seen());
    }

    // What the settings file holds now, read afresh.
    MapService Stored() const
    {
        const Profile file(m_Fixture.m_Profile.FileName());
        return MapService::Read(file);
    }

    static bool ScriptServiceSelectable(const OptionsDialog& dialog)
    {
        // Item 1 is Google Maps. It stays in the list without a key but is disabled, so its flag
        // is asked and not its presence. A model of another type counts as not selectable.
        auto* model = qobject_cast<QStandardItemModel*>(dialog.findChild<QComboBox*>()->model());
        return model && model->item(1)->isEnabled();
    }

    FrameFixture m_Fixture;
};

} // namespace

TEST_F(OptionsCommand, IsInExtrasBesideTheScreenSaver)
{
    QAction* action = m_Fixture.m_Frame->Commands().Action(kOptions);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->text(), u"Optionen …"_s);
    EXPECT_EQ(action->toolTip(), u"Optionen"_s);
    EXPECT_TRUE(action->statusTip().startsWith(u"Den Dienst der Karte im Fenster „Geodaten“ wählen"_s));
    RibbonPanel* panel = m_Fixture.m_Frame->Ribbon().Panel(431);
    ASSERT_TRUE(panel);
    bool shown = false;
    // Compares the action object itself, so a button that merely has the same text would not do.
    for (QToolButton* button : panel->findChildren<QToolButton*>())
        shown = shown || button->defaultAction() == action;
    EXPECT_TRUE(shown);
}

TEST_F(OptionsCommand, ShowsTheSettingsAndHidesTheKey)
{
    // Written before the dialog opens, as it fills its fields from the settings then.
    m_Fixture.m_Profile.WriteString(GeoKeys::kApiSchluessel, u"GEHEIM"_s);
    m_Fixture.m_Profile.WriteString(GeoKeys::kKartendienst, u"GoogleMaps"_s);
    ASSERT_NO_FATAL_FAILURE(Run([&](OptionsDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Optionen"_s);
        QLineEdit* key = Named<QLineEdit>(dialog, kKey);
        ASSERT_TRUE(key);
        // Password mode hides the key on the screen only; text() still returns it, so the next
        // line can check that the right one was loaded.
        EXPECT_EQ(key->echoMode(), QLineEdit::Password);
        EXPECT_EQ(key->text(), u"GEHEIM"_s);
        auto* kind = Named<QComboBox>(dialog, u"Kartendienst"_s);
        ASSERT_TRUE(kind);
        EXPECT_EQ(kind->currentIndex(), 1);
        // The tile fields do not apply to Google Maps.
        EXPECT_FALSE(Named<QLineEdit>(dialog, kMapTiles)->isEnabled());
        for (const QString& name : {kMapTiles, kSatelliteTiles, u"Kachel-Adresse für „Gelände“"_s,
                                    u"Quellenangabe"_s, u"Adresse der Quellenangabe"_s})
            EXPECT_TRUE(Named<QLineEdit>(dialog, name)) << name.toStdString();
        // The fields are disabled but filled: nothing was written for them, so the default values
        // show.
        EXPECT_EQ(Named<QLineEdit>(dialog, kMapTiles)->text(),
                  u"https://tile.openstreetmap.org/{z}/{x}/{y}.png"_s);
        EXPECT_EQ(Named<QLineEdit>(dialog, u"Quellenangabe"_s)->text(), u"© OpenStreetMap-Mitwirkende"_s);
    }));
}

TEST_F(OptionsCommand, GoogleMapsOnlyWithAKey)
{
    ASSERT_NO_FATAL_FAILURE(Run([&](OptionsDialog& dialog) {
        auto* kind = dialog.findChild<QComboBox*>();
        QLineEdit* key = Named<QLineEdit>(dialog, kKey);
        EXPECT_EQ(kind->currentIndex(), 0);
        EXPECT_FALSE(ScriptServiceSelectable(dialog));
        key->setFocus();
        // Typed as keys into the open dialog: the list has to react to the text as it changes, not
        // only at "OK".
        QTest::keyClicks(key, u"KEY"_s);
        EXPECT_TRUE(ScriptServiceSelectable(dialog));
        kind->setCurrentIndex(1);
        EXPECT_FALSE(Named<QLineEdit>(dialog, kSatelliteTiles)->isEnabled());
        // Without the key again the tiles draw the map.
        key->clear();
        // Clearing the key also takes back a choice already made, so the dialog cannot be left at
        // Google Maps without one.
        EXPECT_EQ(kind->currentIndex(), 0);
        EXPECT_FALSE(ScriptServiceSelectable(dialog));
        EXPECT_TRUE(Named<QLineEdit>(dialog, kSatelliteTiles)->isEnabled());
        QTest::keyClicks(key, u"KEY"_s);
        kind->setCurrentIndex(1);
        ButtonOf(dialog, u"OK"_s)->click();
    }));
    const MapService stored = Stored();
    EXPECT_EQ(stored.m_Kind, MapService::Kind::Script);
    EXPECT_EQ(stored.m_ApiKey, u"KEY"_s);
    EXPECT_TRUE(stored.UsesScript());
}

TEST_F(OptionsCommand, AnAddressThatCannotBeUsedIsRefused)
{
    // The addresses fail for different reasons: no placeholders for the tile, http to another
    // computer, no scheme at all, and a scheme that is not a web address. Some messages go on
    // after the part given here, so only their beginning is compared.
    const struct
    {
        const char* name;
        QString field;
        QString text;
        QString message;
    } cases[] = {
        {"map tiles", kMapTiles, u"https://kacheln.example/karte.png"_s,
         u"Die Kachel-Adresse „https://kacheln.example/karte.png“ kann nicht verwendet werden."_s},
        {"plain http from elsewhere", kMapTiles, u"http://kacheln.example/{z}/{x}/{y}.png"_s,
         u"Die Kachel-Adresse „http://kacheln.example/{z}/{x}/{y}.png“ kann nicht verwendet werden. Sie "
         u"beginnt mit https:// (http:// nur für einen Kachelserver auf diesem Rechner)"_s},
        {"satellite tiles", kSatelliteTiles, u"luftbild/{z}/{x}/{y}"_s,
         u"Die Kachel-Adresse „luftbild/{z}/{x}/{y}“ kann nicht verwendet werden."_s},
        {"attribution", u"Adresse der Quellenangabe"_s, u"javascript:alert(1)"_s,
         u"Die Adresse der Quellenangabe „javascript:alert(1)“ ist keine Webadresse."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the lambda so that the result outlives the dialog and is checked after
        // it has closed.
        QStringList texts;
        Qt::TextFormat format = Qt::AutoText;
        ASSERT_NO_FATAL_FAILURE(Run([&](OptionsDialog& dialog) {
            QLineEdit* field = Named<QLineEdit>(dialog, c.field);
            ASSERT_TRUE(field);
            field->setText(c.text);
            {
                // Made here, it answers only the message box, not this dialog's own "OK".
                BoxAnswerer boxes(u"OK"_s);
                ButtonOf(dialog, u"OK"_s)->click();
                // Copied while the answerer still exists; it ends with this block. The list may be
                // empty if no box came, so its first element is read only after a check, and the
                // count below reports the failure.
                texts = boxes.Texts();
                if (!boxes.m_Seen.isEmpty())
                    format = boxes.m_Seen.first().format;
            }
            EXPECT_TRUE(dialog.isVisible()) << "the dialog closed";
            // The refusal leads back to the field at fault, so the address can be corrected at
            // once.
            EXPECT_EQ(dialog.focusWidget(), field);
            ButtonOf(dialog, u"Abbrechen"_s)->click();
        }));
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts.first().startsWith(c.message)) << texts.first().toStdString();
        // The message repeats what was typed, so it has to be plain text, where markup in an
        // address is shown and not interpreted. AutoText as the starting value makes the check
        // fail if no box was seen.
        EXPECT_EQ(format, Qt::PlainText);
        // Neither the refused "OK" nor the cancelling wrote an entry, so the next case starts from
        // an empty section again.
        EXPECT_TRUE(m_Fixture.m_Profile.Keys(GeoKeys::kSectionGeodatenanzeige).isEmpty());
    }
}

TEST_F(OptionsCommand, OkWritesTheSettingsAndCancelDoesNot)
{
    const QString satellite = u"https://luftbild.example/{z}/{x}/{y}.jpg"_s;
    ASSERT_NO_FATAL_FAILURE(Run([&](OptionsDialog& dialog) {
        Named<QLineEdit>(dialog, kSatelliteTiles)->setText(satellite);
        ButtonOf(dialog, u"Abbrechen"_s)->click();
    }));
    EXPECT_TRUE(Stored().m_SatelliteAddress.isEmpty());

    ASSERT_NO_FATAL_FAILURE(Run([&](OptionsDialog& dialog) {
        // The spaces in front are expected to be gone from the stored address.
        Named<QLineEdit>(dialog, kSatelliteTiles)->setText(u"  "_s + satellite);
        // An emptied map address stands for the default one.
        Named<QLineEdit>(dialog, kMapTiles)->clear();
        ButtonOf(dialog, u"OK"_s)->click();
    }));
    MapService stored = Stored();
    EXPECT_EQ(stored.m_SatelliteAddress, satellite);
    EXPECT_EQ(stored.m_TileAddress, u"https://tile.openstreetmap.org/{z}/{x}/{y}.png"_s);
    EXPECT_EQ(stored.m_Kind, MapService::Kind::Tiles);
    // The map and the satellite address give two types; the field for „Gelände“ was not touched.
    EXPECT_EQ(stored.MapTypes().size(), 2);

    // "Standardwerte" brings back OpenStreetMap's addresses; the key stays.
    m_Fixture.m_Profile.WriteString(GeoKeys::kKachelNachweis, u"anders"_s);
    m_Fixture.m_Profile.WriteString(GeoKeys::kApiSchluessel, u"KEY"_s);
    ASSERT_NO_FATAL_FAILURE(Run([&](OptionsDialog& dialog) {
        // The button changes the fields only; the file follows with "OK". The satellite address
        // stored by the run before and the attribution just written both have to give way, while
        // the key is kept.
        ButtonOf(dialog, u"Standardwerte"_s)->click();
        EXPECT_EQ(Named<QLineEdit>(dialog, u"Quellenangabe"_s)->text(), u"© OpenStreetMap-Mitwirkende"_s);
        ButtonOf(dialog, u"OK"_s)->click();
    }));
    stored = Stored();
    EXPECT_TRUE(stored.m_SatelliteAddress.isEmpty());
    EXPECT_EQ(stored.m_Attribution, u"© OpenStreetMap-Mitwirkende"_s);
    EXPECT_EQ(stored.m_ApiKey, u"KEY"_s);
}
