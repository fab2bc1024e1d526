#pragma once

#include "core/catalogue/MetadataRecord.h"
#include "core/catalogue/PaneMessage.h"
#include "core/geo/MapOptions.h"
#include "core/geo/MapPage.h"
#include "gui/kit/DialogBase.h"

#include <functional>
#include <memory>
#include <QColor>
#include <QSize>
#include <QTimer>
#include <QUrl>

class DriveProvider;
class CatalogueEntry;
class MapWebPage;
struct MapService;
class PaneMessageRelay;
class Profile;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWebEngineView;

// The modeless window "Geodaten": the track of one entry drawn on a map, with the map type (those the
// map service offers) and the line's width, opacity and colour to choose. The map comes from tiles
// drawn by Leaflet, or from the script service while it is chosen and has its key. Every change draws
// the page anew, and so does a new size of the script service's map, which has a fixed size; while
// the window is open it follows the list's current entry.
class MapDialog : public DialogBase
{
    Q_OBJECT

public:
    // `drives` resolves the entries' folders for the caption; the map service's address and key
    // are read from `profile` each time the page is made.
    MapDialog(DriveProvider& drives, const Profile& profile, QWidget* parent = nullptr);
    ~MapDialog() override;

    // The window of `parent`, made unless it is open already, shown and showing `entry`. It follows
    // the announcements of `relay` until it is closed; closing destroys it.
    static MapDialog* Open(QWidget& parent, DriveProvider& drives, const Profile& profile,
                           PaneMessageRelay& relay, CatalogueEntry* entry);

    // Shows the track of `entry` (null: none). The window keeps a copy of what it draws, so that
    // an entry removed from the list meanwhile is never read again.
    void ShowEntry(CatalogueEntry* entry);
    void OnPaneMessage(PaneMessage message, PaneMessageArgs& args);
    // Draws the page anew after the map service's settings changed: the map types offered follow
    // the service.
    void ServiceChanged();

    CatalogueEntry* Entry() const { return m_Entry; }
    const MapOptions& Options() const { return m_Options; }
    // The page handed to the browser last, and how often a page was made.
    const QString& PageText() const { return m_Page; }
    int PageCount() const { return m_PageCount; }
    QWebEngineView* View() const { return m_View; }
    MapWebPage* WebPage() const { return m_WebPage; }

    // Asks for another colour ("Andere ..."); the colour dialog unless a test replaces it. An
    // invalid colour means the user cancelled.
    std::function<QColor(const QColor& current, QWidget* parent)> m_AskColour;

Q_SIGNALS:
    // A new page went to the browser.
    void PageGenerated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WithdrawServedPage();
    void CreateControls();
    QWidget* CreateMapTypeGroup();
    void CreateLineControls();
    void CreateLayout();
    void Regenerate();
    // Shows only the map types the service offers; a chosen one it lacks becomes the map.
    void OfferMapTypes(const MapService& service);
    // Hands the script service's page to the browser: as a data address, or served from memory
    // when it is too large for that.
    void Load(const MapPage& maker);
    // Hands the page to the browser served from memory.
    void Serve();
    void SetColour(const QColor& colour);
    void ChooseOtherColour();
    void ReadLineWidth();

    DriveProvider& m_Drives;
    const Profile& m_Profile;
    MapOptions m_Options;
    CatalogueEntry* m_Entry = nullptr;
    MetadataRecords m_Points;
    QString m_Caption;
    QString m_Page;
    int m_PageCount = 0;
    QSize m_PageSize;
    QTimer m_ResizeTimer;
    QUrl m_ServedPage; // the page served by MapPageScheme, if the page is not handed over by setHtml
    bool m_RedrawOnResize = true;

    QList<QRadioButton*> m_MapTypes; // in the order of kMapTypeButtons
    QLineEdit* m_LineWidth = nullptr;
    QSlider* m_Opacity = nullptr;
    QLabel* m_OpacityValue = nullptr;
    QPushButton* m_Colour = nullptr;
    QCheckBox* m_NoControls = nullptr;
    QPushButton* m_Close = nullptr;
    QWebEngineView* m_View = nullptr;
    MapWebPage* m_WebPage = nullptr;
};
