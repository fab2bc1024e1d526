/*
 * Lets the user edit a copy of the map settings and hands it back through Service. The constructor
 * fills the controls from the given MapService; from then on two handlers keep them consistent:
 * FollowKey ties the script service to a typed key, and FollowService enables the tile fields for
 * the tile service. On OK, accept builds the settings anew from the controls and closes the dialog
 * only if MapService finds no invalid field. The caller's settings are never written here, so
 * cancelling needs no undo.
 */
#include "gui/tools/OptionsDialog.h"

#include "gui/kit/MessageBoxes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Positions in the service box; they must match the order of the addItem calls in CreateControls.
constexpr int kTilesItem = 0;
constexpr int kScriptItem = 1;
constexpr int kAddressWidth = 420;

const QString kTilePlaceholders = u"Die Adresse enthält {z}, {x} und {y}"_s;

} // namespace

OptionsDialog::OptionsDialog(const MapService& service, QWidget* parent) : DialogBase(parent)
{
    setWindowTitle(u"Optionen"_s);
    CreateControls(service);
    CreateLayout();
    // Filling the controls happened before their signals were connected, so both handlers run once
    // by hand. FollowKey goes first because it may change the service: settings naming the script
    // service with an empty key open on the tiles, and FollowService then enables the tile fields.
    FollowKey();
    FollowService();
}

QLineEdit* OptionsDialog::AddressField(const QString& text, const QString& toolTip)
{
    auto* field = new QLineEdit(text, this);
    field->setMinimumWidth(kAddressWidth);
    AddToolTip(field, toolTip);
    return field;
}

void OptionsDialog::CreateControls(const MapService& service)
{
    m_Kind = new QComboBox(this);
    m_Kind->addItem(u"OpenStreetMap (Kartenkacheln, ohne Schlüssel)"_s);
    m_Kind->addItem(u"Google Maps (mit API-Schlüssel)"_s);
    m_Kind->setCurrentIndex(service.m_Kind == MapService::Kind::Script ? kScriptItem : kTilesItem);
    AddToolTip(m_Kind, u"Der Dienst, der die Karte im Fenster „Geodaten“ zeichnet. Google Maps kann gewählt "
                       u"werden, sobald ein API-Schlüssel eingetragen ist."_s);
    connect(m_Kind, &QComboBox::currentIndexChanged, this, &OptionsDialog::FollowService);

    m_TileAddress = AddressField(service.m_TileAddress, kTilePlaceholders + u", zum Beispiel "_s +
                                                            GeoKeys::kKachelAdresse.m_Default.toString() +
                                                            u"; leer: diese Adresse."_s);
    // An empty field shows in grey the address that Service will put in its place.
    m_TileAddress->setPlaceholderText(GeoKeys::kKachelAdresse.m_Default.toString());
    m_SatelliteAddress = AddressField(
        service.m_SatelliteAddress,
        kTilePlaceholders + u"; leer: der Kartendienst bietet den Kartentyp „Satellit“ nicht an."_s);
    m_TerrainAddress = AddressField(
        service.m_TerrainAddress,
        kTilePlaceholders + u"; leer: der Kartendienst bietet den Kartentyp „Gelände“ nicht an."_s);
    m_Attribution =
        AddressField(service.m_Attribution,
                     u"Die Quellenangabe, die der Kartendienst verlangt; sie steht in der Ecke der Karte."_s);
    m_AttributionAddress =
        AddressField(service.m_AttributionAddress, u"Die Seite, auf die die Quellenangabe verweist."_s);

    m_ApiKey = new QLineEdit(service.m_ApiKey, this);
    // Only the display is masked; text() still returns the real key, which FollowKey and Service
    // rely on.
    m_ApiKey->setEchoMode(QLineEdit::Password);
    m_ApiKey->setMinimumWidth(kAddressWidth);
    AddToolTip(m_ApiKey, u"Der API-Schlüssel für Google Maps; er wird nicht angezeigt."_s);
    connect(m_ApiKey, &QLineEdit::textChanged, this, &OptionsDialog::FollowKey);
}

void OptionsDialog::CreateLayout()
{
    auto* form = new QFormLayout;
    form->addRow(LabelFor(m_Kind, u"Kartendienst"_s, this), m_Kind);
    form->addRow(LabelFor(m_TileAddress, u"Kachel-Adresse der Straßenkarte"_s, this), m_TileAddress);
    form->addRow(LabelFor(m_SatelliteAddress, u"Kachel-Adresse für „Satellit“"_s, this), m_SatelliteAddress);
    form->addRow(LabelFor(m_TerrainAddress, u"Kachel-Adresse für „Gelände“"_s, this), m_TerrainAddress);
    form->addRow(LabelFor(m_Attribution, u"Quellenangabe"_s, this), m_Attribution);
    form->addRow(LabelFor(m_AttributionAddress, u"Adresse der Quellenangabe"_s, this), m_AttributionAddress);
    form->addRow(LabelFor(m_ApiKey, u"API-Schlüssel (Google Maps)"_s, this), m_ApiKey);

    auto* group = new QGroupBox(u"Karte im Fenster „Geodaten“"_s, this);
    group->setAccessibleName(group->title());
    group->setLayout(form);

    QPushButton* defaults = AddButton(
        u"Standardwerte"_s, u"Die Kachel-Adressen und die Quellenangabe von OpenStreetMap eintragen"_s);
    // Otherwise Enter could press this button and overwrite the typed addresses.
    defaults->setAutoDefault(false);
    connect(defaults, &QPushButton::clicked, this, &OptionsDialog::RestoreDefaults);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(ButtonRow(
        {defaults, AddOkButton(u"Die Einstellungen übernehmen"_s), AddCancelButton(u"Nichts ändern"_s)}));
}

