#pragma once

#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>

class QFontMetrics;

// The light-blue explanatory banner at the top of several dialogs. Its text is drawn word-wrapped,
// or, once tab stops are given and the text holds a tab, as lines of cells that start at the tab
// stops. Being a label, it reads its text to screen readers.
class BannerLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr QRgb kBackground = 0xFFD2D2FF; // RGB(210, 210, 255)
    static constexpr int kInset = 5;

    // One cell of the column layout: where it is drawn and its text, shortened to fit.
    struct Cell
    {
        QRect m_Rect;
        QString m_Text;

        friend bool operator==(const Cell&, const Cell&) = default;
    };

    explicit BannerLabel(QWidget* parent = nullptr);

    // Tab stops in 1/96 inch from the banner's left edge, appended to those given before.
    void AddTabStops(const QList<int>& tabStops);
    const QList<int>& TabStops() const { return m_TabStops; }
    bool UsesColumnLayout() const;
    // Whether, with these font metrics, every cell that a later cell follows ends before that one
    // starts.
    bool ColumnsFit(const QFontMetrics& metrics) const;
    // Narrows the font, down to semi-condensed, and then lowers its size in half points, not below
    // `minimumPointSize`, until the columns fit. Tab stops are chosen for a small, narrow dialog font;
    // with a wider one a long label would run into its explanation. Call it once text and tab stops
    // are set.
    void FitFontToColumns(qreal minimumPointSize = 7.0);

    // The cells of the column layout of `text` in `inset`, for a screen of `dpiX` pixels per inch:
    // only the lines that fit completely, each cell reaching to the inset's right edge.
    static QList<Cell> ColumnCells(const QString& text, const QList<int>& tabStops, const QRect& inset,
                                   const QFontMetrics& metrics, int dpiX);
    // The left edge of each cell of a line with `cellCount` cells.
    static QList<int> CellStarts(int cellCount, const QList<int>& tabStops, int insetLeft, int dpiX);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect InsetRect() const;

    QList<int> m_TabStops;
};
