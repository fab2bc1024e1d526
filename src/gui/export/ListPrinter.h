#pragma once

class QPrinter;

// Prints the list's printout on a printer or into a PDF file: the pages of the printer's range
// (all three when no range is chosen), each at the printer's own resolution.
class ListPrinter
{
public:
    // The first and last page that `printer`'s range asks for, within the printout's pages; false
    // when the range holds none of them.
    static bool PageRange(const QPrinter& printer, int& first, int& last);
    // False when the printer could not be opened (no printer, an unwritable PDF file).
    static bool Print(QPrinter& printer);
};
