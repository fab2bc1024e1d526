/*
 * Draws a text either word-wrapped or as columns, and measures it by the same rules. Text is first
 * cut into lines, each line at its tabs into cells, and CellStarts turns the tab stops into pixel
 * positions; the size hint, the fit check and the painting share these steps, so a change to one
 * of them must hold for all three. Column lines are not wrapped: a cell that is too wide is
 * elided, and lines beyond the bottom are dropped.
 */
#include "gui/kit/BannerLabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Blank lines in the middle are kept, so "a\r\n\r\nb" gives "a", "" and "b". An empty text gives
// no lines at all, because split() returns one empty string for it, which is then removed.
QStringList BannerLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    // A text ending in a line feed has no further line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace

BannerLabel::BannerLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void BannerLabel::AddTabStops(const QList<int>& tabStops)
{
    m_TabStops.append(tabStops);
    // The hint may change from the wrapped to the column measure, so the layout has to ask again.
    updateGeometry();
    update();
}

bool BannerLabel::UsesColumnLayout() const
{
    return !m_TabStops.isEmpty() && text().contains(u'\t');
}

bool BannerLabel::ColumnsFit(const QFontMetrics& metrics) const
{
    if (!UsesColumnLayout())
        return true;
    for (const QString& line : BannerLines(text())) {
        const QStringList texts = line.split(u'\t');
        const QList<int> starts = CellStarts(int(texts.size()), m_TabStops, kInset, logicalDpiX());
        for (int j = 0; j + 1 < texts.size(); ++j) {
            // The added space keeps a gap between columns. With starts 5 and 100, a cell measuring
            // 95 with its space ends at 100 and fits; one of 96 does not.
            const int end = starts.at(j) + metrics.horizontalAdvance(texts.at(j) + u' ');
            // Cells past the last tab stop share one start. No font could separate them, so they
            // are left out of the check.
            if (starts.at(j + 1) > starts.at(j) && end > starts.at(j + 1))
                return false;
        }
    }
    return true;
}

void BannerLabel::FitFontToColumns(qreal minimumPointSize)
{
    QFont fitted = font();
    // Captures the font by reference, so each call measures its current state.
    const auto fits = [this, &fitted] {
        return ColumnsFit(QFontMetrics(fitted, this));
    };
    // Each pass tests before it narrows, so the result of the last step is first tested by the
    // loop below.
    for (int stretch : {95, 90, int(QFont::SemiCondensed)}) {
        if (fits())
            break;
        fitted.setStretch(stretch);
    }
    // A font sized in pixels keeps its size.
    while (!fits() && fitted.pointSizeF() > 0 && fitted.pointSizeF() - 0.5 >= minimumPointSize)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    if (fitted != font())
        setFont(fitted);
}

QList<int> BannerLabel::CellStarts(int cellCount, const QList<int>& tabStops, int insetLeft, int dpiX)
{
    QList<int> starts;
    starts.reserve(cellCount);
    for (int j = 0; j < cellCount; ++j) {
        if (j == 0)
            starts.append(insetLeft);
        else if (j - 1 < tabStops.size())
            starts.append(tabStops.at(j - 1) * dpiX / 96);
        else
            starts.append(starts.last()); // past the last tab stop the cell starts where the one before did
    }
    return starts;
}

QList<BannerLabel::Cell> BannerLabel::ColumnCells(const QString& text, const QList<int>& tabStops,
                                                  const QRect& inset, const QFontMetrics& metrics, int dpiX)
{
    QList<Cell> cells;
    const int lineHeight = metrics.lineSpacing();
    // Taken from top and height, because QRect::bottom() lies one pixel higher; the same goes for
    // the right edge.
    const int insetBottom = inset.top() + inset.height();
    const int insetRight = inset.left() + inset.width();
    const QStringList lines = BannerLines(text);
    for (int k = 0; k < lines.size(); ++k) {
        const int top = inset.top() + k * lineHeight;
        // With an inset 40 high and lines of 16, the lines at 0 and 16 are kept, while a third
        // would end at 48.
        if (top + lineHeight > insetBottom)
            break; // only lines that fit completely
        const QStringList texts = lines.at(k).split(u'\t');
        const QList<int> starts = CellStarts(int(texts.size()), tabStops, inset.left(), dpiX);
        for (int j = 0; j < texts.size(); ++j) {
            const int width = insetRight - starts.at(j);
            // An empty cell is not drawn but still counts in j, so the cells after it keep their
            // columns.
            if (texts.at(j).isEmpty() || width <= 0)
                continue;
            cells.append(Cell{QRect(starts.at(j), top, width, lineHeight),
                              metrics.elidedText(texts.at(j), Qt::ElideRight, width)});
        }
    }
    return cells;
}

QRect BannerLabel::InsetRect() const
{
    return rect().adjusted(kInset, kInset, -kInset, -kInset);
}

QSize BannerLabel::sizeHint() const
{
    const QFontMetricsF metrics(font(), this);
    if (!UsesColumnLayout()) {
        // The huge rectangle and the missing wrap flag make this the size of the unwrapped text.
        const QSizeF bounds =
            metrics.boundingRect(QRectF(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text()).size();
        return QSize(int(std::ceil(bounds.width())) + 1, int(std::ceil(bounds.height()))) +
               QSize(2 * kInset, 2 * kInset);
    }
    const QStringList lines = BannerLines(text());
    int width = 0;
    for (const QString& line : lines) {
        const QStringList texts = line.split(u'\t');
        const QList<int> starts = CellStarts(int(texts.size()), m_TabStops, kInset, logicalDpiX());
        // Rounded up, so that no line of the hinted size is shortened.
        for (int j = 0; j < texts.size(); ++j)
            width =
                std::max(width, starts.at(j) + int(std::ceil(metrics.horizontalAdvance(texts.at(j)))) + 1);
    }
    // The cell starts already include the left inset, so only the right one is added to the width.
    return QSize(width + kInset, int(lines.size()) * fontMetrics().lineSpacing() + 2 * kInset);
}

QSize BannerLabel::minimumSizeHint() const
{
    // Lines that do not fit are left out, so the banner can be kept small by its dialog.
    return QSize(2 * kInset, fontMetrics().lineSpacing() + 2 * kInset);
}

void BannerLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kBackground));
    painter.setFont(font());
    // Dark text on the fixed light background, whatever the palette says.
    painter.setPen(Qt::black);
    const QRect inset = InsetRect();
    if (!UsesColumnLayout()) {
        painter.drawText(inset, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
        return;
    }
    for (const Cell& cell : ColumnCells(text(), m_TabStops, inset, fontMetrics(), logicalDpiX()))
        painter.drawText(cell.m_Rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cell.m_Text);
}
