/*
 * Shows the geo data of one catalogue entry on a map in an embedded browser, in a window that
 * stays open beside the main one. Entries come in through Open() or as pane messages, and the
 * controls change the map options; both ways end in Regenerate(), which builds a whole new page
 * from the points, the options and the map service in the profile. The page goes to the browser
 * either directly as HTML or through the program's own URL scheme, where it stays published until
 * the next page or the end of the window.
 */
#include "gui/geo/MapDialog.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/geo/LeafletPage.h"
#include "core/geo/MapService.h"
#include "core/platform/TextForms.h"
#include "gui/geo/MapPageScheme.h"
#include "gui/geo/MapWebPage.h"
#include "gui/kit/ColourSwatch.h"
#include "gui/kit/PaneMessageRelay.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The slider counts in tenths of the opacity: position 7 stands for 7 / 10 = 0.7.
constexpr int kSliderSteps = 10;
// A window dragged to a new size is drawn anew once it rests.
constexpr int kResizeSettleMs = 150;
const QColor kAutomaticColour(0, 0, 255);
// setHtml() hands the page over as a data URL, which the browser takes only up to 2 MB; a long track
// makes a larger page.
constexpr qsizetype kLargestPageInMemory = 2 * 1000 * 1000;

// One radio button: its label and the name of the map type as the options and the services know
// it.
struct MapTypeButton
{
    QStringView m_Text;
    QStringView m_Type;
};
// The order counts: OfferMapTypes() pairs these rows with the buttons in m_MapTypes by index.
constexpr MapTypeButton kMapTypeButtons[] = {{u"Straßenkarte", u"ROADMAP"},
                                             {u"Satellit", u"SATELLITE"},
                                             {u"Hybrid", u"HYBRID"},
                                             {u"Gelände", u"TERRAIN"}};

// The colour button's picture.
constexpr QSize kSwatch(32, 14);

// The options keep a colour without the leading '#': "0000ff" becomes "#0000ff", blue.
QColor ColourOf(const QString& digits)
{
    return QColor(u'#' + digits);
}

} // namespace

// Keeps references to the drives and the profile, so both must outlive the window. No page is made
// here; the first one comes with ShowEntry().
MapDialog::MapDialog(DriveProvider& drives, const Profile& profile, QWidget* parent)
    : DialogBase(parent), m_AskColour([](const QColor& current, QWidget* owner) {
          return QColorDialog::getColor(current, owner, u"Linienfarbe"_s);
      }),
      m_Drives(drives), m_Profile(profile)
{
    setModal(false);
    setSizeGripEnabled(true);
    setWindowTitle(MapPage::Caption(nullptr, nullptr));
    m_ResizeTimer.setSingleShot(true);
    m_ResizeTimer.setInterval(kResizeSettleMs);
    connect(&m_ResizeTimer, &QTimer::timeout, this, &MapDialog::Regenerate);
    // Closing ("Fenster schließen", Escape, the title bar) ends the window; the next command makes a
    // fresh one with the initial settings.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    // The controls must exist before the layout places them. Their start values are set before
    // their signals are connected, because Regenerate() needs the browser view, which is created
    // last.
    CreateControls();
    CreateLayout();
    resize(900, 700);
}

MapDialog::~MapDialog()
{
    // The published page is held by the shared MapPageScheme, not by this window, and would
    // outlast it.
    WithdrawServedPage();
}

void MapDialog::WithdrawServedPage()
{
    // The exchange empties m_ServedPage while handing over the old address, so a second call does
    // nothing.
    if (!m_ServedPage.isEmpty())
        MapPageScheme::Instance().Withdraw(std::exchange(m_ServedPage, QUrl()));
}

