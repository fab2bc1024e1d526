/*
 * Lets the user change file types in a list that works on m_Table, a copy, until Apply writes the
 * copy back to the caller's table and saves it. The button handlers first commit an open cell
 * editor, then change the copy through the model, then set the selection anew. Cell editing takes
 * another path: the event filter notes a mouse press before the list reacts to it, and the click
 * that follows decides from that note whether EditCell runs; Return reaches EditCell directly.
 * Geometry comes from ComputeLayout alone, which serves both the search for the initial size and
 * each resize.
 */
#include "gui/filetypes/FileTypesDialog.h"

#include "core/platform/Profile.h"
#include "gui/filetypes/FileTypesModel.h"
#include "gui/kit/BannerLabel.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMargin = 5;
// The banner gets kTitelPercent of the client height up to this cap, which it reaches at a height
// of 367 (367 * 60 / 100 = 220).
constexpr int kMaxTitelHeight = 220;
constexpr int kTitelPercent = 60;
constexpr int kBottomBand = 40;
constexpr int kTitelTabStop = 120;
constexpr int kMinimumButtonWidth = 75; // at 96 pixels per inch
constexpr int kInitialVisibleRows = 10;

// Draws the check boxes of the list as a double-framed square with a blue tick. A mouse click never
// toggles one by itself: the dialog decides, as a click toggles only in a row already selected. The
// space key toggles as usual.
class CheckCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!FileTypesModel::IsCheckColumn(index.column())) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // initStyleOption reads the check state from the model into the copy. Removing the
        // indicator feature afterwards makes the style paint just the background and selection,
        // while checkState stays readable for DrawCheckBox.
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        const QWidget* widget = cell.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        const int dpi = widget ? widget->logicalDpiX() : 96;
        // The side grows with the resolution in whole pixels: 13 at 96 pixels per inch, 19 at 144.
        DrawCheckBox(painter, cell.rect, cell.checkState == Qt::Checked, 13 * dpi / 96);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        // Returning false leaves the event unhandled by the delegate, so the view goes on to emit
        // clicked, which OnCellClicked needs. The base class would toggle the box on release, and
        // the dialog would then toggle it a second time.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return false;
        default:
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        }
    }

private:
    static void DrawCheckBox(QPainter* painter, const QRect& cell, bool checked, int side)
    {
        QRect box(0, 0, side, side);
        box.moveCenter(cell.center());
        painter->save();
        painter->fillRect(box, Qt::white);
        painter->setPen(QColor(128, 128, 128));
        // A one-pixel pen paints one pixel more than the rectangle's width and height, hence the
        // -1: for side 13 the frame covers pixels 0 to 12 and the second frame pixels 1 to 11.
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->setPen(QColor(64, 64, 64));
        painter->drawRect(box.adjusted(1, 1, -2, -2));
        if (checked) {
            // For side 13 this leaves an area 8 wide starting at 2.5, so the tick runs from (3.7,
            // 6.5) through (5.7, 8.5) to (9.3, 4.1) within the box, clear of both frames.
            const QRectF inner = QRectF(box).adjusted(2.5, 2.5, -2.5, -2.5);
            const QPointF tick[] = {
                {inner.left() + inner.width() * 0.15, inner.top() + inner.height() * 0.5},
                {inner.left() + inner.width() * 0.4, inner.top() + inner.height() * 0.75},
                {inner.left() + inner.width() * 0.85, inner.top() + inner.height() * 0.2},
            };
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(QColor(0, 0, 255), std::max(1.5, side / 6.5)));
            painter->drawPolyline(tick, 3);
        }
        painter->restore();
    }
};

} // namespace

