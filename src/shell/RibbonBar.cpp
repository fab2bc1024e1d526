/*
 * Builds the ribbon: a top row with application button, quick-access buttons, tabs, style and
 * about buttons, above a stack holding one page per layout category. The command table's actions
 * feed both menus and buttons, so icons are applied first, then menus are built and registered
 * with the element factory, and the widgets that use them come last. Selecting a tab switches the
 * stack and emits CurrentCategoryChanged. After construction, the recent files, file-type boxes
 * and program entries can be replaced at run time.
 */
#include "shell/RibbonBar.h"

#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/IconSet.h"
#include "shell/RibbonApplicationButton.h"
#include "shell/RibbonApplicationMenu.h"
#include "shell/RibbonCategory.h"
#include "shell/RibbonElementFactory.h"
#include "shell/RibbonLargeButton.h"
#include "shell/RibbonPanel.h"
#include "shell/RibbonSlider.h"
#include "shell/RibbonStyle.h"
#include "shell/RibbonTabBar.h"
#include "shell/StringTable.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

constexpr int kStyleLabel = 286;       // "Stil"
constexpr int kStyleToolTip = 287;     // "Visuellen Stil ändern"
constexpr int kStyleDescription = 288; // "Eines der Office 2007-Designs auswählen"

} // namespace

CRibbonBar::CRibbonBar(CCommandTable& commands, const CStringTable& strings, QWidget* parent)
    : QWidget(parent), m_Commands(commands), m_Strings(strings),
      m_Factory(std::make_unique<CRibbonElementFactory>(commands, strings))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The order matters: MakeQuickAccessButton looks at the action's icon to choose its style, and
    // the top row and the factory need the menus made in BuildMenus.
    ApplyIcons();
    BuildMenus();

    auto* layout = new QVBoxLayout(this);
    // The one-pixel bottom margin leaves room for the lower line that paintEvent draws just below
    // the stack.
    layout->setContentsMargins(0, 0, 0, 1);
    layout->setSpacing(0);
    layout->addWidget(BuildTopRow());
    m_Stack = new QStackedWidget(this);
    layout->addWidget(m_Stack);
    // Needs both m_Stack and the m_TabBar that BuildTopRow made, as it adds a page and a tab for
    // each category.
    BuildCategories();
}

CRibbonBar::~CRibbonBar() = default;

void CRibbonBar::ApplyIcons()
{
    // Buttons show their default action's picture, so the pictures belong to the actions.
    for (int id : m_Commands.Ids()) {
        QAction* action = m_Commands.Action(id);
        // An icon the action already has is kept; the icon set only fills gaps.
        if (!action->icon().isNull())
            continue;
        if (const QIcon icon = IconSet::ForCommand(id); !icon.isNull())
            action->setIcon(icon);
    }
}

void CRibbonBar::BuildMenus()
{
    m_ApplicationMenu = new CRibbonApplicationMenu(m_Commands, m_Strings, this);

    m_ListMenu = new QMenu(this);
    for (int id :
         {kMarkAll, kMarkNone, kMarkInvert, 0, kRemoveMarked, 0, kReveal, 0, kShowOnlyMarked, kShowAll}) {
        // A 0 in the list stands for a separator; commands without an action are left out.
        if (id == 0)
            m_ListMenu->addSeparator();
        else if (QAction* action = m_Commands.Action(id))
            m_ListMenu->addAction(action);
    }
    m_Factory->SetMenu(kListMenu, m_ListMenu);

    m_ProgramMenu = new QMenu(this);
    if (QAction* management = m_Commands.Action(kProgramManagement))
        m_ProgramMenu->addAction(management);
    // With the management action present, it and this separator hold positions 0 and 1, and
    // SetProgramItems replaces what follows from position 2 on.
    m_ProgramMenu->addSeparator();
    m_Factory->SetMenu(kProgramsMenu, m_ProgramMenu);

    m_StyleMenu = new QMenu(this);
    m_Looks = new QActionGroup(this);
    // Checking one look unchecks the one before it, so the menu marks a single look as current.
    m_Looks->setExclusive(true);
    for (int id = kLookFirst; id <= kLookLast; ++id) {
        if (QAction* action = m_Commands.Action(id)) {
            action->setCheckable(true);
            m_Looks->addAction(action);
            m_StyleMenu->addAction(action);
        }
    }
    // eventFilter waits for this menu's Show event to move it under the style button.
    m_StyleMenu->installEventFilter(this);
}

