#pragma once

#include <QPlainTextEdit>

// A read-only, scrollable view of text lines in the dialog's font, without wrapping: each tab is shown
// as blanks up to the next multiple of eight columns, and the horizontal scroll range follows the
// widest line.
class TextLinesView : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int kTabWidth = 8;

    explicit TextLinesView(QWidget* parent = nullptr);

    // Appends the text's lines (split at line feeds; a carriage return before one is dropped).
    void AddText(QStringView text);
    void Clear() { clear(); }

    // The line with every tab replaced by blanks up to the next multiple of eight columns.
    static QString ExpandTabs(QStringView line);
};
