#pragma once

#include <QString>
#include <QStringView>

struct OleDate;

// The text forms in which entry values appear in the list, the panes and the exports.

// "%02d:%02d:%02d" of a duration in milliseconds; whole days are dropped (25 hours show as 01:00:00).
QString FormatSceneTime(qint64 milliseconds);

// "h:m:s" (or "m:s", "s") read part by part as leading integers; the result in milliseconds.
qint64 ParseSceneTime(QStringView text);

// A stored text as an edit control shows it: the "\r\n" line breaks of the project file as "\n".
QString TextForEdit(const QString& stored);
// A text from an edit control as the project file stores it: every line break as "\r\n".
QString TextFromEdit(const QString& edited);

// "%d.%m.%Y %H.%M.%S", empty for no date.
QString FormatListDate(const OleDate& date);

// "%d.%m.%Y", empty for no date.
QString FormatDate(const OleDate& date);

// "%0.Nf" with the German decimal comma.
QString FormatDecimal(double value, int decimals);

// "%I64d Byte", or "%0.3f KByte" / "MByte" / "GByte" with the decimal comma.
QString FormatSizeText(qint64 bytes);

// The leading integer of a text as the C runtime reads it: blanks, a sign, digits; 0 when none.
qint64 LeadingInteger(QStringView text);

// The leading decimal floating-point number of a text as the C runtime reads it, always with a decimal
// point: blanks, a sign, digits with an optional fraction and exponent; 0.0 when none.
double LeadingDouble(QStringView text);

// Upper case as the German runtime locale gives it: letter by letter, so "ä" becomes "Ä" while "ß",
// which has no single upper-case letter, stays "ß" and the text keeps its length.
QString UpperGerman(QStringView text);
// The same into `upper`, whose storage is reused when it is large enough.
void UpperGerman(QStringView text, QString& upper);