QWidget* CRibbonBar::BuildTopRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(2);

    m_ApplicationButton = new CRibbonApplicationButton(row);
    m_ApplicationButton->setObjectName(u"ribbonApplicationButton"_s);
    m_ApplicationButton->setText(u"Datei"_s);
    m_ApplicationButton->setAccessibleName(u"Datei"_s);
    m_ApplicationButton->setToolTip(QString());
    m_ApplicationButton->setIcon(IconSet::Application());
    m_ApplicationButton->setMenu(m_ApplicationMenu);
    layout->addWidget(m_ApplicationButton, 0, Qt::AlignVCenter);
    layout->addSpacing(4);

    for (int id : {kFileNew, kFileOpen, kFileSave, kPrintDirect}) {
        if (QToolButton* button = MakeQuickAccessButton(id)) {
            // The button is made without a parent; the row takes ownership here.
            button->setParent(row);
            layout->addWidget(button, 0, Qt::AlignVCenter);
        }
    }
    layout->addSpacing(6);

    m_TabBar = new CRibbonTabBar(row);
    layout->addWidget(m_TabBar, 0, Qt::AlignBottom);
    layout->addStretch(1);

    BuildStyleButton();
    // The layout moves the button from the bar, its first parent, to the row.
    layout->addWidget(m_StyleButton, 0, Qt::AlignVCenter);
    BuildAboutButton();
    layout->addWidget(m_AboutButton, 0, Qt::AlignVCenter);
    return row;
}

QToolButton* CRibbonBar::MakeQuickAccessButton(int id)
{
    QAction* action = m_Commands.Action(id);
    if (!action)
        return nullptr;
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(QSize(CRibbonStyle::kSmallIcon, CRibbonStyle::kSmallIcon));
    // An action that still has no icon after ApplyIcons is shown by its text, as an icon-only
    // button would be blank.
    button->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    // Only a picture shows, so the tool-tip title names the button.
    button->setAccessibleName(action->toolTip());
    m_QuickAccess.append(button);
    return button;
}

void CRibbonBar::BuildStyleButton()
{
    auto* button = new CRibbonLargeButton(this);
    button->SetCompact(true);
    m_StyleButton = button;
    m_StyleButton->setObjectName(u"ribbonStyleButton"_s);
    m_StyleButton->setText(m_Strings.Label(kStyleLabel));
    m_StyleButton->setToolTip(m_Strings.Str(kStyleToolTip));
    m_StyleButton->setStatusTip(m_Strings.Str(kStyleDescription));
    m_StyleButton->setIcon(IconSet::Named(u"lumikat-style"_s));
    m_StyleButton->setMenu(m_StyleMenu);
    m_StyleButton->setPopupMode(QToolButton::InstantPopup);
}

void CRibbonBar::BuildAboutButton()
{
    m_AboutButton = new QToolButton(this);
    m_AboutButton->setObjectName(u"ribbonAboutButton"_s);
    m_AboutButton->setAutoRaise(true);
    m_AboutButton->setIconSize(QSize(CRibbonStyle::kSmallIcon, CRibbonStyle::kSmallIcon));
    m_AboutButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (QAction* about = m_Commands.Action(kAbout)) {
        m_AboutButton->setDefaultAction(about);
        m_AboutButton->setAccessibleName(about->toolTip());
    }
}

void CRibbonBar::BuildCategories()
{
    // Page, m_Categories entry and tab are added in the same pass, so one index names the same
    // category in all three. The tab handler below relies on this when it passes the tab index
    // straight to the stack.
    for (const CRibbonLayout::Category& category : CRibbonLayout::Categories()) {
        auto* page = new CRibbonCategory(m_Strings.Label(category.m_LabelString), m_Stack);
        for (const CRibbonLayout::Panel& panel : category.m_Panels)
            page->AddPanel(BuildPanel(panel));
        m_Stack->addWidget(page);
        m_Categories.append(page);
        m_TabBar->addTab(page->Label());
    }
    m_Stack->setFixedHeight(CRibbonStyle::PanelHeight(fontMetrics()));
    // Connected after the tabs exist, so the change QTabBar reports when its first tab is added
    // emits no CurrentCategoryChanged. The stack shows its first page by itself.
    connect(m_TabBar, &QTabBar::currentChanged, this, [this](int index) {
        m_Stack->setCurrentIndex(index);
        Q_EMIT CurrentCategoryChanged(index);
    });
}

CRibbonPanel* CRibbonBar::BuildPanel(const CRibbonLayout::Panel& panel)
{
    auto* made =
        new CRibbonPanel(m_Strings.Label(panel.m_CaptionString), IconSet::ForPanel(panel.m_CaptionString));
    for (const CRibbonLayout::Element& element : panel.m_Elements) {
        const CRibbonPanel::Element widget = m_Factory->Create(element);
        // The factory gives a null widget when the element's command does not exist; the panel is
        // then built without that element.
        if (!widget.m_Widget)
            continue;
        // Remembered for ThumbnailSizePosition and its setter. If the layout held several sliders,
        // the last one made would be the one kept.
        if (element.m_Kind == CRibbonLayout::Kind::Slider)
            m_ThumbnailSlider = qobject_cast<CRibbonSlider*>(widget.m_Widget);
        made->AddElement(widget);
    }
    made->Relayout();
    // Panels are found again by the number of their caption string, as SetFileTypeItems does with
    // kFileTypePanel.
    m_Panels.insert(panel.m_CaptionString, made);
    return made;
}

QMenu* CRibbonBar::ApplicationMenu() const
{
    return m_ApplicationMenu;
}

void CRibbonBar::SetRecentFiles(const QList<QAction*>& actions)
{
    m_ApplicationMenu->SetRecentFiles(actions);
}

