#pragma once

#include <array>
#include <optional>
#include <QChar>
#include <QStringView>

// What the user chose for a CSV export. The options are not stored: every export starts from these
// values.
class CsvOptions
{
public:
    // The separator choices of the combo box, in their order.
    struct SeparatorItem
    {
        QStringView m_Text;
        QChar m_Char;
    };
    static constexpr std::array<SeparatorItem, 3> kSeparatorItems{{
        {u"Semikolon (;)", u';'},
        {u"Tabulator", u'\t'},
        {u"Komma (,)", u','},
    }};

    // The first character of the trimmed text; none for an empty text.
    static std::optional<QChar> EncloseFromText(QStringView text);
    // The character of a separator item named exactly like `text`, otherwise the first character
    // of the typed text; none for an empty text.
    static std::optional<QChar> SeparatorFromText(QStringView text);

    std::optional<QChar> m_Enclose = u'"';
    std::optional<QChar> m_Separator = kSeparatorItems[0].m_Char;
    bool m_MitUeberschrift = true;
};