// A tab parts each term from its explanation at the tab stop the constructor sets; a line that
// starts with a tab continues the explanation above it.
QString FileTypesDialog::HelpText()
{
    return u"Hier werden die zu verwendenden Datentypen festgelegt.\n"
           u"\n"
           u"Aktiv:\tEs werden nur aktive Zeilen im Menü angezeigt.\n"
           u"Anzeigetext:\tDieser Text wird im Menü angezeigt.\n"
           u"Dateierweiterungen:\tEs werden nur Dateien mit diesen Dateierweiterungen berücksichtigt.\n"
           u"\tMehrere Dateierweiterungen mit Semikolon abtrennen.\n"
           u"\tWird keine Dateierweiterung angegeben, so wird der Anzeigetext als Dateierweiterung "
           u"verwendet.\n"
           u"Trennstrich:\tEs wird an dieser Stelle ein Trennstrich eingefügt.\n"
           u"Tooltip:\tWird im Menü angezeigt, wenn mit der Maus darübergefahren wird.\n"
           u"\n"
           u"Ändern von Spalteninhalten in einer Zeile:\n"
           u"Die Zeile zuerst markieren. Dann in der markierten Zeile den Spalteninhalt mit der linken Maus "
           u"anklicken.\n"
           u"Der neue Inhalt wird mit der Taste RETURN übernommen. Ein Checkboxinhalt wird sofort geändert!\n"_s;
}

// Works from sizes alone and touches no widget, so InitialSize can try out heights with it. For a
// client of 600 x 460 and buttons of 75 x 25 the banner is 590 x 220 at (5, 5), the list 510 x 190
// at (5, 230), the side buttons start at x 520 and the bottom row stands at y 430.
FileTypesDialog::Layout FileTypesDialog::ComputeLayout(const QSize& client, const QSize& button)
{
    Layout layout;
    const int width = client.width();
    const int height = client.height();
    const int bw = button.width();
    const int bh = button.height();
    // Tall buttons widen the band so that they keep a margin above and below: a height of 25 needs
    // 35 and gets 40, a height of 36 gets 46.
    const int bottomBand = std::max(kBottomBand, bh + 2 * kMargin);

    layout.m_Titel =
        QRect(kMargin, kMargin, width - 2 * kMargin, std::min(height * kTitelPercent / 100, kMaxTitelHeight));
    // QRect::bottom() is the last row inside the rectangle, so the 1 leads to the first free row
    // before the margin is added.
    const int listTop = layout.m_Titel.bottom() + 1 + kMargin;
    const int sideX = width - kMargin - bw;
    // The clamps keep a client area that is too small from giving the list a negative size.
    layout.m_List =
        QRect(kMargin, listTop, std::max(0, sideX - 2 * kMargin), std::max(0, height - bottomBand - listTop));
    for (int i = 0; i < int(layout.m_SideButtons.size()); ++i)
        layout.m_SideButtons[i] = QRect(sideX, listTop + i * (bh + kMargin), bw, bh);

    const int bottomY = height - kMargin - bh;
    layout.m_Ok = QRect(kMargin, bottomY, bw, bh);
    layout.m_Standard = QRect(kMargin + bw + kMargin, bottomY, bw, bh);
    layout.m_Abbrechen = QRect(width - kMargin - bw, bottomY, bw, bh);
    return layout;
}

FileTypesDialog::FileTypesDialog(FileTypeTable& current, Profile& profile, QWidget* parent)
    : DialogBase(parent), m_Current(current), m_Profile(profile), m_Table(current)
{
    setWindowTitle(u"Datentypen"_s);
    // Runs before the model exists, so no view has to be told about the added rows. The result is
    // kept for later because Apply needs the list and the model.
    const bool appended = m_Table.AppendMissingDefaults();

    m_Titel = new BannerLabel(this);
    m_Titel->setText(HelpText());
    m_Titel->AddTabStops({kTitelTabStop});
    m_Titel->FitFontToColumns();
    CreateList();
    CreateButtons();

    // The bottom row holds three buttons with a margin at each end and between neighbours, four in
    // all. CreateButtons must have set m_ButtonSize by now.
    setMinimumSize(std::max(kMinimumWidth, 4 * kMargin + 3 * m_ButtonSize.width()), kMinimumHeight);
    resize(InitialSize());

    // Rows of the default table that were missing are kept even if the dialog is cancelled.
    if (appended)
        Apply();
    // On an empty table row 0 does not exist, and SelectRows then selects nothing.
    SelectRows({0});
    m_List->setFocus();
}