// Replaces the check boxes added at run time and keeps those the layout declares. The declared
// count is the index of the first one to remove: with 3 declared elements and 5 in the panel,
// removal starts at index 3. An empty list just removes the added ones, and without a file-type
// panel nothing happens.
void CRibbonBar::SetFileTypeItems(const QList<int>& commandIds)
{
    CRibbonPanel* panel = m_Panels.value(CRibbonLayout::kFileTypePanel);
    if (!panel)
        return;
    qsizetype declared = 0;
    for (const CRibbonLayout::Category& category : CRibbonLayout::Categories()) {
        for (const CRibbonLayout::Panel& described : category.m_Panels) {
            if (described.m_CaptionString == CRibbonLayout::kFileTypePanel)
                declared = described.m_Elements.size();
        }
    }
    panel->RemoveElementsFrom(declared);
    // The new boxes follow the panel's last element in the tab order, not the end of the window.
    QWidget* previous = nullptr;
    for (const CRibbonPanel::Element& element : panel->Elements()) {
        // The loop ends with the last element that takes Tab focus; separators and other elements
        // without it are passed over.
        if (element.m_Widget->focusPolicy() & Qt::TabFocus)
            previous = element.m_Widget;
    }
    for (int id : commandIds) {
        const CRibbonPanel::Element element = m_Factory->CreateCheckBoxOrSeparator(id);
        if (!element.m_Widget)
            continue;
        panel->AddElement(element);
        if (previous && (element.m_Widget->focusPolicy() & Qt::TabFocus)) {
            QWidget::setTabOrder(previous, element.m_Widget);
            // Each new box becomes the anchor for the next, so the chain runs in list order: last
            // old element, first box, second box.
            previous = element.m_Widget;
        }
    }
    panel->Relayout();
    // The panel's contents have changed, so the category holding it must update its collapsing
    // too.
    if (CRibbonCategory* category = CategoryOf(panel))
        category->UpdateCollapse();
}

void CRibbonBar::SetProgramItems(const QList<int>& commandIds)
{
    // The loop runs over a copy, as removeAction changes the menu's own list. With management,
    // separator, P1 and P2, indices 2 and 3 are removed. The actions themselves are not deleted.
    const QList<QAction*> entries = m_ProgramMenu->actions();
    for (qsizetype index = 2; index < entries.size(); ++index)
        m_ProgramMenu->removeAction(entries[index]);
    for (int id : commandIds) {
        if (QAction* action = m_Commands.Action(id))
            m_ProgramMenu->addAction(action);
    }
}

int CRibbonBar::ThumbnailSizePosition() const
{
    // Position 0 is reported when the layout produced no slider.
    return m_ThumbnailSlider ? m_ThumbnailSlider->Position() : 0;
}

void CRibbonBar::SetThumbnailSizePosition(int position)
{
    if (m_ThumbnailSlider)
        m_ThumbnailSlider->SetPosition(position);
}

int CRibbonBar::CurrentCategory() const
{
    return m_TabBar->currentIndex();
}

void CRibbonBar::SetCurrentCategory(int index)
{
    // Goes through the tab bar, whose change signal then switches the stack and informs listeners.
    // Setting the index that is already current emits nothing.
    m_TabBar->setCurrentIndex(index);
}

QTabBar* CRibbonBar::TabBar() const
{
    return m_TabBar;
}

QToolButton* CRibbonBar::ApplicationButton() const
{
    return m_ApplicationButton;
}

CRibbonCategory* CRibbonBar::CategoryOf(CRibbonPanel* panel) const
{
    for (CRibbonCategory* category : m_Categories) {
        if (category->Panels().contains(panel))
            return category;
    }
    return nullptr;
}

bool CRibbonBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_StyleMenu && event->type() == QEvent::Show) {
        // The menu hangs from the button's right edge, as the button sits at the window's right.
        const QPoint corner =
            m_StyleButton->mapToGlobal(QPoint(m_StyleButton->width(), m_StyleButton->height()));
        // Only x is changed, y stays where Qt put the menu. With the button's right edge at 1000
        // and a menu 240 wide, the menu starts at 760.
        m_StyleMenu->move(corner.x() - m_StyleMenu->width(), m_StyleMenu->y());
    }
    // The Show event is passed on, so the menu still handles it as usual.
    return QWidget::eventFilter(watched, event);
}

void CRibbonBar::changeEvent(QEvent* event)
{
    // The panel height is derived from the font, and the stack's height is fixed, so it does not
    // adapt by itself.
    if (event->type() == QEvent::FontChange)
        m_Stack->setFixedHeight(CRibbonStyle::PanelHeight(fontMetrics()));
    QWidget::changeEvent(event);
}

void CRibbonBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect body = m_Stack->geometry();
    painter.fillRect(body, CRibbonStyle::Body(palette()));
    painter.setPen(CRibbonStyle::Line(palette()));
    painter.drawLine(body.topLeft(), body.topRight());
    // QRect::bottom() is the last row inside the stack; one further down is the row kept free by
    // the layout's bottom margin.
    painter.drawLine(body.left(), body.bottom() + 1, body.right(), body.bottom() + 1);
}
