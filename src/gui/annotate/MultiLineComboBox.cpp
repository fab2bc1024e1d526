#include "gui/annotate/MultiLineComboBox.h"

#include <algorithm>
#include <QAbstractItemView>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHorizontalPadding = 3;
constexpr int kVerticalPadding = 1;
// Room taken from the box's width by the open list's frame.
constexpr int kListFrame = 4;

// Draws and measures the items from the box's own texts, in its font, in the box's item style.
class ItemDelegate : public QStyledItemDelegate
{
public:
    explicit ItemDelegate(MultiLineComboBox& box) : QStyledItemDelegate(&box), m_Box(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        QColor background = palette.color(QPalette::Base);
        if (selected)
            background = palette.color(QPalette::Highlight);
        else if (index.row() % 2 == 0)
            background = QColor::fromRgb(MultiLineComboBox::kEvenItemBackground);

        painter->save();
        painter->fillRect(option.rect, background);
        painter->setFont(m_Box.font());
        painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect textRect = option.rect.adjusted(kHorizontalPadding, kVerticalPadding, -kHorizontalPadding,
                                                    -kVerticalPadding);
        const QString text = m_Box.Texts().value(index.row());
        if (m_Box.IsCompact())
            painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              MultiLineComboBox::OneLine(text));
        else
            painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Wrapped(text));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const override
    {
        const QFontMetrics metrics = m_Box.fontMetrics();
        if (m_Box.IsCompact())
            return {m_Box.HorizontalExtent(), metrics.height() + 2 * kVerticalPadding};
        const int width = WrapWidth();
        QString text = Wrapped(m_Box.Texts().value(index.row()));
        // An empty text is one line high.
        if (text.isEmpty())
            text = u" "_s;
        const QRect bounds = metrics.boundingRect(QRect(0, 0, width - 2 * kHorizontalPadding, 1 << 20),
                                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return {width, bounds.height() + 2 * kVerticalPadding};
    }

private:
    // The open list is as wide as the box; items wrap inside it beside a vertical scroll bar.
    int WrapWidth() const
    {
        const int scrollBar = m_Box.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_Box);
        return std::max(4 * kHorizontalPadding, m_Box.width() - scrollBar - kListFrame);
    }

    static QString Wrapped(QString text)
    {
        text.replace(u"\r\n"_s, u"\n"_s);
        text.replace(u'\r', u'\n');
        return text;
    }

    MultiLineComboBox& m_Box;
};

} // namespace

MultiLineComboBox::MultiLineComboBox(bool compact, QWidget* parent) : QComboBox(parent), m_Compact(compact)
{
    setEditable(true);
    // The typed text stays exactly as typed: no completion from the items, nothing added to them.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    // The items may be many and long; the box does not grow with them.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(40);
    setItemDelegate(new ItemDelegate(*this));
    ApplyStyle();
}

void MultiLineComboBox::SetCompact(bool compact)
{
    m_Compact = compact;
    ApplyStyle();
}

void MultiLineComboBox::ApplyStyle()
{
    auto* list = qobject_cast<QListView*>(view());
    if (list) {
        // Compact items are all alike, which keeps long lists fast; wrapped ones differ in height.
        list->setUniformItemSizes(m_Compact);
        list->setHorizontalScrollBarPolicy(m_Compact ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        list->doItemsLayout();
    }
}

void MultiLineComboBox::SetTexts(const SortableTextList& texts)
{
    m_Texts = texts;
    m_HorizontalExtent = MeasureHorizontalExtent();
    QStringList shown;
    shown.reserve(m_Texts.size());
    for (const QString& text : std::as_const(m_Texts))
        shown.append(EditText(text));
    clear();
    addItems(shown);
    if (count() > 0)
        setCurrentIndex(0);
    ApplyStyle();
}

int MultiLineComboBox::MeasureHorizontalExtent() const
{
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (const QString& text : m_Texts)
        widest = std::max(widest, metrics.horizontalAdvance(OneLine(text)));
    return widest + metrics.averageCharWidth() + 2 * kHorizontalPadding;
}

QString MultiLineComboBox::OneLine(const QString& text)
{
    QString line = text;
    line.remove(u'\r');
    line.remove(u'\n');
    return line;
}

QString MultiLineComboBox::EditText(const QString& text)
{
    QString shown = text;
    shown.replace(u"\r\n"_s, u"\\n"_s);
    return shown;
}

int MultiLineComboBox::VisibleItemCount(const QList<int>& itemHeights, int maxHeight, int minItems)
{
    int fitting = 0;
    int height = 0;
    for (int itemHeight : itemHeights) {
        height += itemHeight;
        if (height > maxHeight)
            break;
        ++fitting;
    }
    return std::max({1, fitting, std::min(minItems, int(itemHeights.size()))});
}

void MultiLineComboBox::showPopup()
{
    // Items are measured now, at the box's present width.
    QList<int> heights;
    int total = 0;
    for (int row = 0; row < count() && (total <= kMaxListHeight || row < kMinVisibleItems); ++row) {
        heights.append(view()->sizeHintForIndex(model()->index(row, modelColumn())).height());
        total += heights.constLast();
    }
    setMaxVisibleItems(VisibleItemCount(heights, kMaxListHeight, kMinVisibleItems));
    view()->doItemsLayout();
    QComboBox::showPopup();
}
