#pragma once

#include "core/export/ListPrintLayout.h"

#include <functional>
#include <QByteArray>
#include <QDate>
#include <QFont>
#include <QList>
#include <QString>

class QPageLayout;
class QRectF;
class QPaintDevice;
class QPainter;
class TableSource;

// The printed list: on every page a header line (project name, "Seite n von m", date), the column
// headers and the rows that fit, the columns as they stand on screen in proportional widths, texts
// too long for their column cut off with "…". With thumbnails, each row's picture comes first.
class ListPrintout
{
public:
    struct ScreenColumn
    {
        int m_Width = 0; // on screen; 0 leaves the column out
        bool m_RightAligned = false;
    };
    // The JPEG bytes of a row's thumbnail; empty when it has none.
    using ThumbnailOf = std::function<QByteArray(qsizetype row)>;

    // `columns` are in display order, as `table`'s; `screenTextHeight` is the height of a line of the
    // list's text on screen, which the screen widths are measured against. `table` must outlive this.
    ListPrintout(const TableSource& table, QList<ScreenColumn> columns, qreal screenTextHeight,
                 QString projectName, QDate date);

    void SetThumbnails(ThumbnailOf thumbnails) { m_Thumbnails = std::move(thumbnails); }
    bool HasThumbnails() const { return bool(m_Thumbnails); }

    // Whether the columns need the page on its side: wider at the printer's text size than the
    // printable width of `pageLayout` upright, at `device`'s resolution.
    bool NeedsLandscape(const QPageLayout& pageLayout, const QPaintDevice& device) const;
    // The pages on `device`, whose printable area is its width and height.
    ListPrintLayout LayoutFor(const QPaintDevice& device) const;
    // Paints `page` (from 1) with `painter` on the device `layout` was made for, its origin at the top
    // left of the printable area.
    void PrintPage(QPainter& painter, const ListPrintLayout& layout, int page) const;

private:
    struct Fonts
    {
        QFont m_Text;
        QFont m_Bold;
        QFont m_Header;
    };
    // What every part of a page is painted with on one device.
    struct Look
    {
        Fonts m_Fonts;
        qreal m_Padding = 0; // between a column's edge and its text
        qreal m_ThumbnailWidth = 0;
        qreal m_ThumbnailHeight = 0;
    };
    static QFont TextFont(qreal points);
    // The fonts shrink when the columns are too wide for the page.
    Look LookFor(const QPaintDevice& device) const;
    // The printer's text height at the normal size over the screen's.
    qreal Scale(const QPaintDevice& device) const;
    qreal LeadingWidth(const QPaintDevice& device) const;
    QList<int> ScreenWidths() const;
    void PaintHeaderLine(QPainter& painter, const Look& look, const ListPrintLayout& layout, int page) const;
    void PaintColumnHeaders(QPainter& painter, const Look& look, const ListPrintLayout& layout) const;
    void PaintRow(QPainter& painter, const Look& look, const ListPrintLayout& layout, qsizetype row,
                  qreal top) const;
    void PaintThumbnail(QPainter& painter, const Look& look, qsizetype row, qreal top) const;

    const TableSource& m_Table;
    QList<ScreenColumn> m_Columns;
    qreal m_ScreenTextHeight;
    QString m_ProjectName;
    QDate m_Date;
    ThumbnailOf m_Thumbnails;
};