// Reuses the open map window or makes a new one, then shows the entry in it. The window belongs to
// `parent` but deletes itself on closing, so a caller must not keep the returned pointer beyond
// that.
MapDialog* MapDialog::Open(QWidget& parent, DriveProvider& drives, const Profile& profile,
                           PaneMessageRelay& relay, CatalogueEntry* entry)
{
    MapDialog* window = nullptr;
    for (MapDialog* open : parent.findChildren<MapDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A closed window remains a child until the event loop deletes it; being hidden, it is
        // passed over here.
        if (open->isVisible())
            window = open;
    }
    if (!window) {
        window = new MapDialog(drives, profile, &parent);
        // Connected only for a new window; repeating it for a reused one would deliver each
        // message twice.
        connect(&relay, &PaneMessageRelay::Delivered, window, &MapDialog::OnPaneMessage);
    }
    // Shown before the entry is set, because Regenerate() takes the size of the browser view,
    // which the layout settles on showing.
    window->show();
    window->raise();
    window->activateWindow();
    window->ShowEntry(entry);
    return window;
}

void MapDialog::CreateControls()
{
    CreateLineControls();
    m_NoControls = new QCheckBox(u"Ohne Steuerelemente"_s, this);
    m_NoControls->setAccessibleName(m_NoControls->text());
    AddToolTip(m_NoControls, u"Die Karte ohne ihre Bedienelemente zeigen."_s);
    connect(m_NoControls, &QCheckBox::toggled, this, [this](bool checked) {
        m_Options.m_NoControls = checked;
        Regenerate();
    });

    m_Close = AddButton(u"Fenster schließen"_s, QString());
    m_Close->setAccessibleName(m_Close->text());
    // Return in the width field takes the width; it must not close the window.
    m_Close->setAutoDefault(false);
    connect(m_Close, &QPushButton::clicked, this, &QDialog::reject);

    m_WebPage = new MapWebPage(this);
    m_View = new QWebEngineView(this);
    m_View->setPage(m_WebPage);
    m_View->setAccessibleName(u"Karte"_s);
    // The view's size changes reach this window through eventFilter().
    m_View->installEventFilter(this);
}

QWidget* MapDialog::CreateMapTypeGroup()
{
    auto* group = new QGroupBox(u"Kartentyp"_s, this);
    group->setAccessibleName(group->title());
    auto* layout = new QHBoxLayout(group);
    for (const MapTypeButton& info : kMapTypeButtons) {
        auto* radio = new QRadioButton(info.m_Text.toString(), group);
        radio->setAccessibleName(radio->text());
        // Checked before the signal is connected, so that building the group draws no map.
        radio->setChecked(info.m_Type == m_Options.m_MapType);
        const QString type = info.m_Type.toString();
        connect(radio, &QRadioButton::toggled, this, [this, type](bool checked) {
            // A change of type signals twice, once from the button going off and once from the one
            // going on; only the latter may redraw.
            if (!checked)
                return;
            m_Options.m_MapType = type;
            Regenerate();
        });
        layout->addWidget(radio);
        m_MapTypes.append(radio);
    }
    return group;
}

