/*
 * Turns dialog text into the optional enclosing and separator characters.
 */
#include "core/export/CsvOptions.h"

std::optional<QChar> CsvOptions::EncloseFromText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed.front();
}

std::optional<QChar> CsvOptions::SeparatorFromText(QStringView text)
{
    // Item names go first, or "Tabulator" would yield 'T'.
    for (const SeparatorItem& item : kSeparatorItems) {
        if (item.m_Text == text)
            return item.m_Char;
    }
    // Not trimmed, so a single space can be the separator.
    if (text.isEmpty())
        return std::nullopt;
    return text.front();
}
