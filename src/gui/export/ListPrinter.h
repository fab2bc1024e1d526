#pragma once

class ListPrintout;
class QPrinter;

// Prints the list's printout on a printer or into a PDF file: the pages of the printer's range (all
// of them when no range is chosen), at the printer's own resolution.
class ListPrinter
{
public:
    explicit ListPrinter(const ListPrintout& printout) : m_Printout(printout) {}

    // Turns an upright page on its side when the printout's columns need it; true when it did.
    bool TurnForColumns(QPrinter& printer) const;
    // The pages the printout takes on `printer` as it is set up now.
    int PageCount(const QPrinter& printer) const;
    // The first and last page that `printer`'s range asks for, within `pageCount` pages; false when
    // the range holds none of them.
    static bool PageRange(const QPrinter& printer, int pageCount, int& first, int& last);
    // False when the printer could not be opened (no printer, an unwritable PDF file).
    bool Print(QPrinter& printer) const;

private:
    const ListPrintout& m_Printout;
};