void FileTypesDialog::CreateList()
{
    m_Model = new FileTypesModel(m_Table, this);
    m_List = new QTableView(this);
    m_List->setAccessibleName(u"Datentypen"_s);
    // The selection model, the columns and their widths exist only once the model is set, so this
    // precedes the width loop below.
    m_List->setModel(m_Model);
    // The view does not take ownership of a delegate; the parent passed here deletes it.
    m_List->setItemDelegate(new CheckCellDelegate(m_List));
    // SelectedRows and NotePress ask for rows that are selected in full, which relies on whole-row
    // selection.
    m_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // No mouse trigger is set: a click opens an editor only by way of OnCellClicked.
    m_List->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // Tab leaves the list for the buttons; the arrow keys move between cells.
    m_List->setTabKeyNavigation(false);
    m_List->setWordWrap(false);
    m_List->verticalHeader()->hide();
    // The tool tip column takes the room left over.
    m_List->horizontalHeader()->setStretchLastSection(true);
    m_List->verticalHeader()->setDefaultSectionSize(m_List->fontMetrics().lineSpacing() + 8);
    m_List->horizontalHeader()->setHighlightSections(false);
    const int dpi = logicalDpiX();
    for (int column = 0; column < FileTypesModel::ColumnCount; ++column) {
        // A width of 120 becomes 180 at 144 pixels per inch; the header's own size hint wins where
        // the title needs more.
        const int width = FileTypesModel::ColumnWidth(column) * dpi / 96;
        m_List->setColumnWidth(column, std::max(width, m_List->horizontalHeader()->sectionSizeHint(column)));
    }
    // Key presses arrive at the view itself, mouse presses at its viewport, so both need the
    // filter.
    m_List->installEventFilter(this);
    m_List->viewport()->installEventFilter(this);
    connect(m_List, &QTableView::clicked, this, &FileTypesDialog::OnCellClicked);
}

void FileTypesDialog::CreateButtons()
{
    const auto add = [this](const QString& text, const QString& tip, void (FileTypesDialog::*handler)()) {
        QPushButton* button = AddButton(text, tip);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    // The positions in this array must match those of Layout::m_SideButtons, as resizeEvent pairs
    // them by index.
    m_SideButtons[0] =
        add(u"Neu"_s, u"Es wird eine neue Zeile am Ende der Liste eingefügt."_s, &FileTypesDialog::OnNeu);
    m_SideButtons[1] = add(u"Löschen"_s, u"Alle markierten Zeilen werden OHNE Nachfrage gelöscht."_s,
                           &FileTypesDialog::OnLoeschen);
    m_SideButtons[2] = add(u"Auf"_s, u"Alle markierten Zeilen werden um eine Zeile nach oben verschoben."_s,
                           &FileTypesDialog::OnAuf);
    m_SideButtons[3] = add(u"Ab"_s, u"Alle markierten Zeilen werden um eine Zeile nach unten verschoben."_s,
                           &FileTypesDialog::OnAb);
    m_Ok = AddOkButton(u"Die in der Liste stehenden Einträge werden für das Menü übernommen."_s);
    m_Standard =
        add(u"Standard"_s, u"Es wird der Anfangszustand hergestellt."_s, &FileTypesDialog::OnStandard);
    m_Abbrechen = AddCancelButton(u"Es werden keine Änderungen übernommen."_s);

    // All buttons share one size, the largest width and height any of them asks for. This has to
    // follow the creation of the last button, or a longer caption would not be counted.
    QSize size(kMinimumButtonWidth * logicalDpiX() / 96, 0);
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        size = size.expandedTo(button->sizeHint());
    m_ButtonSize = size;
}

QSize FileTypesDialog::InitialSize() const
{
    // Wide enough for every column and the banner's lines, high enough for the banner and some rows.
    int listWidth = 2 * m_List->frameWidth() + m_List->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < FileTypesModel::ColumnCount; ++column)
        listWidth += m_List->columnWidth(column);
    const QSize titel = m_Titel->sizeHint();
    const int width = std::max(
        {listWidth + m_ButtonSize.width() + 3 * kMargin, titel.width() + 2 * kMargin, minimumWidth()});
    const int titelHeight = std::min(titel.height(), kMaxTitelHeight);
    const int listHeight = 2 * m_List->frameWidth() + m_List->horizontalHeader()->sizeHint().height() +
                           kInitialVisibleRows * m_List->verticalHeader()->defaultSectionSize();
    const int maximumHeight = screen() ? screen()->availableGeometry().height() : 2000;
    int height = minimumHeight();
    // Tries one pixel more at a time until banner and list both fit. With a 220 pixel banner and a
    // 40 pixel band the list gets the height less 270, so a wanted list height of 300 ends the
    // search at 570. Without a fit it stops at the screen's height.
    for (; height < maximumHeight; ++height) {
        const Layout layout = ComputeLayout(QSize(width, height), m_ButtonSize);
        if (layout.m_Titel.height() >= titelHeight && layout.m_List.height() >= listHeight)
            break;
    }
    QSize size(width, height);
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size());
    // The minimum size is applied last and so wins over a screen that is smaller.
    return size.expandedTo(minimumSize());
}

