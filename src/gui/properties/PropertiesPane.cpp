/*
 * Fills a two-column tree with the properties of the list's current entry. Refresh puts the
 * entry's data into m_Rows, and ShowRows carries them into the model, the view and the description
 * below. If the entry has no stored media properties, StartRead has them read on the pool's thread
 * and ReadFinished takes the result back on the window's thread. m_Generation links the two: it
 * goes up whenever other content is wanted, and a result with an older number is ignored.
 */
#include "gui/properties/PropertiesPane.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/MediaProperties.h"
#include "core/catalogue/MediaReader.h"
#include "gui/kit/PlainText.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The text ShowDescription displays for a row; both cells of the row carry it.
constexpr int kDescriptionRole = Qt::UserRole + 1;
// Whether the row was last set up as a group heading. SyncRows writes it and SpanGroups reads it.
constexpr int kGroupRole = Qt::UserRole + 2;

QStandardItem* Cell(const QString& text, const QString& description)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(description, kDescriptionRole);
    item->setData(description, Qt::AccessibleDescriptionRole);
    return item;
}

// Compares before writing, so a refresh that leaves a cell as it was does not touch its item.
void SetCell(QStandardItem* item, const QString& text, const QString& description)
{
    if (item->text() != text)
        item->setText(text);
    if (item->data(kDescriptionRole).toString() != description) {
        item->setData(description, kDescriptionRole);
        item->setData(description, Qt::AccessibleDescriptionRole);
    }
}

// Brings the rows below `parent` in line with `rows`; rows that stay keep their items, so the current
// row and the scroll position survive a refresh that only changes values.
void SyncRows(QStandardItem* parent, const QList<PropertyRow>& rows)
{
    // Rows are matched by position, not by name, and surplus ones go from the end: with 5 children
    // and 3 wanted rows this is removeRows(3, 2). The casts are needed because QList counts in
    // qsizetype and the item model in int.
    if (parent->rowCount() > rows.size())
        parent->removeRows(int(rows.size()), parent->rowCount() - int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const PropertyRow& row = rows[i];
        if (i >= parent->rowCount()) {
            parent->appendRow({Cell(row.m_Name, row.m_Description), Cell(row.m_Value, row.m_Description)});
        } else {
            SetCell(parent->child(i, 0), row.m_Name, row.m_Description);
            SetCell(parent->child(i, 1), row.m_Value, row.m_Description);
        }
        QStandardItem* name = parent->child(i, 0);
        // A fresh item has no kGroupRole, and an invalid value reads as false. Without the isValid
        // test a new plain row would look already set up and never get its flag. Afterwards the
        // font is touched only when a position changes between heading and plain row.
        if (name->data(kGroupRole).toBool() != row.m_Group || !name->data(kGroupRole).isValid()) {
            QFont font = name->font();
            font.setBold(row.m_Group);
            name->setFont(font);
            name->setData(row.m_Group, kGroupRole);
        }
        // A value too long for the pane can still be read whole.
        parent->child(i, 1)->setToolTip(PlainText::ToolTip(row.m_Value));
        // Descends even when m_Rows is empty, because that call removes children left from the
        // entry shown before.
        SyncRows(parent->child(i, 0), row.m_Rows);
    }
}

// Group headings run over both columns, so long headings such as the geo count are not cut off.
void SpanGroups(QTreeView& grid, const QModelIndex& parent)
{
    const QAbstractItemModel& model = *grid.model();
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex name = model.index(row, 0, parent);
        const bool group = name.data(kGroupRole).toBool();
        // Spanning is kept by the view and not by the model, so it has to be brought in line after
        // the rows. It is also taken back: a position that held a heading and now holds a plain
        // row would otherwise hide its value.
        if (grid.isFirstColumnSpanned(row, parent) != group)
            grid.setFirstColumnSpanned(row, parent, group);
        SpanGroups(grid, name);
    }
}

} // namespace

PropertiesPane::PropertiesPane(int id, const QString& caption, DriveProvider* drives,
                               std::unique_ptr<MediaReader> reader, QWidget* parent)
    : DockPane(id, caption, parent), m_Drives(drives), m_Reader(std::move(reader))
{
    // One thread means the reads run one after another, so two of them never use the single reader
    // at the same time.
    m_ReadThread.setMaxThreadCount(1);
    CreateGrid();
    ShowRows();
    // Shown again (also as the front tab of a docking group): catch up with the list.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            Refresh();
    });
}

PropertiesPane::~PropertiesPane()
{
    // Drops the reads still queued, then waits for the one running, which uses the reader and
    // posts its result to this pane. Both must still exist until it has returned.
    m_ReadThread.clear();
    m_ReadThread.waitForDone();
}

