#pragma once

#include <QList>
#include <QWidget>

class CListData;
class CLumikatDoc;
class CPaneBroadcaster;
class CStringTable;

// What the pages of the text pane work with: the document (null when there is none; the pages then
// fill and save but mark nothing modified), the broadcast to the other panes and the strings.
struct CTextPageServices
{
    CLumikatDoc* m_Doc = nullptr;
    CPaneBroadcaster* m_Broadcaster = nullptr;
    const CStringTable& m_Strings;
};

// The base of the text pane's pages: the entry a page shows, the controls it enables and disables
// together, and the way back into the entry. A page writes into its entry only what the user changed,
// so an entry that was only looked at stays as it was to the byte.
class CBasisDlgText : public QWidget
{
    Q_OBJECT

public:
    CBasisDlgText(const CTextPageServices& services, QWidget* parent);

    CListData* Entry() const { return m_Entry; }
    void SetEntry(CListData* entry) { m_Entry = entry; }

    // Writes the controls into `entry` (nothing without one); false when a value was refused.
    virtual bool SaveToEntry(CListData* entry);
    // Fills the controls from `entry`, or empties and disables them without one.
    virtual void LoadFromEntry(CListData* entry);

Q_SIGNALS:
    // The user changed the shown entry; the document is marked modified already.
    void EntryEdited(CListData* entry);

protected:
    void AddToEnableList(std::initializer_list<QWidget*> controls);
    void EnableControls(bool enable);
    // Marks the document modified after a change by the user; ignored while the page fills itself.
    void MarkModified();
    bool IsLoading() const { return m_Loading; }

    // Runs `fill` with the page's own change notices ignored.
    template<typename Fill>
    void Filling(Fill fill)
    {
        const bool before = m_Loading;
        m_Loading = true;
        fill();
        m_Loading = before;
    }

    const CTextPageServices m_Services;

private:
    CListData* m_Entry = nullptr;
    QList<QWidget*> m_EnableList;
    bool m_Loading = false;
};
