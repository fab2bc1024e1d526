/*
 * Assembles the window's ribbon: a top row of buttons and tabs above a stack with one page per
 * category. The constructor fixes the order: icons, menus, top row, pages, then key tips, each
 * step using what earlier ones made. Widgets and menus share the command table's actions, so a
 * state set on an action shows wherever it appears. Changing the tab turns the stack's page
 * through one connection. Later calls only replace the variable parts: recent files, file types
 * and programs.
 */
#include "gui/kit/ribbon/RibbonBar.h"

#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/IconSet.h"
#include "gui/kit/ribbon/RibbonApplicationButton.h"
#include "gui/kit/ribbon/RibbonApplicationMenu.h"
#include "gui/kit/ribbon/RibbonCategory.h"
#include "gui/kit/ribbon/RibbonElementFactory.h"
#include "gui/kit/ribbon/RibbonKeyTips.h"
#include "gui/kit/ribbon/RibbonLargeButton.h"
#include "gui/kit/ribbon/RibbonPanel.h"
#include "gui/kit/ribbon/RibbonSlider.h"
#include "gui/kit/ribbon/RibbonStyle.h"
#include "gui/kit/ribbon/RibbonTabBar.h"
#include "gui/kit/StringTable.h"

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

constexpr char16_t kApplicationKeyTip[] = u"F";
constexpr char16_t kAboutKeyTip[] = u"A";

} // namespace

RibbonBar::RibbonBar(CommandTable& commands, const StringTable& strings, QWidget* parent)
    : QWidget(parent), m_Commands(commands), m_Strings(strings),
      m_Factory(std::make_unique<RibbonElementFactory>(commands, strings))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ApplyIcons();
    // Comes after ApplyIcons, since quick access buttons choose picture or text by the action's
    // icon when they are made. It comes before the top row and the categories, which attach the
    // menus built here.
    BuildMenus();

    auto* layout = new QVBoxLayout(this);
    // The one pixel at the bottom is for the lower line that paintEvent draws just below the
    // stack.
    layout->setContentsMargins(0, 0, 0, 1);
    layout->setSpacing(0);
    layout->addWidget(BuildTopRow());
    m_Stack = new QStackedWidget(this);
    layout->addWidget(m_Stack);
    // Needs both the tab bar from BuildTopRow and the stack, because it adds a tab and a page for
    // each category.
    BuildCategories();

    m_KeyTips = new RibbonKeyTips(*this);
    // Done last, when all the elements that can carry a tip exist.
    m_KeyTips->Assign();
}

// Defined here because the unique_ptr needs the complete RibbonElementFactory to delete it; the
// header only declares the class.
RibbonBar::~RibbonBar() = default;

void RibbonBar::ApplyIcons()
{
    // Buttons show their default action's picture, so the pictures belong to the actions.
    for (int id : m_Commands.Ids()) {
        QAction* action = m_Commands.Action(id);
        // A picture the action already has is kept.
        if (!action->icon().isNull())
            continue;
        if (const QIcon icon = IconSet::ForCommand(id); !icon.isNull())
            action->setIcon(icon);
    }
}

void RibbonBar::BuildMenus()
{
    m_ApplicationMenu = new RibbonApplicationMenu(m_Commands, m_Strings, this);

    m_ListMenu = new QMenu(this);
    // A 0 in the list stands for a separator. Commands that the table doesn't have are left out.
    for (int id :
         {kMarkAll, kMarkNone, kMarkInvert, 0, kRemoveMarked, 0, kReveal, 0, kShowOnlyMarked, kShowAll}) {
        if (id == 0)
            m_ListMenu->addSeparator();
        else if (QAction* action = m_Commands.Action(id))
            m_ListMenu->addAction(action);
    }
    m_Factory->SetMenu(kListMenu, m_ListMenu);

    m_ProgramMenu = new QMenu(this);
    if (QAction* management = m_Commands.Action(kProgramManagement))
        m_ProgramMenu->addAction(management);
    // This separator and the entry before it are the fixed head of the menu; SetProgramItems keeps
    // them and replaces what follows.
    m_ProgramMenu->addSeparator();
    m_Factory->SetMenu(kProgramsMenu, m_ProgramMenu);

    m_StyleMenu = new QMenu(this);
    m_Looks = new QActionGroup(this);
    // Ticking one look unticks the one before. This works only for checkable actions, so the loop
    // makes each one checkable.
    m_Looks->setExclusive(true);
    for (int id = kLookFirst; id <= kLookLast; ++id) {
        if (QAction* action = m_Commands.Action(id)) {
            action->setCheckable(true);
            m_Looks->addAction(action);
            m_StyleMenu->addAction(action);
        }
    }
    // Lets eventFilter move the menu when it is shown.
    m_StyleMenu->installEventFilter(this);
}

