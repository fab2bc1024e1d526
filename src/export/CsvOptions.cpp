/*
 * Reads the enclosing and separator characters from entered text; empty text gives no character.
 */
#include "export/CsvOptions.h"

std::optional<QChar> CCsvOptions::EncloseFromText(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed.front();
}

std::optional<QChar> CCsvOptions::SeparatorFromText(QStringView text)
{
    // Listed names go first, or they would be reduced to their first letter.
    for (const CSeparatorItem& item : kSeparatorItems) {
        if (item.m_Text == text)
            return item.m_Char;
    }
    if (text.isEmpty())
        return std::nullopt;
    return text.front();
}
