#pragma once

#include <QString>

class CatalogueEntry;

// The announcements that the list, the panes and the windows exchange through the main frame.
enum class PaneMessage
{
    ResetDlg,          // forget the entry without writing back
    DlgToListe,        // write pending edits into the current entry
    ListeToDlg,        // show the announced entry (null unless exactly one row is marked)
    ListeChange,       // the displayed list changed
    ListeMark,         // the marking changed; scroll the announced entry into view
    ThumbnailCreated,  // a thumbnail was made
    ChangeVisualStyle, // take the new colours
    GetSetPosition,    // get or set the playing position
    GetSelectedItem,   // hand out the next marked row
    PropertyGriddata,  // show the media record of a DVD title
};

// The registered name of a message, as logs and tests show it.
QString PaneMessageName(PaneMessage message);

struct PaneMessageArgs
{
    CatalogueEntry* entry = nullptr;
    void* request = nullptr;
};

// What the scene page asks of the players with GetSetPosition: the position now playing (the player
// writes it), or a position to jump to. Milliseconds; -1 is no position.
struct PositionRequest
{
    enum Mode : qint32
    {
        getPosition = 1,
        setPosition = 2
    };

    qint32 m_Mode = getPosition;
    qint64 m_Position = -1;
};

// Whoever delivers announcements to the panes (the main frame), in their fixed order.
class PaneBroadcaster
{
public:
    virtual ~PaneBroadcaster() = default;
    virtual void BroadcastToPanes(PaneMessage message, PaneMessageArgs& args) = 0;
};