// Needs all controls and m_ButtonSize in place, which is why the constructor creates them before
// it resizes the dialog.
void FileTypesDialog::resizeEvent(QResizeEvent* event)
{
    DialogBase::resizeEvent(event);
    const Layout layout = ComputeLayout(size(), m_ButtonSize);
    m_Titel->setGeometry(layout.m_Titel);
    m_List->setGeometry(layout.m_List);
    for (int i = 0; i < int(m_SideButtons.size()); ++i)
        m_SideButtons[i]->setGeometry(layout.m_SideButtons[i]);
    m_Ok->setGeometry(layout.m_Ok);
    m_Standard->setGeometry(layout.m_Standard);
    m_Abbrechen->setGeometry(layout.m_Abbrechen);
}

void FileTypesDialog::accept()
{
    Apply();
    DialogBase::accept();
}

void FileTypesDialog::Apply()
{
    // Must come before the copy, or text still in an open editor would be missing from the saved
    // table.
    CommitPendingEdit();
    m_Current = m_Table;
    m_Current.Save(m_Profile);
    // Stays set even if the dialog is cancelled afterwards, since the constructor may already have
    // applied appended rows.
    m_TableChanged = true;
}

bool FileTypesDialog::IsEditing() const
{
    return m_List->indexWidget(m_List->currentIndex()) != nullptr;
}

// Writes the editor's text through the model and does not close the editor. Handlers call this
// before changing rows, because afterwards the current cell may show a different row.
void FileTypesDialog::CommitPendingEdit()
{
    // A text typed into a cell counts even when the user confirms without RETURN first.
    const QModelIndex current = m_List->currentIndex();
    if (QWidget* editor = m_List->indexWidget(current))
        m_List->itemDelegateForIndex(current)->setModelData(editor, m_Model, current);
}