void MapDialog::CreateLineControls()
{
    m_LineWidth = new QLineEdit(QString::number(m_Options.m_LineWidth), this);
    m_LineWidth->setMaximumWidth(60);
    AddToolTip(m_LineWidth, u"Breite der Linie in Pixel; sie gilt, sobald das Feld verlassen wird."_s);
    connect(m_LineWidth, &QLineEdit::editingFinished, this, &MapDialog::ReadLineWidth);

    m_Opacity = new QSlider(Qt::Horizontal, this);
    m_Opacity->setRange(0, kSliderSteps);
    // Rounded because a decimal fraction is not exact in binary: a product slightly below 7 must
    // still give position 7.
    m_Opacity->setValue(qRound(m_Options.m_Opacity * kSliderSteps));
    m_Opacity->setTickPosition(QSlider::TicksBelow);
    m_Opacity->setPageStep(1);
    m_Opacity->setMinimumWidth(120);
    m_OpacityValue = new QLabel(FormatDecimal(m_Options.m_Opacity, 1), this);
    connect(m_Opacity, &QSlider::valueChanged, this, [this](int position) {
        m_Options.m_Opacity = double(position) / kSliderSteps;
        // The label is set first, as the description below is built from its text.
        m_OpacityValue->setText(FormatDecimal(m_Options.m_Opacity, 1));
        // Screen readers announce the slider's value as the opacity the line gets.
        m_Opacity->setAccessibleDescription(u"Deckkraft %1"_s.arg(m_OpacityValue->text()));
        Regenerate();
    });
    // The handler has not run yet, so the initial value is described here.
    m_Opacity->setAccessibleDescription(u"Deckkraft %1"_s.arg(m_OpacityValue->text()));

    m_Colour = new QPushButton(this);
    m_Colour->setAutoDefault(false);
    m_Colour->setIcon(ColourSwatch(ColourOf(m_Options.m_Colour), kSwatch));
    m_Colour->setIconSize(QSize(32, 14));
    AddToolTip(m_Colour, u"Farbe der Linie"_s);
    auto* menu = new QMenu(m_Colour);
    menu->addAction(ColourSwatch(kAutomaticColour, kSwatch), u"Automatisch"_s, this,
                    [this] { SetColour(kAutomaticColour); });
    menu->addAction(u"Andere"_s, this, &MapDialog::ChooseOtherColour);
    m_Colour->setMenu(menu);
}

void MapDialog::CreateLayout()
{
    auto* line = new QGridLayout;
    line->addWidget(LabelFor(m_LineWidth, u"Linienbreite (Pixel)"_s, this), 0, 0);
    line->addWidget(m_LineWidth, 0, 1);
    line->addWidget(LabelFor(m_Opacity, u"Linientransparenz"_s, this), 1, 0);
    auto* slider = new QHBoxLayout;
    slider->addWidget(m_Opacity);
    slider->addWidget(m_OpacityValue);
    line->addLayout(slider, 1, 1);
    line->addWidget(LabelFor(m_Colour, u"Linienfarbe"_s, this), 0, 2);
    line->addWidget(m_Colour, 0, 3, Qt::AlignLeft);
    line->addWidget(m_NoControls, 1, 2, 1, 2);

    auto* top = new QHBoxLayout;
    top->addWidget(CreateMapTypeGroup());
    top->addSpacing(12);
    top->addLayout(line);
    top->addStretch();
    top->addWidget(m_Close, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addLayout(top);
    // The stretch gives the map all the height the controls do not need.
    layout->addWidget(m_View, 1);
}

// `entry` may be null: the points are then empty and a page is still made.
void MapDialog::ShowEntry(CatalogueEntry* entry)
{
    m_Entry = entry;
    m_Points = entry ? entry->m_Geodaten.Records() : MetadataRecords();
    setWindowTitle(MapPage::Caption(entry, &m_Drives));
    Regenerate();
}

void MapDialog::OnPaneMessage(PaneMessage message, PaneMessageArgs& args)
{
    switch (message) {
    case PaneMessage::ListeToDlg:
        ShowEntry(args.entry);
        break;
    // Regenerate() draws from m_Points and does not touch m_Entry, so the controls can still
    // redraw the last map after this.
    case PaneMessage::ResetDlg:
        // The page stays; the entry may be about to go.
        m_Entry = nullptr;
        break;
    case PaneMessage::ChangeVisualStyle:
        Regenerate();
        break;
    default:
        break;
    }
}

// Watches the browser view's size. Each further resize restarts the timer: with events at 0, 100
// and 200 ms the map is drawn once, at about 350 ms. A size equal to that of the last page starts
// nothing, and the event is passed on in every case.
bool MapDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The tile map fills the browser by itself; the script service's map has the size of its page.
    if (watched == m_View && event->type() == QEvent::Resize && isVisible() && m_RedrawOnResize &&
        m_View->size() != m_PageSize)
        m_ResizeTimer.start();
    return DialogBase::eventFilter(watched, event);
}

// The service is read from the profile again, so the new choice must be stored there before this
// call.
void MapDialog::ServiceChanged()
{
    Regenerate();
}

