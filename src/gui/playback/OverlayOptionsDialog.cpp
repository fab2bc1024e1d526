/*
 * Edits a set of overlay options in widgets and stores it in the profile only on acceptance. The
 * constructor creates the controls, lays them out and then fills them, in that order, because the
 * later steps use the widgets made by the first. ShowOptions and ReadControls translate in
 * opposite directions: combo boxes carry numeric codes as item data, while colours are packed into
 * integers and held in m_Colors, not in the widgets. The button for the standard settings only
 * refills the controls; accept reads them back, checks the display time and writes the profile.
 */
#include "gui/playback/OverlayOptionsDialog.h"

#include "core/platform/Profile.h"
#include "gui/kit/ColourSwatch.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/playback/TickLabelSlider.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Pairs a visible text with the number that is stored. The order of a table is the order in its
// combo box, and its first item is also the fallback for an unknown code.
struct CodeItem
{
    QStringView m_Text;
    int m_Code;
};

// The codes combine by bits: left 1, right 2, top 4, bottom 8. "Oben links" is 4 + 1 = 5 and
// "Unten rechts" is 8 + 2 = 10; 0 sets no side and means centred.
constexpr CodeItem kPositions[] = {{u"Zentriert", 0},   {u"Links", 1},       {u"Rechts", 2},
                                   {u"Oben", 4},        {u"Unten", 8},       {u"Oben links", 5},
                                   {u"Oben rechts", 6}, {u"Unten links", 9}, {u"Unten rechts", 10}};
// The numbers run against the size: the larger the code, the smaller the text. An unknown code
// such as 10 is shown as the first item, "Kleiner".
constexpr CodeItem kSizes[] = {
    {u"Kleiner", 20}, {u"Klein", 18}, {u"Normal", 16}, {u"Groß", 12}, {u"Größer", 6}};
constexpr CodeItem kThicknesses[] = {{u"Keine", 0}, {u"Dünn", 2}, {u"Normal", 4}, {u"Dick", 6}};

// Used by ReadControls when no font is selected.
const QString kDefaultFont = u"Arial"_s;

// Taking the array by reference lets the compiler deduce its length. The code goes into the item's
// default data role, where findData and itemData look for it.
template <std::size_t N> void FillCodes(QComboBox* combo, const CodeItem (&items)[N])
{
    for (const CodeItem& item : items)
        combo->addItem(item.m_Text.toString(), item.m_Code);
}

// Selects the first item with `code`, or the first item when none has it.
void ShowCode(QComboBox* combo, int code)
{
    // findData returns -1 for an unknown code, which is raised to 0. A stored position of 3 is
    // thus shown as "Zentriert", and "OK" then stores 0.
    combo->setCurrentIndex(qMax(0, combo->findData(code)));
}

// The code of the selected item; the first item's when nothing is selected.
int CodeOf(const QComboBox* combo)
{
    const int index = combo->currentIndex() < 0 ? 0 : combo->currentIndex();
    return combo->itemData(index).toInt();
}

// The stored colours keep red in the lowest byte, then green, then blue.
QColor ColorOf(int systemColor)
{
    // Unsigned, so that the shifts bring in zeros even for a negative number. 0xFF8000 gives red
    // 0, green 128 and blue 255; the highest byte is ignored.
    const quint32 value = quint32(systemColor);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The inverse of ColorOf for the three colour bytes: red 0, green 128, blue 255 become 0xFF8000
// again. Alpha is dropped, and the highest byte of the result is 0.
int SystemColorOf(const QColor& color)
{
    return int(quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16);
}

struct ColorRowTexts
{
    QString m_Button;
    QString m_Opacity;
};

// Indexed by ColorRole, so the rows must keep the order of that enum. The button text also serves
// as the title when a colour is chosen.
const ColorRowTexts kColorRowTexts[OverlayOptionsDialog::colorRoleCount] = {
    {u"Schriftfarbe"_s, u"Deckkraft der Schrift"_s},
    {u"Hintergrundfarbe"_s, u"Deckkraft des Hintergrunds"_s},
    {u"Konturfarbe"_s, u"Deckkraft der Kontur"_s},
    {u"Schattenfarbe"_s, u"Deckkraft des Schattens"_s},
};

} // namespace