QList<qsizetype> FileTypesDialog::SelectedRows() const
{
    QList<qsizetype> rows;
    for (const QModelIndex& index : m_List->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model gives no ascending order: clicking row 5 and then adding row 2 can yield
    // 5, 2. The table operations get 2, 5.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Replaces the whole selection. Rows outside the table are skipped, and if none remains the
// selection is cleared and the current cell left alone.
void FileTypesDialog::SelectRows(const QList<qsizetype>& rows)
{
    QItemSelection selection;
    for (qsizetype row : rows) {
        if (row >= 0 && row < m_Model->rowCount())
            selection.select(m_Model->index(int(row), 0),
                             m_Model->index(int(row), FileTypesModel::ColumnCount - 1));
    }
    QItemSelectionModel* selectionModel = m_List->selectionModel();
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!selection.isEmpty()) {
        // The list scrolls only where the caller says so.
        const bool autoScroll = m_List->hasAutoScroll();
        m_List->setAutoScroll(false);
        // Keeps the user's column. Without a current cell the column is -1, which becomes 0.
        const int column = std::max(0, m_List->currentIndex().column());
        // NoUpdate moves the current cell alone; another flag could reduce a selection of several
        // rows.
        selectionModel->setCurrentIndex(m_Model->index(selection.first().top(), column),
                                        QItemSelectionModel::NoUpdate);
        m_List->setAutoScroll(autoScroll);
    }
}

void FileTypesDialog::OnNeu()
{
    CommitPendingEdit();
    const int row = m_Model->AppendNew();
    SelectRows({row});
    // SelectRows suppresses scrolling, so the new row at the end has to be brought into view here.
    m_List->scrollTo(m_Model->index(row, 0));
}

void FileTypesDialog::OnLoeschen()
{
    CommitPendingEdit();
    const QList<qsizetype> rows = SelectedRows();
    // Removing resets the model, which also drops the current cell; with nothing selected that is
    // avoided.
    if (!rows.isEmpty())
        m_Model->RemoveRows(rows);
    m_List->selectionModel()->clearSelection();
}

void FileTypesDialog::OnAuf()
{
    CommitPendingEdit();
    // The model leaves the selection at the old row numbers, so the rows returned by the move are
    // selected instead. The list then scrolls one step in the same direction.
    SelectRows(m_Model->MoveUp(SelectedRows()));
    m_List->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
}

void FileTypesDialog::OnAb()
{
    CommitPendingEdit();
    SelectRows(m_Model->MoveDown(SelectedRows()));
    m_List->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void FileTypesDialog::OnStandard()
{
    CommitPendingEdit();
    // Changes the working copy only: cancelling still leaves the caller's table as it was. The
    // reset empties the selection, hence the new one on the first row.
    m_Model->ReplaceTable(FileTypeTable::DefaultTable());
    SelectRows({0});
}

void FileTypesDialog::EditCell(const QModelIndex& index)
{
    if (FileTypesModel::IsCheckColumn(index.column()))
        m_Model->ToggleCheck(index);
    else
        m_List->edit(index);
}

void FileTypesDialog::OnCellClicked(const QModelIndex& index)
{
    // Only a click into a row that was selected before edits; the first click just selects it.
    const bool edits = m_PressedRowWasSelected && index == m_PressedIndex;
    // Each noted press counts for one click. The second press of a double click arrives as a
    // different event type and is not noted, so a double click toggles a box at most once.
    m_PressedRowWasSelected = false;
    if (edits)
        EditCell(index);
}

// Runs from the event filter, before the list handles the press and selects the row; by the time
// clicked is emitted the earlier state is gone. Clicks with Shift or Ctrl only change the
// selection and never count as edits.
void FileTypesDialog::NotePress(QMouseEvent* event)
{
    const QModelIndex index = m_List->indexAt(event->position().toPoint());
    m_PressedIndex = index;
    m_PressedRowWasSelected = index.isValid() && event->button() == Qt::LeftButton &&
                              !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) &&
                              m_List->selectionModel()->isRowSelected(index.row(), QModelIndex());
}

bool FileTypesDialog::HandleListKey(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // RETURN in a cell's edit box comes here too, after the box has taken it as "commit".
    if (IsEditing())
        return true;
    const QModelIndex current = m_List->currentIndex();
    if (current.isValid())
        EditCell(current);
    // Consumed even without a current cell, since an unhandled Return would travel on to the
    // dialog and could press its default button.
    return true;
}

bool FileTypesDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The press is only noted and still goes on to the list, whereas a handled key stops here.
    if (watched == m_List->viewport() && event->type() == QEvent::MouseButtonPress)
        NotePress(static_cast<QMouseEvent*>(event));
    else if (watched == m_List && event->type() == QEvent::KeyPress)
        return HandleListKey(static_cast<QKeyEvent*>(event)) || DialogBase::eventFilter(watched, event);
    return DialogBase::eventFilter(watched, event);
}
