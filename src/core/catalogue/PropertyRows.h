#pragma once

#include <QList>
#include <QString>

class MetadataBlock;
struct MediaProperties;

// One line of the properties pane: a group (with rows below it) or a row with a value.
struct PropertyRow
{
    QString m_Name;
    QString m_Value;
    QString m_Description;
    int m_Id = 0;         // how a fixed row is found again; 0 for groups and metadata rows
    bool m_Group = false; // a group heading, also when it holds no rows
    QList<PropertyRow> m_Rows;
};

// What the properties pane shows of an entry: the fixed groups of technical properties, filled from a
// media record, then the camera and geo groups, rebuilt from the entry's metadata blocks.
class PropertyRows
{
public:
    // The top-level groups in their order.
    enum GroupIndex : int
    {
        kZusammenfassung = 0,
        kAllgemein,
        kVideo,
        kAudio,
        kKameradaten,
        kGeodaten,
    };

    // Every group and fixed row, all values empty.
    PropertyRows();

    const QList<PropertyRow>& Groups() const { return m_Groups; }
    // The fixed row with this identifier; null when there is none.
    const PropertyRow* Row(int id) const;
    QString Value(int id) const;

    // The values of the fixed rows from a media record; null (or a record the library left empty)
    // empties them.
    void FillFixed(const MediaProperties* record);
    // One sub-group per camera record; null empties the group.
    void FillKameradaten(const MetadataBlock* block);
    // One sub-group with the first geo record, named with the number of records; null empties it.
    void FillGeodaten(const MetadataBlock* block);

    // "%s (%s), " of format and profile, the size, the duration up to its ".", the encoded date.
    static QString GesamtSummary(const MediaProperties& record);
    // Bit rate, size, frame rate and codec of the first video stream; empty without one.
    static QString VideoSummary(const MediaProperties& record);
    // Bit rate, sampling rate, channels and codec of the first audio stream; empty without one.
    static QString AudioSummary(const MediaProperties& record);

private:
    PropertyRow* FindRow(int id);
    void SetValue(int id, const QString& value);

    QList<PropertyRow> m_Groups;
};