OverlayOptionsDialog::OverlayOptionsDialog(Profile& profile, QWidget* parent)
    : DialogBase(parent), m_ChooseColor([](QWidget* owner, const QColor& current, const QString& title) {
          return QColorDialog::getColor(current, owner, title);
      }),
      m_Profile(profile)
{
    setWindowTitle(u"Optionen für die Anzeige des Dateinamens im Videofenster"_s);
    CreateControls();
    CreateLayout();
    // Needs the finished controls, including the font list, since ShowFont searches it for the
    // stored font.
    ShowOptions(OverlayOptions::ReadOverlayOptions(m_Profile));
    m_Anzeigedauer->setFocus();
}

void OverlayOptionsDialog::CreateControls()
{
    m_Anzeigedauer = new QLineEdit(this);
    // The upper limit of nine digits fits an int, so typed digits cannot overflow in ReadControls.
    // A validator still lets the user leave the field empty, which is why ReadControls checks the
    // text again.
    m_Anzeigedauer->setValidator(new QIntValidator(0, 999999999, m_Anzeigedauer));
    m_Schrift = new QComboBox(this);
    FillFonts();
    m_Fett = new QCheckBox(u"Fettschrift"_s, this);
    m_Fett->setAccessibleName(m_Fett->text());
    AddToolTip(m_Fett, u"Die Schrift wird in fett dargestellt."_s);
    CreateCodeCombos();
    CreateColorRows();
    CreateShadowSliders();
    CreateButtons();
}

void OverlayOptionsDialog::CreateCodeCombos()
{
    m_Position = new QComboBox(this);
    FillCodes(m_Position, kPositions);
    m_Groesse = new QComboBox(this);
    FillCodes(m_Groesse, kSizes);
    m_Kontur = new QComboBox(this);
    FillCodes(m_Kontur, kThicknesses);
}

void OverlayOptionsDialog::FillFonts()
{
    // The font list can take a moment on systems with many fonts.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families) {
        // Fonts of fixed bitmap sizes and those the system keeps for its own interface are left
        // out of the choice.
        if (QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family))
            m_Schrift->addItem(family);
    }
    QApplication::restoreOverrideCursor();
}

void OverlayOptionsDialog::ShowFont(const QString& family)
{
    // A stored font that this system lacks stays in the list, so "OK" does not replace it unasked;
    // the player falls back on a font of its own for it.
    int index = m_Schrift->findText(family, Qt::MatchFixedString);
    // The search ignores case, so a stored "arial" selects "Arial" and "OK" stores the list's
    // spelling. A font inserted here is found by the next call and not added twice. With an empty
    // name the index stays -1, nothing is selected and ReadControls falls back on kDefaultFont.
    if (index < 0 && !family.isEmpty()) {
        m_Schrift->insertItem(0, family);
        index = 0;
    }
    m_Schrift->setCurrentIndex(index);
}

QLabel* OverlayOptionsDialog::ValueLabelFor(TickLabelSlider* slider)
{
    auto* value = new QLabel(this);
    // A fixed minimum wide enough for a minus sign and four digits keeps the columns from shifting
    // while a slider moves.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(u"-3600"_s));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // valueChanged reports only later changes, so the starting value is written by hand.
    value->setNum(slider->value());
    connect(slider, &QSlider::valueChanged, value, qOverload<int>(&QLabel::setNum));
    return value;
}

void OverlayOptionsDialog::CreateColorRows()
{
    for (int role = 0; role < colorRoleCount; ++role) {
        ColorRow& row = m_ColorRows[role];
        row.m_Button = new QPushButton(kColorRowTexts[role].m_Button, this);
        row.m_Button->setAccessibleName(row.m_Button->text());
        // The role is captured by value, since the loop variable is gone by the time of a click;
        // the button's row needs no other lookup.
        connect(row.m_Button, &QPushButton::clicked, this, [this, role] { ChooseColor(ColorRole(role)); });
        row.m_Opacity = new TickLabelSlider(this);
        row.m_Opacity->SetUp(0, 255, 64, {0, 255});
        // Made after SetUp, because the label takes over the value the slider has at this moment.
        row.m_OpacityValue = ValueLabelFor(row.m_Opacity);
    }
}

void OverlayOptionsDialog::CreateShadowSliders()
{
    m_Winkel = new TickLabelSlider(this);
    m_Winkel->SetUp(-360, 360, 144, {-360, 360, -45});
    m_WinkelValue = ValueLabelFor(m_Winkel);
    m_Abstand = new TickLabelSlider(this);
    m_Abstand->SetUp(0, 100, 20, {0, 100, 20});
    m_AbstandValue = ValueLabelFor(m_Abstand);
}

