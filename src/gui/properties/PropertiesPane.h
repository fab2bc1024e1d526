#pragma once

#include "core/catalogue/PropertyRows.h"
#include "gui/kit/DockPane.h"

#include <memory>
#include <QThreadPool>

class DriveProvider;
class MediaReader;
class QLabel;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
struct MediaProperties;

// The pane "Eigenschaften": a read-only grid of the technical properties, camera data and geo data of
// the entry the list announces, with the description of the current row below it. An entry without
// stored media properties is read on a thread of the pane's own into a temporary record, so a slow
// drive never holds up the window. While hidden the pane only remembers the entry; shown again it
// catches up.
class PropertiesPane : public DockPane
{
    Q_OBJECT

public:
    static constexpr int kNameColumnWidth = 140;

    // `drives` resolves the entries' folders (may be null); `reader` reads entries without media
    // properties and is used by the pane's thread only (null: such entries show empty rows).
    PropertiesPane(int id, const QString& caption, DriveProvider* drives, std::unique_ptr<MediaReader> reader,
                   QWidget* parent = nullptr);
    ~PropertiesPane() override;

    void OnPaneMessage(PaneMessage message, PaneMessageArgs& args) override;

    const PropertyRows& Rows() const { return m_Rows; }
    QTreeView* Grid() const { return m_Grid; }
    QLabel* DescriptionArea() const { return m_Description; }
    // A temporary read of the entry shown now is still running.
    bool IsReading() const { return m_Reading; }

Q_SIGNALS:
    // The grid shows new values.
    void RowsShown();

private:
    void CreateGrid();
    void Refresh();
    void StartRead(const QString& path);
    void ReadFinished(quint64 generation, const MediaProperties& record);
    void ShowRows();
    void ShowDescription();

    DriveProvider* m_Drives;
    PropertyRows m_Rows;
    QTreeView* m_Grid = nullptr;
    QStandardItemModel* m_Model = nullptr;
    QLabel* m_Description = nullptr;
    QString m_Path;
    // Counts the refreshes: a read that finishes after a newer refresh is dropped.
    quint64 m_Generation = 0;
    bool m_Reading = false;
    std::unique_ptr<MediaReader> m_Reader;
    // Declared last so that it is destroyed first: it waits for a read in progress.
    QThreadPool m_ReadThread;
};
