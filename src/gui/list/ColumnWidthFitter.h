#pragma once

#include <QFontMetrics>
#include <QList>

class DriveProvider;
class CatalogueEntry;

// The widths that fit the catalogue list's columns: the widest of the header and the cell texts,
// plus 12 pixels. Measuring every cell of a large list would take seconds, so each column measures
// only the texts that can be the widest: the longest ones of text columns and the extreme values of
// number columns, whose texts grow with their digits.
class ColumnWidthFitter
{
public:
    static constexpr int kPadding = 12;
    // The grid line and rounding of letter widths, so that a fitted text is never cut short.
    static constexpr int kSlack = 2;
    // Room for the sort arrow beside a header text.
    static constexpr int kSortIndicator = 16;
    // Text columns measure this many of their longest texts; proportional letters can make a
    // slightly shorter text the wider one.
    static constexpr int kCandidates = 16;

    ColumnWidthFitter(const QFontMetrics& metrics, DriveProvider* drives)
        : m_Metrics(metrics), m_Drives(drives)
    {}

    // Widths of all thirteen columns over `entries`, at least the header's.
    QList<int> Fit(const QList<CatalogueEntry*>& entries) const;
    int TextWidth(const QString& text) const;

private:
    int FitColumn(const QList<CatalogueEntry*>& entries, int column) const;
    int FitTextColumn(const QList<CatalogueEntry*>& entries, int column) const;
    int FitNumberColumn(const QList<CatalogueEntry*>& entries, int column) const;

    QFontMetrics m_Metrics;
    DriveProvider* m_Drives;
};
