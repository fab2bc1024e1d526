#pragma once

#include <QList>
#include <QString>

// Where the printed list puts things on its pages: a header line, the column headers and as many rows
// as fit below them, again on every page; the columns side by side in their on-screen order, their
// widths in proportion to the widths on screen, filling the printable width. A leading column of fixed
// width (the thumbnails) may stand before them. Every length is in the printer's device units; the
// painter measures its fonts and hands in the heights.
class ListPrintLayout
{
public:
    struct Metrics
    {
        qreal m_PageWidth = 0; // the printable area of the page
        qreal m_PageHeight = 0;
        qreal m_HeaderHeight = 0; // the header line and the space below it
        qreal m_ColumnHeaderHeight = 0;
        qreal m_RowHeight = 0;
        qreal m_LeadingWidth = 0; // 0 without a leading column
    };

    struct Column
    {
        int m_Index = 0; // in the widths handed in, that is, in display order
        qreal m_Left = 0;
        qreal m_Width = 0;
    };

    // `screenWidths` are the columns' widths on screen in display order; a column of no width is not
    // printed.
    ListPrintLayout(const QList<int>& screenWidths, const Metrics& metrics, qsizetype rowCount);

    // Whether a page is turned to landscape: when it is set up that way, or when the columns at the
    // printer's text size (`naturalWidth`) are wider than the printable width of the upright page.
    static bool UseLandscape(bool setUpLandscape, qreal naturalWidth, qreal portraitWidth);
    // The width the columns take at the printer's text size: the screen widths times `scale` (the
    // printer's text height over the screen's), with the leading column.
    static qreal NaturalWidth(const QList<int>& screenWidths, qreal scale, qreal leadingWidth);

    // How much smaller than its normal size the text is printed so that the columns fit between the
    // margins of a page `pageWidth` wide: 1 when they fit, otherwise the share that fits, but not
    // below `smallest`; beyond that, texts are cut off.
    static qreal TextShrink(const QList<int>& screenWidths, qreal scale, qreal leadingWidth, qreal pageWidth,
                            qreal smallest);

    // At least 1: an empty list still prints its headers.
    int PageCount() const { return m_PageCount; }
    qsizetype RowsPerPage() const { return m_RowsPerPage; }
    // `page` counts from 1; a page outside the printout holds no rows.
    qsizetype FirstRow(int page) const;
    qsizetype RowCountOn(int page) const;
    const QList<Column>& Columns() const { return m_Columns; }
    const Metrics& PageMetrics() const { return m_Metrics; }
    // The top of the column headers and of the first row, from the top of the printable area.
    qreal ColumnHeaderTop() const { return m_Metrics.m_HeaderHeight; }
    qreal RowTop(qsizetype indexOnPage) const;

    // "Seite 2 von 7".
    static QString PageNumberText(int page, int pageCount);

private:
    void PlaceColumns(const QList<int>& screenWidths);

    Metrics m_Metrics;
    qsizetype m_RowCount = 0;
    qsizetype m_RowsPerPage = 1;
    int m_PageCount = 1;
    QList<Column> m_Columns;
};