void OverlayOptionsDialog::CreateButtons()
{
    m_Standard =
        AddButton(u"Standardeinstellung"_s, u"Alle Optionen werden auf Standardwerte zurückgesetzt."_s);
    // A default-constructed OverlayOptions supplies the standard values. They reach only the
    // controls, so "Abbrechen" still leaves the stored options as they were.
    connect(m_Standard, &QPushButton::clicked, this, [this] { ShowOptions(OverlayOptions()); });
    m_Ok = AddOkButton(QString());
    m_Abbrechen = AddCancelButton(QString());
    for (QPushButton* button : {m_Standard, m_Ok, m_Abbrechen}) {
        button->setAccessibleName(button->text());
        // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
        // then take over the Enter key from "OK".
        button->setAutoDefault(false);
    }
    m_Ok->setDefault(true);
}

void OverlayOptionsDialog::CreateLayout()
{
    auto* text = new QGridLayout;
    int line = 0;
    // Captures the line counter by reference, so each call moves on to the next grid line. The
    // field spans columns 1 and 2.
    auto addRow = [&](QWidget* field, const QString& label) {
        text->addWidget(LabelFor(field, label, this), line, 0);
        text->addWidget(field, line, 1, 1, 2);
        ++line;
    };
    addRow(m_Anzeigedauer, u"Anzeigedauer in Millisekunden"_s);
    addRow(m_Position, u"Position im Videofenster"_s);
    addRow(m_Schrift, u"Schrift"_s);
    addRow(m_Groesse, u"Relative Schriftgröße"_s);
    addRow(m_Kontur, u"Kontur Stärke"_s);
    // The check box carries its own text, so it gets no label and the cell to its left stays
    // empty.
    text->addWidget(m_Fett, line++, 1);
    text->setColumnStretch(2, 1);

    auto* colors = new QGridLayout;
    // The texts beside a slider stand level with its groove, above the strip of marks.
    auto addSlider = [&](int line, TickLabelSlider* slider, const QString& label, QLabel* value) {
        // The grid's columns are button, label, slider and value; this loop fills 1 and 3. The
        // minimum height together with the top alignment puts both texts level with the groove.
        for (QLabel* text : {LabelFor(slider, label, this), value}) {
            text->setMinimumHeight(slider->SliderHeight());
            colors->addWidget(text, line, text == value ? 3 : 1, Qt::AlignTop);
        }
        colors->addWidget(slider, line, 2);
    };
    for (int role = 0; role < colorRoleCount; ++role) {
        const ColorRow& row = m_ColorRows[role];
        colors->addWidget(row.m_Button, role, 0, Qt::AlignTop);
        addSlider(role, row.m_Opacity, kColorRowTexts[role].m_Opacity, row.m_OpacityValue);
    }
    addSlider(colorRoleCount, m_Winkel, u"Schattenwinkel"_s, m_WinkelValue);
    addSlider(colorRoleCount + 1, m_Abstand, u"Schattenabstand"_s, m_AbstandValue);
    colors->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_Standard);
    buttons->addStretch();
    buttons->addWidget(m_Ok);
    buttons->addWidget(m_Abbrechen);

    // Constructed with the dialog as parent, this becomes its layout; the grids and the button row
    // made above pass to it through addLayout.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(text);
    layout->addSpacing(8);
    layout->addLayout(colors);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    SetTabOrder();
}

