/*
 * Arranges the elements of one ribbon group in a grid, measures them and paints the separator
 * lines and the caption. Arrange works out the cells for a given look; Relayout places the widgets
 * by them and Width adds them up, so a state's width can be asked for without entering that state.
 * After AddElement or RemoveElementsFrom the grid is out of date until Relayout runs. The
 * collapsed button's menu is refilled from the element list whenever it is about to open.
 */
#include "gui/kit/ribbon/RibbonPanel.h"

#include "gui/kit/ribbon/RibbonLargeButton.h"
#include "gui/kit/ribbon/RibbonSlider.h"
#include "gui/kit/ribbon/RibbonStyle.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidgetAction>

using Kind = RibbonLayout::Kind;

namespace {

constexpr int kCaptionPadding = 8;
constexpr int kColumnSpacing = 3;
constexpr int kSeparatorWidth = 9;

} // namespace

RibbonPanel::RibbonPanel(const QString& caption, const QIcon& icon, QWidget* parent)
    : QWidget(parent), m_Caption(caption)
{
    setAccessibleName(caption);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    m_Content = new QWidget(this);
    m_Body = new QWidget(m_Content);
    auto* content = new QVBoxLayout(m_Content);
    content->setSpacing(0);
    content->addWidget(m_Body, 0, Qt::AlignHCenter | Qt::AlignTop);
    content->addStretch(1);

    m_CollapsedMenu = new QMenu(this);
    connect(m_CollapsedMenu, &QMenu::aboutToShow, this, &RibbonPanel::FillCollapsedMenu);
    m_CollapsedButton = new RibbonLargeButton(this);
    m_CollapsedButton->setText(caption);
    m_CollapsedButton->setToolTip(caption);
    m_CollapsedButton->setIcon(icon);
    m_CollapsedButton->setMenu(m_CollapsedMenu);
    m_CollapsedButton->setPopupMode(QToolButton::InstantPopup);
    m_CollapsedButton->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Content and collapsed button share this layout, but SetState shows just one of them, and a
    // hidden widget takes no room in it.
    layout->addWidget(m_Content);
    layout->addWidget(m_CollapsedButton);
    // There is no grid yet, so this call skips the row heights; Relayout creates the grid and
    // calls UpdateMetrics again.
    UpdateMetrics();
    Relayout();
}

void RibbonPanel::AddElement(const Element& element)
{
    element.m_Widget->setParent(m_Body);
    if (element.m_Action && !element.m_Action->isVisible())
        element.m_Widget->hide();
    else
        element.m_Widget->show(); // counted by the layout at once, not only after the next event
    m_Elements.append(element);
}

void RibbonPanel::RemoveElementsFrom(qsizetype index)
{
    // Taking from the end leaves the positions of the remaining elements unchanged. An index at or
    // beyond the size removes nothing.
    while (m_Elements.size() > index) {
        QWidget* widget = m_Elements.takeLast().m_Widget;
        // Not at once: the rebuild may run from the click of the very box that goes.
        widget->hide();
        widget->deleteLater();
    }
}

// Gives one cell per element in the same order, hidden ones included, so that cells[i] belongs to
// m_Elements[i]. Expanded, a large button, four small ones and a separator give the large one
// column 0, three small ones rows 0 to 2 of column 1, the fourth row 0 of column 2, and the
// separator column 3.
QList<RibbonPanel::Cell> RibbonPanel::Arrange(bool compact) const
{
    QList<Cell> cells;
    int column = 0;
    int row = 0;
    for (const Element& element : m_Elements) {
        const bool large = element.m_Kind == Kind::LargeButton || element.m_Kind == Kind::MenuButton;
        if (element.m_Kind == Kind::Separator || (large && !compact)) {
            // A column already begun is closed first; with row 0 the current column is still empty
            // and is used itself.
            column += row > 0 ? 1 : 0;
            cells.append({0, column++, true});
            row = 0;
            continue;
        }
        // The wrap waits for the next small element, so a column that is exactly full leaves no
        // empty one behind it.
        if (row == RibbonStyle::kRows) {
            ++column;
            row = 0;
        }
        cells.append({row++, column, false});
    }
    return cells;
}

