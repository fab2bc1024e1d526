/*
 * Reads numbered strings from text with one entry per line, the number and its string separated by
 * a tab, into a hash. Both constructors go through Parse, which undoes the escapes after splitting
 * the lines, so that a string can contain line breaks. If the resource cannot be opened the table
 * stays empty and lookups give empty strings.
 */
#include "gui/kit/StringTable.h"

#include <QFile>

using namespace Qt::StringLiterals;

// The resource lives in a static library; naming it keeps the linker from dropping it.
static void InitStringResource()
{
    // Qt requires this macro outside any namespace, hence the static function above the unnamed
    // one.
    Q_INIT_RESOURCE(lumikat);
}

namespace {

QString Unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end is kept as it is.
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out.append(text[i]);
            continue;
        }
        switch (text[++i].unicode()) {
        case 'n':
            out.append(u'\n');
            break;
        case 'r':
            out.append(u'\r');
            break;
        case 't':
            out.append(u'\t');
            break;
        default:
            // Any other escaped character stands for itself, so a doubled backslash gives one.
            out.append(text[i]);
            break;
        }
    }
    return out;
}

} // namespace

StringTable::StringTable()
{
    InitStringResource();
    QFile file(u":/strings/strings_de.txt"_s);
    if (file.open(QIODevice::ReadOnly))
        Parse(QString::fromUtf8(file.readAll()));
}

StringTable::StringTable(const QString& text)
{
    Parse(text);
}

void StringTable::Parse(const QString& text)
{
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        bool ok = false;
        // Lines without a tab, with nothing before it or with no valid number there are skipped; a
        // repeated number replaces the earlier string.
        const int id = tab > 0 ? line.left(tab).toInt(&ok) : 0;
        if (ok)
            m_Strings.insert(id, Unescape(line.mid(tab + 1)));
    }
}

QString StringTable::WithoutMnemonic(QString label)
{
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] == u'&')
            label.remove(i, 1); // "&&" keeps one "&"
    }
    return label;
}