void OverlayOptionsDialog::SetTabOrder()
{
    // Top to bottom, left to right, as the controls stand.
    QList<QWidget*> order{m_Anzeigedauer, m_Position, m_Schrift, m_Groesse, m_Kontur, m_Fett};
    for (const ColorRow& row : m_ColorRows)
        order << row.m_Button << row.m_Opacity;
    order << m_Winkel << m_Abstand << m_Standard << m_Ok << m_Abbrechen;
    // Each call places one control directly after its predecessor, so the pairs must be linked
    // from front to back. The 19 controls here take 18 calls.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void OverlayOptionsDialog::SetColor(ColorRole role, const QColor& color)
{
    // The only place that writes m_Colors, which keeps the stored colour, the swatch and the
    // description in step. Change a colour through here, or the button shows something other than
    // what ReadControls returns.
    m_Colors[role] = color;
    QPushButton* button = m_ColorRows[role].m_Button;
    button->setIcon(ColourSwatch(color, QSize(24, 14)));
    // The colour itself for screen readers, which cannot see the swatch.
    button->setAccessibleDescription(color.name(QColor::HexRgb).toUpper());
}

void OverlayOptionsDialog::ChooseColor(ColorRole role)
{
    const QColor chosen = m_ChooseColor(this, m_Colors[role], kColorRowTexts[role].m_Button);
    // A cancelled choice comes back as an invalid colour and leaves the current one in place.
    if (chosen.isValid())
        SetColor(role, chosen);
}

void OverlayOptionsDialog::ShowOptions(const OverlayOptions& options)
{
    m_Anzeigedauer->setText(QString::number(options.m_DisplayTime));
    ShowCode(m_Position, options.m_Position);
    ShowFont(options.m_Font);
    ShowCode(m_Groesse, options.m_RelFontSize);
    ShowCode(m_Kontur, options.m_OutlineThickness);
    m_Fett->setChecked(options.m_Bold);
    // Both arrays are indexed by ColorRole and must list text, background, outline and shadow in
    // that order; a swap would show one role's value in another's row.
    const int opacities[colorRoleCount] = {options.m_Opacity, options.m_BackgroundOpacity,
                                           options.m_OutlineOpacity, options.m_ShadowOpacity};
    const int colors[colorRoleCount] = {options.m_Color, options.m_BackgroundColor, options.m_OutlineColor,
                                        options.m_ShadowColor};
    for (int role = 0; role < colorRoleCount; ++role) {
        m_ColorRows[role].m_Opacity->setValue(opacities[role]);
        SetColor(ColorRole(role), ColorOf(colors[role]));
    }
    m_Winkel->setValue(options.m_ShadowAngle);
    m_Abstand->setValue(options.m_ShadowDistance);
}

bool OverlayOptionsDialog::ReadControls(OverlayOptions& options) const
{
    bool whole = false;
    // An empty text, letters or a number beyond the range of int all make the conversion fail;
    // spaces around the number are allowed.
    const int displayTime = m_Anzeigedauer->text().trimmed().toInt(&whole);
    // Left before the first assignment, so on failure the caller's options are unchanged.
    if (!whole)
        return false;
    options.m_DisplayTime = displayTime;
    options.m_Position = CodeOf(m_Position);
    // The combo box is not editable, so the current text is always an item of the list, possibly
    // the one ShowFont inserted.
    options.m_Font = m_Schrift->currentIndex() < 0 ? kDefaultFont : m_Schrift->currentText();
    options.m_RelFontSize = CodeOf(m_Groesse);
    options.m_OutlineThickness = CodeOf(m_Kontur);
    options.m_Bold = m_Fett->isChecked();
    options.m_Opacity = m_ColorRows[textColor].m_Opacity->value();
    options.m_BackgroundOpacity = m_ColorRows[backgroundColor].m_Opacity->value();
    options.m_OutlineOpacity = m_ColorRows[outlineColor].m_Opacity->value();
    options.m_ShadowOpacity = m_ColorRows[shadowColor].m_Opacity->value();
    // Colours come from m_Colors, since the buttons only display them.
    options.m_Color = SystemColorOf(m_Colors[textColor]);
    options.m_BackgroundColor = SystemColorOf(m_Colors[backgroundColor]);
    options.m_OutlineColor = SystemColorOf(m_Colors[outlineColor]);
    options.m_ShadowColor = SystemColorOf(m_Colors[shadowColor]);
    options.m_ShadowAngle = m_Winkel->value();
    options.m_ShadowDistance = m_Abstand->value();
    return true;
}

void OverlayOptionsDialog::accept()
{
    OverlayOptions options;
    // Returning without the base class keeps the dialog open and the profile untouched. The text
    // is selected so that typing replaces it.
    if (!ReadControls(options)) {
        MessageBoxes::Inform(this, u"Bitte geben Sie eine ganze Zahl ein."_s);
        m_Anzeigedauer->setFocus();
        m_Anzeigedauer->selectAll();
        return;
    }
    // Written before the dialog closes, so the profile is up to date when the caller sees
    // Accepted.
    options.WriteOverlayOptions(m_Profile);
    DialogBase::accept();
}
