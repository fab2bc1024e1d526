#include "gui/kit/PlainText.h"

#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace PlainText {

QString ToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaped inside a paragraph that keeps the lines as they were.
    return u"<p style=\"white-space:pre-wrap\">%1</p>"_s.arg(text.toHtmlEscaped());
}

} // namespace PlainText
