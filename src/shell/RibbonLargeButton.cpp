#include "shell/RibbonLargeButton.h"

#include "shell/RibbonStyle.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>

using namespace Qt::StringLiterals;

namespace {

// The drop-down mark of a button with a menu sits in its lower right corner.
constexpr int kMenuMark = 6;

} // namespace

CRibbonLargeButton::CRibbonLargeButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    m_Compact = true;
    SetCompact(false);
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

QSize CRibbonLargeButton::CompactSizeHint() const
{
    // As QToolButton measures a button with its picture beside the text.
    ensurePolished();
    QStyleOptionToolButton option;
    QToolButton::initStyleOption(&option);
    option.toolButtonStyle = Qt::ToolButtonTextBesideIcon;
    option.iconSize = QSize(CRibbonStyle::kSmallIcon, CRibbonStyle::kSmallIcon);
    const QFontMetrics metrics = fontMetrics();
    QSize label = metrics.size(Qt::TextShowMnemonic, text());
    label.rwidth() += 2 * metrics.horizontalAdvance(u' ');
    const QSize contents(CRibbonStyle::kSmallIcon + 4 + label.width(),
                         qMax(CRibbonStyle::kSmallIcon, label.height()));
    option.rect.setSize(contents);
    QSize size = style()->sizeFromContents(QStyle::CT_ToolButton, &option, contents, this);
    if (menu())
        size.rwidth() += kMenuMark;
    return size;
}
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

QSize CRibbonLargeButton::LargeSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const QSize label = metrics.size(Qt::TextShowMnemonic, Wrapped(text(), metrics));
    int width = qMax(CRibbonStyle::kLargeIcon, label.width()) + 12;
    if (menu())
        width += kMenuMark;
    return QSize(width, CRibbonStyle::kLargeIcon + 4 + 2 * metrics.lineSpacing() + 10);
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
    if (!m_Compact)
        option->text = Wrapped(option->text, option->fontMetrics);
}

void CRibbonLargeButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (menu() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)) {
        showMenu();
        return;
    }
    QToolButton::keyPressEvent(event);
}
