/*
 * Joins the leading lines and counts the rest: five lines with shown = 3 leave two to report.
 */
#include "core/platform/MessageList.h"

#include <QLocale>

using namespace Qt::StringLiterals;

QString MessageList(const QStringList& lines, qsizetype shown)
{
    QString text = lines.mid(0, shown).join(u'\n');
    if (lines.size() > shown)
        text += u"\n… und %1 weitere."_s.arg(QLocale(QLocale::German).toString(lines.size() - shown));
    return text;
}