void PropertiesPane::CreateGrid()
{
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_Model = new QStandardItemModel(0, 2, this);
    m_Grid = new QTreeView(area);
    m_Grid->setModel(m_Model);
    m_Grid->setFont(QApplication::font("QMenu"));
    m_Grid->setHeaderHidden(true);
    m_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_Grid->setAlternatingRowColors(true);
    m_Grid->setAccessibleName(windowTitle());
    // The name column keeps its width whatever the pane's size; the value column takes the rest.
    m_Grid->header()->setStretchLastSection(true);
    m_Grid->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_Grid->header()->resizeSection(0, kNameColumnWidth);
    layout->addWidget(m_Grid, 1);

    m_Description = new QLabel(area);
    m_Description->setObjectName(u"Beschreibung"_s);
    // Rich text is interpreted as markup, so whatever is set here has to be escaped first, as
    // ShowDescription does.
    m_Description->setTextFormat(Qt::RichText);
    m_Description->setWordWrap(true);
    m_Description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Description->setFrameShape(QFrame::StyledPanel);
    m_Description->setMinimumHeight(3 * fontMetrics().height());
    m_Description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_Description);

    // The view gets its selection model from setModel, so this connection has to come after it.
    // Setting another model later would leave the connection on the old selection model.
    connect(m_Grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PropertiesPane::ShowDescription);
    setWidget(area);
}

void PropertiesPane::OnPaneMessage(PaneMessage message, PaneMessageArgs& args)
{
    DockPane::OnPaneMessage(message, args);
    switch (message) {
    case PaneMessage::ListeToDlg:
    case PaneMessage::ResetDlg:
        if (isVisible())
            Refresh();
        break;
    case PaneMessage::PropertyGriddata:
        // A DVD title chosen in the player: its properties replace the fixed rows until the next
        // announcement; the camera and geo groups stay.
        if (isVisible()) {
            // Makes a read still running for the entry out of date; otherwise its result would
            // replace the title's rows when it finishes.
            ++m_Generation;
            m_Reading = false;
            m_Rows.FillFixed(static_cast<const MediaProperties*>(args.request));
            ShowRows();
        }
        break;
    default:
        break;
    }
}

void PropertiesPane::Refresh()
{
    // Raised before anything is decided, so that a read for the previous entry is dropped even if
    // the new one has no file or needs no read.
    ++m_Generation;
    m_Reading = false;
    CatalogueEntry* entry = CurrentEntry();
    m_Path = entry ? entry->GetFullPath(m_Drives) : QString();
    if (!entry || m_Path.isEmpty() || !QFileInfo::exists(m_Path)) {
        m_Rows.FillFixed(nullptr);
        m_Rows.FillKameradaten(nullptr);
        m_Rows.FillGeodaten(nullptr);
        ShowRows();
        return;
    }
    // Stored properties are shown at once and no thread is involved. StartRead comes after
    // m_Reading was cleared above and sets it again if there is a reader.
    if (entry->m_Media) {
        m_Rows.FillFixed(entry->m_Media.Get());
    } else {
        // The rows stay empty until the read is done.
        m_Rows.FillFixed(nullptr);
        StartRead(m_Path);
    }
    // Camera and geo data come from the entry itself, so they appear at once while the fixed rows
    // may still wait for the read.
    m_Rows.FillKameradaten(&entry->m_Kameradaten);
    m_Rows.FillGeodaten(&entry->m_Geodaten);
    ShowRows();
}

void PropertiesPane::StartRead(const QString& path)
{
    if (!m_Reader)
        return;
    // Reads asked for earlier and not started yet are no longer wanted.
    m_ReadThread.clear();
    m_Reading = true;
    // Copied now, on the window's thread, so the read carries the number it was started under. If
    // it starts with 7 and the list moves on, m_Generation becomes 8 and ReadFinished ignores the
    // 7.
    const quint64 generation = m_Generation;
    MediaReader* reader = m_Reader.get();
    m_ReadThread.start([this, reader, path, generation] {
        MediaProperties record;
        reader->ReadMediaProperties(path, record);
        // Widgets may be used only on the window's thread. The queued call with the pane as its
        // context runs there, and it holds its own copy of the record because the local one ends
        // with this task.
        QMetaObject::invokeMethod(
            this, [this, generation, record] { ReadFinished(generation, record); }, Qt::QueuedConnection);
    });
}

void PropertiesPane::ReadFinished(quint64 generation, const MediaProperties& record)
{
    // m_Reading is left alone on this way out: by now it describes the newer refresh, whose own
    // read may still be running.
    if (generation != m_Generation)
        return;
    m_Reading = false;
    m_Rows.FillFixed(&record);
    ShowRows();
}

void PropertiesPane::ShowRows()
{
    // The order counts: spans and expansion apply to rows that already exist. Expanding everything
    // also opens groups the user had closed.
    SyncRows(m_Model->invisibleRootItem(), m_Rows.Groups());
    SpanGroups(*m_Grid, {});
    m_Grid->expandAll();
    // Called directly because the current row can keep its place and get other text, in which case
    // currentChanged is not emitted.
    ShowDescription();
    Q_EMIT RowsShown();
}

void PropertiesPane::ShowDescription()
{
    const QModelIndex current = m_Grid->currentIndex();
    if (!current.isValid()) {
        m_Description->clear();
        return;
    }
    // The current index may lie in the value column, but the heading of the description is the
    // name in column 0.
    const QModelIndex name = current.siblingAtColumn(0);
    const QString description = name.data(kDescriptionRole).toString();
    // The two-argument arg fills both places in one pass, so a "%2" that happens to stand in a
    // property name is not taken for a place marker.
    m_Description->setText(
        u"<b>%1</b><br>%2"_s.arg(name.data().toString().toHtmlEscaped(), description.toHtmlEscaped()));
}