void OptionsDialog::FollowKey()
{
    // A key of blanks counts as none, matching the trimming in Service.
    const bool hasKey = !m_ApiKey->text().trimmed().isEmpty();
    // A combo box has no call to disable one entry, so this goes through its model, by default a
    // QStandardItemModel. With another model the entry stays enabled, but the check below still
    // applies.
    auto* model = qobject_cast<QStandardItemModel*>(m_Kind->model());
    if (QStandardItem* item = model ? model->item(kScriptItem) : nullptr)
        item->setEnabled(hasKey);
    // Disabling the entry does not deselect it. Moving to the tiles emits currentIndexChanged,
    // which runs FollowService once connected. Typing a key again enables the entry but does not
    // choose it again.
    if (!hasKey && m_Kind->currentIndex() == kScriptItem)
        m_Kind->setCurrentIndex(kTilesItem);
}

void OptionsDialog::FollowService()
{
    // Disabled fields keep their text, and Service still reads them, so switching to the script
    // service and back loses no address.
    const bool tiles = m_Kind->currentIndex() != kScriptItem;
    for (QLineEdit* field :
         {m_TileAddress, m_SatelliteAddress, m_TerrainAddress, m_Attribution, m_AttributionAddress})
        field->setEnabled(tiles);
}

void OptionsDialog::RestoreDefaults()
{
    // A default-constructed MapService supplies the values. The chosen service and the API key are
    // left alone, and nothing takes effect before OK.
    const MapService defaults;
    m_TileAddress->setText(defaults.m_TileAddress);
    m_SatelliteAddress->clear();
    m_TerrainAddress->clear();
    m_Attribution->setText(defaults.m_Attribution);
    m_AttributionAddress->setText(defaults.m_AttributionAddress);
}

MapService OptionsDialog::Service() const
{
    MapService service;
    service.m_Kind =
        m_Kind->currentIndex() == kScriptItem ? MapService::Kind::Script : MapService::Kind::Tiles;
    // Only the street map address falls back to a default: a field holding just blanks yields the
    // default address. The other fields stay empty, which for satellite and terrain means that the
    // map type is not offered.
    const QString tiles = m_TileAddress->text().trimmed();
    service.m_TileAddress = tiles.isEmpty() ? GeoKeys::kKachelAdresse.m_Default.toString() : tiles;
    service.m_SatelliteAddress = m_SatelliteAddress->text().trimmed();
    service.m_TerrainAddress = m_TerrainAddress->text().trimmed();
    service.m_Attribution = m_Attribution->text().trimmed();
    service.m_AttributionAddress = m_AttributionAddress->text().trimmed();
    service.m_ApiKey = m_ApiKey->text().trimmed();
    return service;
}

void OptionsDialog::accept()
{
    // The check runs on the trimmed settings a caller would get from Service, not on the raw field
    // texts. InvalidField names one field at a time, so with two bad addresses the user sees the
    // second message only after correcting the first and pressing OK again.
    const MapService service = Service();
    // Each case that leaves the switch by break must set this, because the message below reads the
    // field's text; the other cases return.
    QLineEdit* field = nullptr;
    QString message;
    switch (service.InvalidField()) {
    case MapService::Field::None:
        DialogBase::accept();
        return;
    case MapService::Field::TileAddress:
        field = m_TileAddress;
        break;
    case MapService::Field::SatelliteAddress:
        field = m_SatelliteAddress;
        break;
    case MapService::Field::TerrainAddress:
        field = m_TerrainAddress;
        break;
    // This address is a page, not a tile pattern, so it gets its own message without the
    // placeholder rules.
    case MapService::Field::AttributionAddress:
        MessageBoxes::Inform(this,
                             u"Die Adresse der Quellenangabe „%1“ ist keine Webadresse. Sie beginnt mit "
                             u"https:// oder http://."_s.arg(m_AttributionAddress->text().trimmed()));
        m_AttributionAddress->setFocus();
        return;
    }
    MessageBoxes::Inform(
        this, u"Die Kachel-Adresse „%1“ kann nicht verwendet werden. Sie beginnt mit https:// "
              u"(http:// nur für einen Kachelserver auf diesem Rechner) und enthält die Platzhalter "
              u"{z}, {x} und {y} (dazu nur {s} und {r})."_s.arg(field->text().trimmed()));
    // The base accept was not called on this path, so the dialog stays open with all entries kept.
    field->setFocus();
}
