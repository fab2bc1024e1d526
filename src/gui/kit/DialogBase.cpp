#include "gui/kit/DialogBase.h"

#include "gui/kit/PlainText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

using namespace Qt::StringLiterals;

DialogBase::DialogBase(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Filled from the palette, so the dialog follows the current face colour and its changes.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

namespace {

// The pictures with the higher numbers are drawn for screens of more than 256 colours.
bool RichColours()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return !screen || screen->depth() > 8;
}

// A style sheet giving the indicator of `kind` ("QCheckBox", "QRadioButton") its two pictures.
QString IndicatorLook(const QString& kind, int size, int unchecked, int checked)
{
    return u"%1::indicator { width: %2px; height: %2px; }"
           u"%1::indicator:unchecked { image: url(:/pictures/%3.png); }"
           u"%1::indicator:checked { image: url(:/pictures/%4.png); }"_s.arg(kind)
               .arg(size)
               .arg(unchecked)
               .arg(checked);
}

// What a window manager's title bar and borders take around a dialog.
constexpr QSize kWindowFrame{16, 48};

bool FitsIn(QSize size, QSize room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

bool GrowsHigh(const QWidget* widget)
{
    return widget->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
}

// Whether the item is a row of the dialog's buttons: a button box, or a row that holds push
// buttons and nothing that wants to grow high, as a list or a view does.
bool IsButtonRow(QLayoutItem* item)
{
    if (qobject_cast<QDialogButtonBox*>(item->widget()))
        return true;
    const QLayout* row = item->layout();
    if (!row)
        return false;
    bool buttons = false;
    for (int i = 0; i < row->count(); ++i) {
        if (const QWidget* widget = row->itemAt(i)->widget()) {
            if (GrowsHigh(widget))
                return false;
            buttons = buttons || qobject_cast<const QPushButton*>(widget);
        }
    }
    return buttons;
}

} // namespace

void DialogBase::setVisible(bool visible)
{
    if (visible && !isVisible() && !(windowState() & Qt::WindowFullScreen))
        FitIntoScreen();
    QDialog::setVisible(visible);
}

bool DialogBase::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // The style draws the focus frame only once the keyboard has moved the focus, and activating a
    // window forgets that. A dialog is often opened by keyboard: its focused control shows at once
    // where typing goes.
    if (event->type() == QEvent::WindowActivate)
        setAttribute(Qt::WA_KeyboardFocusChange);
    return handled;
}

void DialogBase::FitIntoScreen()
{
    const QScreen* shownOn = screen();
    if (!shownOn || !layout())
        return;
    const QSize room = shownOn->availableGeometry().size() - kWindowFrame;
    const QSize wanted = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    if (FitsIn(wanted, room))
        return;
    // Only a dialog too high scrolls; one a little too wide shows most of itself as it is.
    if (!m_Scroll && layout()->totalMinimumSize().height() > room.height())
        MoveContentIntoScrollArea();
    resize(wanted.boundedTo(room));
}

QList<QWidget*> DialogBase::TabOrder() const
{
    QList<QWidget*> order;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain())
        order.append(widget);
    return order;
}

void DialogBase::MoveContentIntoScrollArea()
{
    // Moving widgets onto another parent moves them in the tab order: it is put back afterwards.
    const QList<QWidget*> order = TabOrder();
    QWidget* focused = focusWidget();
    QLayout* content = layout();
    // A row of buttons at the foot of a column layout stays in view.
    QLayoutItem* foot = nullptr;
    if (auto* column = qobject_cast<QBoxLayout*>(content);
        column && column->direction() == QBoxLayout::TopToBottom && column->count() > 1 &&
        IsButtonRow(column->itemAt(column->count() - 1)))
        foot = column->takeAt(column->count() - 1);

    auto* body = new QWidget;
    body->setLayout(content); // takes the layout with its widgets off the dialog
    m_Scroll = new QScrollArea(this);
    m_Scroll->setFocusPolicy(Qt::NoFocus); // it scrolls to the control that takes the focus
    m_Scroll->setFrameShape(QFrame::NoFrame);
    m_Scroll->setWidgetResizable(true);
    m_Scroll->setWidget(body);
    m_Scroll->viewport()->setAutoFillBackground(false);
    body->setAutoFillBackground(false);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(content->contentsMargins());
    content->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_Scroll, 1);
    if (foot && foot->layout()) {
        outer->addLayout(foot->layout());
    } else if (foot) {
        if (QWidget* widget = foot->widget())
            outer->addWidget(widget);
        delete foot;
    }

    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    if (focused)
        focused->setFocus();
}

void DialogBase::ApplyCheckBoxLook(QWidget* within)
{
    const bool rich = RichColours();
    const QString look = IndicatorLook(u"QCheckBox"_s, 13, rich ? 403 : 402, rich ? 405 : 404);
    for (QCheckBox* box : within->findChildren<QCheckBox*>())
        box->setStyleSheet(look);
}

void DialogBase::ApplyRadioButtonLook(QWidget* within)
{
    const bool rich = RichColours();
    const QString look = IndicatorLook(u"QRadioButton"_s, 12, rich ? 407 : 406, rich ? 409 : 408);
    for (QRadioButton* button : within->findChildren<QRadioButton*>())
        button->setStyleSheet(look);
}

void DialogBase::AddToolTip(QWidget* control, const QString& text)
{
    // Qt reports an empty accessible description as the tool tip, so setting the tip is enough.
    control->setToolTip(PlainText::ToolTip(text));
}

QLabel* DialogBase::LabelFor(QWidget* field, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

QPushButton* DialogBase::AddButton(const QString& text, const QString& toolTip)
{
    auto* button = new QPushButton(text, this);
    AddToolTip(button, toolTip);
    return button;
}

QPushButton* DialogBase::AddOkButton(const QString& toolTip)
{
    QPushButton* button = AddButton(u"OK"_s, toolTip);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

QPushButton* DialogBase::AddCancelButton(const QString& toolTip)
{
    QPushButton* button = AddButton(u"Abbrechen"_s, toolTip);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

QDialogButtonBox* DialogBase::ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* box = new QDialogButtonBox(Qt::Horizontal, this);
    // One role for all keeps the order given on every desktop's button layout; the buttons accept,
    // reject or act through their own connections.
    for (QPushButton* button : buttons)
        box->addButton(button, QDialogButtonBox::ActionRole);
    return box;
}
