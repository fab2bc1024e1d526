#pragma once

#include "core/geo/MapService.h"
#include "gui/kit/DialogBase.h"

class QComboBox;
class QLineEdit;

// The dialog "Optionen": where the map window's map comes from. The tile service (OpenStreetMap
// unless another one is entered) with the addresses of its map types and the attribution it
// requires, or the script service Google Maps with its API key, which may be chosen once a key is
// typed. "OK" takes the settings only when every address can be used.
class OptionsDialog : public DialogBase
{
    Q_OBJECT

public:
    explicit OptionsDialog(const MapService& service, QWidget* parent = nullptr);

    // The settings as the dialog shows them; an empty map address is the default one.
    MapService Service() const;

    void accept() override;

private:
    void CreateControls(const MapService& service);
    void CreateLayout();
    QLineEdit* AddressField(const QString& text, const QString& toolTip);
    // "Google Maps" can be chosen only while a key is typed; without one the tiles draw the map.
    void FollowKey();
    void FollowService();
    void RestoreDefaults();

    QComboBox* m_Kind = nullptr;
    QLineEdit* m_TileAddress = nullptr;
    QLineEdit* m_SatelliteAddress = nullptr;
    QLineEdit* m_TerrainAddress = nullptr;
    QLineEdit* m_Attribution = nullptr;
    QLineEdit* m_AttributionAddress = nullptr;
    QLineEdit* m_ApiKey = nullptr;
};
