#include "gui/tools/DrivesDialog.h"

#include "core/platform/DriveTable.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMargin = 8;
constexpr int kTextHeight = 50;
constexpr int kListGap = 10;

// The least widths of the columns; 0: as wide as the header (or the widest text, for the mount point).
constexpr int kColumnWidths[DriveTable::kColumnCount] = {0, 90, 250, 90, 0, 0, 0, 0, 90, 90};

} // namespace

DrivesDialog::DrivesDialog(const MountTable& table, QWidget* parent, const QString& sysRoot)
    : DialogBase(parent)
{
    setWindowTitle(u"Laufwerksinformationen"_s);
    setSizeGripEnabled(true);
    CreateControls();
    CreateLayout();
    Fill(DriveTable(sysRoot).Rows(table));
    // Wide enough for every column, as far as the screen allows.
    const int tableWidth = m_List->horizontalHeader()->length() + 2 * m_List->frameWidth() + 2 * kMargin + 4;
    const QRect screen = this->screen()->availableGeometry();
    resize(qMin(qMax(1000, tableWidth), screen.width()), 360);
}

void DrivesDialog::CreateControls()
{
    m_Text = new QLabel(this);
    m_Text->setFixedHeight(kTextHeight);
    m_Text->setWordWrap(true);
    m_Text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_List = new QTableWidget(0, DriveTable::kColumnCount, this);
    m_List->setHorizontalHeaderLabels(DriveTable::Headers());
    m_List->setAccessibleName(u"Laufwerke"_s);
    m_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    m_List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_List->setShowGrid(true);
    m_List->verticalHeader()->hide();
    m_List->horizontalHeader()->setSectionsMovable(true);
    m_List->horizontalHeader()->setStretchLastSection(false);
    m_List->setWordWrap(false);

    m_Close = AddButton(u"Schließen"_s, QString());
    m_Close->setAccessibleName(m_Close->text());
    m_Close->setDefault(true);
    connect(m_Close, &QPushButton::clicked, this, &QDialog::accept);
}

void DrivesDialog::CreateLayout()
{
    QDialogButtonBox* buttons = ButtonRow({m_Close});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(0);
    layout->addWidget(m_Text);
    layout->addSpacing(kListGap);
    layout->addWidget(m_List, 1);
    layout->addSpacing(kMargin);
    layout->addWidget(buttons);
}

void DrivesDialog::Fill(const QList<QStringList>& rows)
{
    m_List->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < DriveTable::kColumnCount; ++column) {
            auto* item = new QTableWidgetItem(rows[row].value(column));
            item->setTextAlignment(Qt::AlignVCenter |
                                   (DriveTable::IsRightAligned(column) ? Qt::AlignRight : Qt::AlignLeft));
            m_List->setItem(row, column, item);
        }
    }
    // The text above the table has nothing to say unless the system reported no volume at all.
    m_Text->setText(rows.isEmpty() ? u"Es wurden keine Laufwerke gefunden."_s : QString());
    SetColumnWidths();
    if (!rows.isEmpty())
        m_List->selectRow(0);
}

void DrivesDialog::SetColumnWidths()
{
    QHeaderView* header = m_List->horizontalHeader();
    for (int column = 0; column < DriveTable::kColumnCount; ++column) {
        // Mount points are longer than drive letters: the first column fits its texts too. No
        // header is cut off, whatever the style's font.
        if (column == DriveTable::kLw)
            m_List->resizeColumnToContents(column);
        else
            m_List->setColumnWidth(column, qMax(kColumnWidths[column], header->sectionSizeHint(column)));
    }
}
