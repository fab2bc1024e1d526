#pragma once

#include <QHash>
#include <QString>

// The program's German strings by number, read once from the resource file "strings_de.txt". A
// command's string holds its status-bar prompt, a line break and its tool-tip title; a label string
// holds the label and, after a line break, its key tip.
class StringTable
{
public:
    // The table of the program's resources.
    StringTable();
    // A table from the given text, in the resource file's form (tests).
    explicit StringTable(const QString& text);

    // The whole string; empty when the number is unknown.
    QString Str(int id) const { return m_Strings.value(id); }
    bool Contains(int id) const { return m_Strings.contains(id); }
    // The text before the first line break: a command's prompt or a label without its key tip.
    QString Prompt(int id) const { return Str(id).section(u'\n', 0, 0); }
    QString Label(int id) const { return Prompt(id); }
    // The text after the first line break: a command's tool-tip title or a label's key tip.
    QString Title(int id) const { return Str(id).section(u'\n', 1, 1); }
    // The key tip of a label string ("Einfügen\nv": "v"); a second one after another line break is
    // the tip the entry has in a menu.
    QString KeyTip(int id) const { return Title(id); }
    QString MenuKeyTip(int id) const { return Str(id).section(u'\n', 2, 2); }

    // A label without its "&" markers, as screen readers and tool tips name a control.
    static QString WithoutMnemonic(QString label);

private:
    void Parse(const QString& text);

    QHash<int, QString> m_Strings;
};
