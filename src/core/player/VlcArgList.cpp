#include "core/player/VlcArgList.h"

#include <QtGlobal>

QStringList VlcArgList::EnvironmentOptions()
{
    return qEnvironmentVariable("LUMIKAT_VLC_ARGS").split(u' ', Qt::SkipEmptyParts);
}

void VlcArgList::Add(const QString& option)
{
    m_Texts.append(option.toUtf8());
    // The texts' buffers stay where they are when the list of texts grows; the pointers are rebuilt
    // all the same, so that none outlives a copy of the list.
    m_Pointers.clear();
    for (const QByteArray& text : std::as_const(m_Texts))
        m_Pointers.append(text.constData());
}

void VlcArgList::Add(const QStringList& options)
{
    for (const QString& option : options)
        Add(option);
}

QStringList VlcArgList::Options() const
{
    QStringList options;
    for (const QByteArray& text : m_Texts)
        options.append(QString::fromUtf8(text));
    return options;
}
