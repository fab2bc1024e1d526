/*
 * Draws a tool button either large, with the picture above a text of up to two lines, or compact,
 * with the picture beside it. DrawnText yields the label for both forms, including a mark for an
 * attached menu. The size hints measure that same label and initStyleOption hands it to the style,
 * so the measured and the drawn text stay the same.
 */
#include "shell/RibbonLargeButton.h"

#include "shell/RibbonStyle.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>

using namespace Qt::StringLiterals;

CRibbonLargeButton::CRibbonLargeButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    // Set to the opposite first, as SetCompact returns early when the state does not change and
    // would leave the large form's sizes unset.
    m_Compact = true;
    SetCompact(false);
}

// Replaces the one blank that makes the wider of the two lines narrowest. With every character 10
// wide, "Aa bbb cc" takes 90; breaking at either blank gives 60, and the first wins because a tie
// does not replace it. Text without a blank, or starting with one, comes back unchanged.
QString CRibbonLargeButton::Wrapped(const QString& text, const QFontMetrics& metrics)
{
    int best = -1;
    int bestWidth = metrics.horizontalAdvance(text);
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

void CRibbonLargeButton::SetCompact(bool compact)
{
    if (compact == m_Compact)
        return;
    m_Compact = compact;
    const int icon = compact ? CRibbonStyle::kSmallIcon : CRibbonStyle::kLargeIcon;
    setIconSize(QSize(icon, icon));
    setToolButtonStyle(compact ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon);
    setSizePolicy(QSizePolicy::Fixed, compact ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    updateGeometry();
}

QString CRibbonLargeButton::DrawnText(bool compact) const
{
    if (compact)
        return menu() ? text() + u" \u25BE"_s : text();
    const QString wrapped = Wrapped(text(), fontMetrics());
    if (!menu())
        return wrapped;
    // Below a one-line text, after a two-line one.
    return wrapped + (wrapped.contains(u'\n') ? u" \u25BE"_s : u"\n\u25BE"_s);
}

QSize CRibbonLargeButton::LargeSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const QSize label = metrics.size(Qt::TextShowMnemonic, DrawnText(false));
    const int width = qMax(CRibbonStyle::kLargeIcon, label.width()) + 12;
    // Room for two lines is reserved even when the label has one, so large buttons with the same
    // font get equal heights.
    return QSize(width, CRibbonStyle::kLargeIcon + 4 + 2 * metrics.lineSpacing() + 10);
}

QSize CRibbonLargeButton::CompactSizeHint() const
{
    // As QToolButton measures a button with its picture beside the text.
    ensurePolished();
    QStyleOptionToolButton option;
    // The base version is called on purpose: the override would fill in the text for the current
    // form, while this hint must describe the compact one in either state.
    QToolButton::initStyleOption(&option);
    option.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
    option.iconSize = QSize(CRibbonStyle::kSmallIcon, CRibbonStyle::kSmallIcon);
    option.features &= ~QStyleOptionToolButton::HasMenu;
    const QFontMetrics metrics = fontMetrics();
    QSize label = metrics.size(Qt::TextShowMnemonic, DrawnText(true));
    label.rwidth() += 2 * metrics.horizontalAdvance(u' ');
    const QSize contents(CRibbonStyle::kSmallIcon + 4 + label.width(),
                         qMax(CRibbonStyle::kSmallIcon, label.height()));
    option.rect.setSize(contents);
    return style()->sizeFromContents(QStyle::CT_ToolButton, &option, contents, this);
}

QSize CRibbonLargeButton::sizeHint() const
{
    return m_Compact ? CompactSizeHint() : LargeSizeHint();
}

QSize CRibbonLargeButton::minimumSizeHint() const
{
    return sizeHint();
}

void CRibbonLargeButton::initStyleOption(QStyleOptionToolButton* option) const
{
    QToolButton::initStyleOption(option);
    option->text = DrawnText(m_Compact);
    // The mark is part of the text; the style's corner arrow would collide with it.
    option->features &= ~QStyleOptionToolButton::HasMenu;
}

void CRibbonLargeButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Return, Enter and Down open the menu; a button without one leaves them to QToolButton.
    if (menu() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)) {
        showMenu();
        return;
    }
    QToolButton::keyPressEvent(event);
}