QWidget* RibbonBar::BuildTopRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->setSpacing(2);

    m_ApplicationButton = new RibbonApplicationButton(row);
    m_ApplicationButton->setObjectName(u"ribbonApplicationButton"_s);
    m_ApplicationButton->setText(u"Datei"_s);
    m_ApplicationButton->setAccessibleName(u"Datei"_s);
    m_ApplicationButton->setToolTip(QString());
    m_ApplicationButton->setIcon(IconSet::Application());
    m_ApplicationButton->setMenu(m_ApplicationMenu);
    m_ApplicationButton->setProperty(RibbonKeyTips::kFixedTipProperty,
                                     QString::fromUtf16(kApplicationKeyTip));
    layout->addWidget(m_ApplicationButton, 0, Qt::AlignVCenter);
    layout->addSpacing(4);

    for (int id : {kFileNew, kFileOpen, kFileSave, kUndo, kRedo, kPrintDirect}) {
        // A command missing from the table gives no button and leaves no gap in the row.
        if (QToolButton* button = MakeQuickAccessButton(id)) {
            button->setParent(row);
            layout->addWidget(button, 0, Qt::AlignVCenter);
        }
    }
    layout->addSpacing(6);

    m_TabBar = new RibbonTabBar(row);
    layout->addWidget(m_TabBar, 0, Qt::AlignBottom);
    // Takes up the spare width, which keeps the tabs at the left and the style and about buttons
    // at the right edge.
    layout->addStretch(1);

    BuildStyleButton();
    layout->addWidget(m_StyleButton, 0, Qt::AlignVCenter);
    BuildAboutButton();
    layout->addWidget(m_AboutButton, 0, Qt::AlignVCenter);
    return row;
}

