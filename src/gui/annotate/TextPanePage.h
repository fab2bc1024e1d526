#pragma once

#include <QList>
#include <QWidget>

class CatalogueEntry;
class ProjectDocument;
class PaneBroadcaster;
class StringTable;

// What the pages of the text pane work with: the document (null when there is none; the pages then
// fill and save but mark nothing modified), the broadcast to the other panes and the strings.
struct TextPageServices
{
    ProjectDocument* m_Doc = nullptr;
    PaneBroadcaster* m_Broadcaster = nullptr;
    const StringTable& m_Strings;
};

// The base of the text pane's pages: the entry a page shows, the controls it enables and disables
// together, and the way back into the entry. A page writes into its entry only what the user changed,
// so an entry that was only looked at stays as it was to the byte.
class TextPanePage : public QWidget
{
    Q_OBJECT

public:
    TextPanePage(const TextPageServices& services, QWidget* parent);

    CatalogueEntry* Entry() const { return m_Entry; }
    void SetEntry(CatalogueEntry* entry) { m_Entry = entry; }

    // Writes the controls into `entry` (nothing without one); false when a value was refused.
    virtual bool SaveToEntry(CatalogueEntry* entry);
    // Fills the controls from `entry`, or empties and disables them without one.
    virtual void LoadFromEntry(CatalogueEntry* entry);

Q_SIGNALS:
    // The user changed the shown entry; the document is marked modified already.
    void EntryEdited(CatalogueEntry* entry);

protected:
    void AddToEnableList(std::initializer_list<QWidget*> controls);
    void EnableControls(bool enable);
    // Marks the document modified after a change by the user; ignored while the page fills itself.
    void MarkModified();
    bool IsLoading() const { return m_Loading; }

    // Runs `fill` with the page's own change notices ignored.
    template <typename Fill> void Filling(Fill fill)
    {
        const bool before = m_Loading;
        m_Loading = true;
        fill();
        m_Loading = before;
    }

    const TextPageServices m_Services;

private:
    CatalogueEntry* m_Entry = nullptr;
    QList<QWidget*> m_EnableList;
    bool m_Loading = false;
};