void RibbonPanel::Relayout()
{
    // Collapsed does not count as compact: the hidden content then has the grid of the expanded
    // panel.
    const bool compact = m_State == State::Compact;
    for (const Element& element : std::as_const(m_Elements)) {
        if (auto* button = qobject_cast<RibbonLargeButton*>(element.m_Widget))
            button->SetCompact(compact);
    }
    // A widget holds one layout at a time, so the old grid must go before the new one is
    // installed. Deleting a layout leaves its widgets alive as children of the body; on the first
    // call there is none to delete.
    delete m_Body->layout();
    auto* grid = new QGridLayout(m_Body);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kColumnSpacing);
    grid->setVerticalSpacing(0);
    const QList<Cell> cells = Arrange(compact);
    for (qsizetype index = 0; index < cells.size(); ++index) {
        const Cell& cell = cells[index];
        if (cell.m_FullHeight)
            grid->addWidget(m_Elements[index].m_Widget, 0, cell.m_Column, RibbonStyle::kRows, 1);
        else
            grid->addWidget(m_Elements[index].m_Widget, cell.m_Row, cell.m_Column,
                            Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The new grid has no row heights yet; they are set here.
    UpdateMetrics();
    updateGeometry();
    update();
}

int RibbonPanel::ElementWidth(const Element& element, bool compact) const
{
    // A widget hidden on purpose takes no width. One that is hidden merely because it was never
    // shown counts in full, so the width is right before the panel first appears.
    if (element.m_Widget->isHidden() && element.m_Widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
        return 0;
    if (element.m_Kind == Kind::Separator)
        return kSeparatorWidth;
    if (auto* button = qobject_cast<const RibbonLargeButton*>(element.m_Widget))
        return compact ? button->CompactSizeHint().width() : button->LargeSizeHint().width();
    return element.m_Widget->sizeHint().width();
}

// Adds the widest element of each column, the gaps between columns and the side margins. Columns
// of 40, 9 and 60 pixels give 109, plus two gaps of 3 is 115, plus margins of 3 and 3 is 121; a
// wider caption wins over that.
int RibbonPanel::Width(State state) const
{
    if (state == State::Collapsed)
        return m_CollapsedButton->sizeHint().width();
    const bool compact = state == State::Compact;
    const QList<Cell> cells = Arrange(compact);
    QList<int> columns;
    for (qsizetype index = 0; index < cells.size(); ++index) {
        const int column = cells[index].m_Column;
        // Grows the list with zeros as new columns turn up; the maximum keeps it from shrinking.
        columns.resize(qMax(columns.size(), qsizetype(column) + 1));
        columns[column] = qMax(columns[column], ElementWidth(m_Elements[index], compact));
    }
    int width = 0;
    for (int column : std::as_const(columns))
        width += column;
    // Without elements the count of gaps would be -1, hence the lower bound of 0.
    width += kColumnSpacing * int(qMax(qsizetype(0), columns.size() - 1));
    const QMargins margins = m_Content->layout()->contentsMargins();
    return qMax(width + margins.left() + margins.right(), m_Content->minimumWidth());
}

bool RibbonPanel::SetState(State state)
{
    if (state == m_State)
        return false;
    const bool wasCompact = m_State == State::Compact;
    m_State = state;
    // Only entering or leaving Compact changes the grid; between Expanded and Collapsed it is
    // enough to swap the visible widget.
    if (wasCompact != (state == State::Compact))
        Relayout();
    m_Content->setVisible(state != State::Collapsed);
    m_CollapsedButton->setVisible(state == State::Collapsed);
    // The menu may be open while the panel gets its room back, and its button has just been
    // hidden.
    if (state != State::Collapsed)
        m_CollapsedMenu->hide();
    updateGeometry();
    return true;
}

// Everything here depends on the font, so it runs after a font change as well as after each new
// grid.
void RibbonPanel::UpdateMetrics()
{
    const QFontMetrics metrics = fontMetrics();
    m_Body->setFixedHeight(RibbonStyle::BodyHeight(metrics));
    if (auto* grid = qobject_cast<QGridLayout*>(m_Body->layout())) {
        for (int row = 0; row < RibbonStyle::kRows; ++row) {
            grid->setRowMinimumHeight(row, RibbonStyle::RowHeight(metrics));
            grid->setRowStretch(row, 1);
        }
    }
    // The caption is never clipped: the panel is at least as wide as its caption.
    m_Content->layout()->setContentsMargins(3, RibbonStyle::kPanelTop, 3,
                                            RibbonStyle::CaptionHeight(metrics));
    m_Content->setMinimumWidth(metrics.horizontalAdvance(m_Caption) + 2 * kCaptionPadding);
    for (const Element& element : std::as_const(m_Elements)) {
        if (element.m_Kind == Kind::Separator)
            element.m_Widget->setFixedWidth(kSeparatorWidth);
    }
}

// Fills the menu at once, so that a caller finds the entries without the menu having been opened.
QMenu* RibbonPanel::CollapsedMenu()
{
    FillCollapsedMenu();
    return m_CollapsedMenu;
}

void RibbonPanel::FillCollapsedMenu()
{
    // Clearing deletes the entries the menu owns, such as separators, headings and slider copies,
    // but not the commands' actions, which belong to others.
    m_CollapsedMenu->clear();
    for (const Element& element : std::as_const(m_Elements))
        AddMenuEntry(m_CollapsedMenu, element);
}

void RibbonPanel::AddMenuEntry(QMenu* menu, const Element& element)
{
    switch (element.m_Kind) {
    case Kind::Separator:
        menu->addSeparator();
        break;
    case Kind::Label:
        if (auto* label = qobject_cast<QLabel*>(element.m_Widget))
            RibbonStyle::AddHeading(menu, label->text());
        break;
    case Kind::MenuButton:
        if (element.m_Menu)
            menu->addMenu(element.m_Menu);
        break;
    case Kind::Slider:
        if (auto* slider = qobject_cast<RibbonSlider*>(element.m_Widget)) {
            auto* entry = new QWidgetAction(menu);
            // The entry takes ownership of the copy, so both go when the menu is next cleared.
            entry->setDefaultWidget(slider->CreateMirror(nullptr));
            menu->addAction(entry);
        }
        break;
    default:
        if (element.m_Action)
            menu->addAction(element.m_Action);
        break;
    }
}

void RibbonPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(RibbonStyle::Line(palette()));
    for (const Element& element : std::as_const(m_Elements)) {
        if (element.m_Kind != Kind::Separator || !element.m_Widget->isVisible())
            continue;
        // The separator sits inside the body and the content, so its position is translated into
        // the panel's coordinates before painting.
        const QRect line(element.m_Widget->mapTo(this, QPoint(0, 0)), element.m_Widget->size());
        painter.drawLine(line.center().x(), line.top() + 4, line.center().x(), line.bottom() - 4);
    }
    if (m_State == State::Collapsed)
        return;
    const int captionHeight = RibbonStyle::CaptionHeight(fontMetrics());
    // The band is the bottom margin UpdateMetrics reserved in the content. With the content's
    // bottom at 99 and a height of 22 it starts at 78 and covers 78 to 99.
    const QRect caption(0, m_Content->geometry().bottom() + 1 - captionHeight, width(), captionHeight);
    painter.setPen(RibbonStyle::Caption(palette()));
    painter.drawText(caption, Qt::AlignCenter, m_Caption);
}

void RibbonPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        UpdateMetrics();
    QWidget::changeEvent(event);
}