// Builds the page for the current points and options and hands it to the browser. Everything that
// changes the map ends here, and service and profile settings are read anew each time.
void MapDialog::Regenerate()
{
    // A redraw still waiting for a resize is covered by this one.
    m_ResizeTimer.stop();
    m_PageSize = m_View->size();
    const MapService service = MapService::Read(m_Profile);
    // Must come before the page is built, as it may replace the chosen map type.
    OfferMapTypes(service);
    m_WebPage->ClearScriptErrors();
    m_RedrawOnResize = service.UsesScript();
    // Tile services ask to be told which program loads their tiles; the script service gets the
    // browser's own user agent, which its script checks.
    m_WebPage->profile()->setHttpUserAgent(
        service.UsesScript() ? QString() : MapService::UserAgent(QCoreApplication::applicationVersion()));
    if (service.UsesScript()) {
        const MapPage maker = MapPage::FromProfile(m_Profile);
        m_Page = maker.WindowPage(m_Points, m_Options, m_PageSize);
        Load(maker);
    } else {
        m_Page = LeafletPage(service, MapPageScheme::LibraryAddress()).Page(m_Points, m_Options);
        Serve();
    }
    ++m_PageCount;
    // Tells that the page was made and handed over; the browser may still be loading it.
    Q_EMIT PageGenerated();
}

// Shows only the buttons of the types the service has and checks the chosen one. A type the
// service lacks is replaced by the first of kMapTypes.
void MapDialog::OfferMapTypes(const MapService& service)
{
    if (!service.Offers(m_Options.m_MapType))
        m_Options.m_MapType = MapOptions::kMapTypes[0].toString();
    for (qsizetype i = 0; i < m_MapTypes.size(); ++i) {
        const QStringView type = kMapTypeButtons[i].m_Type;
        m_MapTypes[i]->setVisible(service.Offers(type));
        // Without the blocker, checking a button would call Regenerate() from within itself. The
        // button that goes off as a result is not blocked, but its handler ignores that signal.
        const QSignalBlocker quiet(m_MapTypes[i]);
        m_MapTypes[i]->setChecked(type == m_Options.m_MapType);
    }
}

void MapDialog::Load(const MapPage& maker)
{
    // Measured in UTF-8 bytes, not characters: an umlaut counts as two.
    if (m_Page.toUtf8().size() >= kLargestPageInMemory) {
        Serve();
        return;
    }
    WithdrawServedPage();
    // The base address is what relative links in the page are resolved against.
    m_WebPage->setHtml(m_Page, QUrl(maker.BaseUrl()));
}

void MapDialog::Serve()
{
    // Never as a local file: a page that loads the service's scripts or tiles must not be able to
    // read files.
    WithdrawServedPage();
    // m_ServedPage remembers a single address, so the old page has to be withdrawn before this
    // overwrites it.
    m_ServedPage = MapPageScheme::Instance().Publish(m_Page.toUtf8());
    m_WebPage->load(m_ServedPage);
}

// editingFinished comes on Return and again when the field loses the focus; comparing the widths
// saves the second redraw.
void MapDialog::ReadLineWidth()
{
    const int width = MapOptions::LineWidthFromText(m_LineWidth->text());
    if (width == m_Options.m_LineWidth)
        return;
    m_Options.m_LineWidth = width;
    Regenerate();
}

void MapDialog::SetColour(const QColor& colour)
{
    // Only red, green and blue are kept; the opacity comes from the slider alone.
    m_Options.m_Colour = MapOptions::ColourDigits(colour.red(), colour.green(), colour.blue());
    // The swatch is made from the stored digits, so the button shows the colour the options hold.
    m_Colour->setIcon(ColourSwatch(ColourOf(m_Options.m_Colour), kSwatch));
    Regenerate();
}

void MapDialog::ChooseOtherColour()
{
    const QColor colour = m_AskColour(ColourOf(m_Options.m_Colour), this);
    // A cancelled colour dialog returns an invalid colour, and the line keeps its own.
    if (colour.isValid())
        SetColour(colour);
}
