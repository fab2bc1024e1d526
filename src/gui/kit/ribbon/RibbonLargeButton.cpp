/*
 * Draws a tool button in a large or a compact form and measures both. DrawnText is shared by
 * painting and measuring, so the size fits what is drawn, while text() stays unbroken. SetCompact
 * switches the form, and sizeHint follows it.
 */
#include "gui/kit/ribbon/RibbonLargeButton.h"

#include "gui/kit/ribbon/RibbonStyle.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>

using namespace Qt::StringLiterals;

RibbonLargeButton::RibbonLargeButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    // Set to the opposite first, because SetCompact returns early when nothing changes and would
    // skip the setup.
    m_Compact = true;
    SetCompact(false);
}

QString RibbonLargeButton::Wrapped(const QString& text, const QFontMetrics& metrics)
{
    int best = -1;
    int bestWidth = metrics.horizontalAdvance(text);
    // Tries each blank and keeps the one whose wider half is narrowest. At 10 px a letter, "aaa bb
    // cccc" takes 110 unbroken, 70 broken at the first blank and 60 at the second, which wins. A
    // tie keeps the earlier blank; a text without a better break stays as it is.
    for (qsizetype blank = text.indexOf(u' '); blank > 0; blank = text.indexOf(u' ', blank + 1)) {
        const int width =
            qMax(metrics.horizontalAdvance(text.left(blank)), metrics.horizontalAdvance(text.mid(blank + 1)));
        if (width < bestWidth) {
            best = int(blank);
            bestWidth = width;
        }
    }
    if (best < 0)
        return text;
    QString wrapped = text;
    wrapped[best] = u'\n';
    return wrapped;
}

void RibbonLargeButton::SetCompact(bool compact)
{
    if (compact == m_Compact)
        return;
    m_Compact = compact;
    const int icon = compact ? RibbonStyle::kSmallIcon : RibbonStyle::kLargeIcon;
    setIconSize(QSize(icon, icon));
    setToolButtonStyle(compact ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon);
    setSizePolicy(QSizePolicy::Fixed, compact ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    updateGeometry();
}

QString RibbonLargeButton::DrawnText(bool compact) const
{
    if (compact)
        return menu() ? text() + u" \u25BE"_s : text();
    const QString wrapped = Wrapped(text(), fontMetrics());
    if (!menu())
        return wrapped;
    // Below a one-line text, after a two-line one.
    return wrapped + (wrapped.contains(u'\n') ? u" \u25BE"_s : u"\n\u25BE"_s);
}

QSize RibbonLargeButton::LargeSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const QSize label = metrics.size(Qt::TextShowMnemonic, DrawnText(false));
    const int width = qMax(RibbonStyle::kLargeIcon, label.width()) + 12;
    // Counts two text lines whatever the text, so one-line and two-line buttons get the same
    // height.
    return QSize(width, RibbonStyle::kLargeIcon + 4 + 2 * metrics.lineSpacing() + 10);
}

QSize RibbonLargeButton::CompactSizeHint() const
{
    // As QToolButton measures a button with its picture beside the text.
    ensurePolished();
    QStyleOptionToolButton option;
    // Calls the base version, as the override would fill in the text of the current form; this
    // size is also asked for while the button is large.
    QToolButton::initStyleOption(&option);
    option.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
    option.iconSize = QSize(RibbonStyle::kSmallIcon, RibbonStyle::kSmallIcon);
    option.features &= ~QStyleOptionToolButton::HasMenu;
    const QFontMetrics metrics = fontMetrics();
    QSize label = metrics.size(Qt::TextShowMnemonic, DrawnText(true));
    label.rwidth() += 2 * metrics.horizontalAdvance(u' ');
    const QSize contents(RibbonStyle::kSmallIcon + 4 + label.width(),
                         qMax(RibbonStyle::kSmallIcon, label.height()));
    option.rect.setSize(contents);
    return style()->sizeFromContents(QStyle::CT_ToolButton, &option, contents, this);
}

QSize RibbonLargeButton::sizeHint() const
{
    return m_Compact ? CompactSizeHint() : LargeSizeHint();
}

QSize RibbonLargeButton::minimumSizeHint() const
{
    // Equal to the size hint, so a layout does not squeeze the button and cut its text.
    return sizeHint();
}

void RibbonLargeButton::initStyleOption(QStyleOptionToolButton* option) const
{
    QToolButton::initStyleOption(option);
    option->text = DrawnText(m_Compact);
    // The mark is part of the text; the style's corner arrow would collide with it.
    option->features &= ~QStyleOptionToolButton::HasMenu;
}

void RibbonLargeButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Without a menu these keys keep their usual meaning in QToolButton. Space is not listed, as
    // the base class already treats it as a click.
    if (menu() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)) {
        showMenu();
        return;
    }
    QToolButton::keyPressEvent(event);
}