QToolButton* RibbonBar::MakeQuickAccessButton(int id)
{
    QAction* action = m_Commands.Action(id);
    if (!action)
        return nullptr;
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setIconSize(QSize(RibbonStyle::kSmallIcon, RibbonStyle::kSmallIcon));
    button->setToolButtonStyle(action->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    // Only a picture shows, so the tool-tip title names the button.
    button->setAccessibleName(action->toolTip());
    // Appended before the number is taken, so counting starts at 1: the first button gets "1", the
    // second "2". A skipped command uses up no number.
    m_QuickAccess.append(button);
    // Numbered in their order, as office programs number them.
    button->setProperty(RibbonKeyTips::kFixedTipProperty, QString::number(m_QuickAccess.size()));
    return button;
}

void RibbonBar::BuildStyleButton()
{
    // Kept in a local of the exact type because SetCompact belongs to RibbonLargeButton, while the
    // member is a plain QToolButton pointer.
    auto* button = new RibbonLargeButton(this);
    button->SetCompact(true);
    m_StyleButton = button;
    m_StyleButton->setObjectName(u"ribbonStyleButton"_s);
    m_StyleButton->setText(m_Strings.Label(kStyleLabel));
    m_StyleButton->setToolTip(m_Strings.Str(kStyleToolTip));
    m_StyleButton->setStatusTip(m_Strings.Str(kStyleDescription));
    m_StyleButton->setIcon(IconSet::Named(u"lumikat-style"_s));
    m_StyleButton->setMenu(m_StyleMenu);
    // A click opens the menu at once; the button has no action of its own to run.
    m_StyleButton->setPopupMode(QToolButton::InstantPopup);
}

void RibbonBar::BuildAboutButton()
{
    m_AboutButton = new QToolButton(this);
    m_AboutButton->setObjectName(u"ribbonAboutButton"_s);
    m_AboutButton->setAutoRaise(true);
    m_AboutButton->setIconSize(QSize(RibbonStyle::kSmallIcon, RibbonStyle::kSmallIcon));
    m_AboutButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (QAction* about = m_Commands.Action(kAbout)) {
        m_AboutButton->setDefaultAction(about);
        // The button shows only its picture, so screen readers get their name for it from here.
        m_AboutButton->setAccessibleName(about->toolTip());
    }
    m_AboutButton->setProperty(RibbonKeyTips::kFixedTipProperty, QString::fromUtf16(kAboutKeyTip));
}

void RibbonBar::BuildCategories()
{
    // Pages, m_Categories and tabs grow in step, so one index means the same category in all
    // three. The connection below and CurrentCategory depend on this; a category added to only one
    // of them would shift the rest.
    for (const RibbonLayout::Category& category : RibbonLayout::Categories()) {
        auto* page = new RibbonCategory(m_Strings.Label(category.m_LabelString), m_Stack);
        for (const RibbonLayout::Panel& panel : category.m_Panels)
            page->AddPanel(BuildPanel(panel));
        m_Stack->addWidget(page);
        m_Categories.append(page);
        m_TabBar->addTab(page->Label());
    }
    // One height for all categories, derived from the font, so the ribbon doesn't change height
    // when the tab changes. changeEvent computes it again for a new font.
    m_Stack->setFixedHeight(RibbonStyle::PanelHeight(fontMetrics()));
    // Connected after the tabs are added: the first one becomes current during addTab, and that
    // must not be reported as a category change. The stack shows its first page without help.
    connect(m_TabBar, &QTabBar::currentChanged, this, [this](int index) {
        m_Stack->setCurrentIndex(index);
        Q_EMIT CurrentCategoryChanged(index);
    });
}

RibbonPanel* RibbonBar::BuildPanel(const RibbonLayout::Panel& panel)
{
    auto* made =
        new RibbonPanel(m_Strings.Label(panel.m_CaptionString), IconSet::ForPanel(panel.m_CaptionString));
    made->CollapsedButton()->setProperty(RibbonKeyTips::kFixedTipProperty,
                                         m_Strings.KeyTip(panel.m_CaptionString));
    for (const RibbonLayout::Element& element : panel.m_Elements) {
        const RibbonPanel::Element widget = m_Factory->Create(element);
        // The factory may return no widget for an element; the panel is then built without it.
        if (!widget.m_Widget)
            continue;
        // Remembered for the thumbnail-size methods, which work without a slider too if the layout
        // has none.
        if (element.m_Kind == RibbonLayout::Kind::Slider)
            m_ThumbnailSlider = qobject_cast<RibbonSlider*>(widget.m_Widget);
        made->AddElement(widget);
    }
    made->Relayout();
    // The caption's string number is the panel's key, so it has to be unique among the panels of
    // all categories.
    m_Panels.insert(panel.m_CaptionString, made);
    return made;
}

QMenu* RibbonBar::ApplicationMenu() const
{
    return m_ApplicationMenu;
}

void RibbonBar::SetRecentFiles(const QList<QAction*>& actions)
{
    m_ApplicationMenu->SetRecentFiles(actions);
}

void RibbonBar::SetFileTypeItems(const QList<int>& commandIds)
{
    RibbonPanel* panel = m_Panels.value(RibbonLayout::kFileTypePanel);
    if (!panel)
        return;
    // The number of elements the layout declares for this panel. Boxes from an earlier call come
    // after these, so cutting from this position lets repeated calls replace the boxes instead of
    // piling them up. With 2 declared elements, the cut starts at position 2, the third element.
    qsizetype declared = 0;
    for (const RibbonLayout::Category& category : RibbonLayout::Categories()) {
        for (const RibbonLayout::Panel& described : category.m_Panels) {
            if (described.m_CaptionString == RibbonLayout::kFileTypePanel)
                declared = described.m_Elements.size();
        }
    }
    panel->RemoveElementsFrom(declared);
    // The new boxes follow the panel's last element in the tab order, not the end of the window.
    QWidget* previous = nullptr;
    for (const RibbonPanel::Element& element : panel->Elements()) {
        // Tests the Tab bit, which Qt::StrongFocus contains as well. Elements that Tab doesn't
        // stop at can't serve as the anchor.
        if (element.m_Widget->focusPolicy() & Qt::TabFocus)
            previous = element.m_Widget;
    }
    for (int id : commandIds) {
        const RibbonPanel::Element element = m_Factory->CreateCheckBoxOrSeparator(id);
        if (!element.m_Widget)
            continue;
        panel->AddElement(element);
        // Each new box becomes the anchor for the next: after a last element L, boxes a and b give
        // the order L, a, b. If no element accepts Tab, the order stays as Qt made it.
        if (previous && (element.m_Widget->focusPolicy() & Qt::TabFocus)) {
            QWidget::setTabOrder(previous, element.m_Widget);
            previous = element.m_Widget;
        }
    }
    panel->Relayout();
    // The panel's content has changed, so its category has to decide again which panels are
    // collapsed. This follows Relayout, so that it works with the new arrangement.
    if (RibbonCategory* category = CategoryOf(panel))
        category->UpdateCollapse();
    // The new boxes need key tips too, so the tips are assigned anew on each call.
    m_KeyTips->Assign();
}

void RibbonBar::SetProgramItems(const QList<int>& commandIds)
{
    // A copy of the list, so removing actions from the menu doesn't shift the indexes of this
    // loop.
    const QList<QAction*> entries = m_ProgramMenu->actions();
    // Positions 0 and 1 hold the management entry and the separator from BuildMenus. With three
    // programs listed, positions 2, 3 and 4 are removed. The actions themselves are not deleted
    // and can be added again below.
    for (qsizetype index = 2; index < entries.size(); ++index)
        m_ProgramMenu->removeAction(entries[index]);
    for (int id : commandIds) {
        if (QAction* action = m_Commands.Action(id))
            m_ProgramMenu->addAction(action);
    }
}

int RibbonBar::ThumbnailSizePosition() const
{
    // Without a slider the answer is 0, the same as its lowest position.
    return m_ThumbnailSlider ? m_ThumbnailSlider->Position() : 0;
}

void RibbonBar::SetThumbnailSizePosition(int position)
{
    if (m_ThumbnailSlider)
        m_ThumbnailSlider->SetPosition(position);
}

int RibbonBar::CurrentCategory() const
{
    return m_TabBar->currentIndex();
}

void RibbonBar::SetCurrentCategory(int index)
{
    // Goes through the tab bar, whose signal turns the page and emits CurrentCategoryChanged.
    // Choosing the current tab again emits nothing.
    m_TabBar->setCurrentIndex(index);
}

QTabBar* RibbonBar::TabBar() const
{
    return m_TabBar;
}

QToolButton* RibbonBar::ApplicationButton() const
{
    return m_ApplicationButton;
}

RibbonCategory* RibbonBar::CategoryOf(RibbonPanel* panel) const
{
    for (RibbonCategory* category : m_Categories) {
        if (category->Panels().contains(panel))
            return category;
    }
    return nullptr;
}

bool RibbonBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_StyleMenu && event->type() == QEvent::Show) {
        // The menu hangs from the button's right edge, as the button sits at the window's right.
        const QPoint corner =
            m_StyleButton->mapToGlobal(QPoint(m_StyleButton->width(), m_StyleButton->height()));
        // Done on Show, when the menu's width is known. With the button's right edge at 1500 and a
        // menu 300 wide, the left edge goes to 1200. The height Qt chose is kept.
        m_StyleMenu->move(corner.x() - m_StyleMenu->width(), m_StyleMenu->y());
    }
    // The event is only observed here; the menu still gets it.
    return QWidget::eventFilter(watched, event);
}

void RibbonBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_Stack->setFixedHeight(RibbonStyle::PanelHeight(fontMetrics()));
    QWidget::changeEvent(event);
}

void RibbonBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background goes first, then the body over it and the lines on top; another order would
    // cover the lines.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QRect body = m_Stack->geometry();
    painter.fillRect(body, RibbonStyle::Body(palette()));
    painter.setPen(RibbonStyle::Line(palette()));
    painter.drawLine(body.topLeft(), body.topRight());
    // QRect::bottom() is the last row inside the rectangle, so the line lies one row below the
    // stack, in the layout's bottom margin. A stack at 40 with a height of 100 ends at row 139,
    // and the line is drawn at 140.
    painter.drawLine(body.left(), body.bottom() + 1, body.right(), body.bottom() + 1);
}
