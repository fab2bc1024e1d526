#pragma once

#include <QString>

// Texts that come from files, metadata or settings are shown as they are. Qt takes a text that looks
// like markup for rich text wherever it may (tool tips, labels, message boxes) and then loads what it
// names, a picture from any file among it.
namespace PlainText {

// `text` as a tool tip that shows it as it is: unchanged, or escaped when Qt would read it as markup.
QString ToolTip(const QString& text);

} // namespace PlainText
