#pragma once

#include "core/playback/OverlayOptions.h"
#include "gui/kit/DialogBase.h"

#include <array>
#include <functional>
#include <QColor>

class TickLabelSlider;
class Profile;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog "Optionen für die Anzeige des Dateinamens im Videofenster": how long, where and in
// which look the player shows the file name over the video. It shows the stored options and stores
// them again on "OK", which is what its Accepted result means; "Abbrechen" stores nothing.
class OverlayOptionsDialog : public DialogBase
{
    Q_OBJECT

public:
    explicit OverlayOptionsDialog(Profile& profile, QWidget* parent = nullptr);

    // Shows `options` in the controls.
    void ShowOptions(const OverlayOptions& options);
    // The options as the controls show them; false when the display time is not a whole number.
    bool ReadControls(OverlayOptions& options) const;

    // The colours of the four colour buttons, in the order text, background, outline, shadow.
    enum ColorRole
    {
        textColor,
        backgroundColor,
        outlineColor,
        shadowColor,
        colorRoleCount
    };
    QColor ShownColor(ColorRole role) const { return m_Colors[role]; }

    // Asks the user for a colour, starting from `current`; an invalid colour when the user cancels.
    // The colour dialog unless replaced.
    std::function<QColor(QWidget* parent, const QColor& current, const QString& title)> m_ChooseColor;

public Q_SLOTS:
    void accept() override;

private:
    struct ColorRow
    {
        QPushButton* m_Button = nullptr;
        TickLabelSlider* m_Opacity = nullptr;
        QLabel* m_OpacityValue = nullptr;
    };

    void CreateControls();
    void CreateCodeCombos();
    void CreateColorRows();
    void CreateShadowSliders();
    void CreateButtons();
    void CreateLayout();
    void SetTabOrder();
    void FillFonts();
    QLabel* ValueLabelFor(TickLabelSlider* slider);
    void SetColor(ColorRole role, const QColor& color);
    void ChooseColor(ColorRole role);
    void ShowFont(const QString& family);

    Profile& m_Profile;

    QLineEdit* m_Anzeigedauer = nullptr;
    QComboBox* m_Position = nullptr;
    QComboBox* m_Schrift = nullptr;
    QComboBox* m_Groesse = nullptr;
    QComboBox* m_Kontur = nullptr;
    QCheckBox* m_Fett = nullptr;
    std::array<ColorRow, colorRoleCount> m_ColorRows;
    std::array<QColor, colorRoleCount> m_Colors;
    TickLabelSlider* m_Winkel = nullptr;
    QLabel* m_WinkelValue = nullptr;
    TickLabelSlider* m_Abstand = nullptr;
    QLabel* m_AbstandValue = nullptr;
    QPushButton* m_Standard = nullptr;
    QPushButton* m_Ok = nullptr;
    QPushButton* m_Abbrechen = nullptr;
};
