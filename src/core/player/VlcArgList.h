#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The start options of a player library instance, each kept as its UTF-8 text, with the array of
// pointers the library's start function takes.
class VlcArgList
{
public:
    // The options every instance gets after `options`: those of LUMIKAT_VLC_ARGS, split at blanks.
    static QStringList EnvironmentOptions();

    void Add(const QString& option);
    void Add(const QStringList& options);

    int Count() const { return int(m_Texts.size()); }
    const char* const* Argv() const { return m_Pointers.constData(); }
    QStringList Options() const;

private:
    QList<QByteArray> m_Texts;
    QList<const char*> m_Pointers;
};
