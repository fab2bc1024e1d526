#pragma once

#include <QList>
#include <QString>

// One scene of a film; times in seconds from the start, -1 when not set.
struct Scene
{
    qint32 m_Begin = -1;
    qint32 m_End = -1;
    QString m_Beschreibung;

    friend bool operator==(const Scene&, const Scene&) = default;
};

// The scenes of an entry in their order; the list owns them.
using SceneList = QList<Scene>;
