#include "gui/export/TextLinesView.h"

using namespace Qt::StringLiterals;

TextLinesView::TextLinesView(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keyboard users can still move through the lines and select them.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

void TextLinesView::AddText(QStringView text)
{
    QStringList lines;
    for (QStringView line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(ExpandTabs(line));
    }
    // A text ending in a line feed has no further line after it.
    if (text.endsWith(u'\n'))
        lines.removeLast();
    for (const QString& line : lines)
        appendPlainText(line);
}

QString TextLinesView::ExpandTabs(QStringView line)
{
    QString out;
    out.reserve(line.size());
    for (QChar c : line) {
        if (c == u'\t')
            out += QString(kTabWidth - out.size() % kTabWidth, u' ');
        else
            out += c;
    }
    return out;
}
