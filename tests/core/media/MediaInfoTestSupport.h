#pragma once

#include "core/catalogue/MediaProperties.h"

#include <QString>
#include <QStringList>

// A fixture of tests/data/media by its name there.
QString MediaFixture(const QString& name);

// A record with every member set to a value no library read gives.
MediaProperties FilledRecord();

// The values of the record as texts, one per member, for messages and comparisons.
QString AsText(const QString& value);
QString AsText(qint32 value);
QString AsText(qint64 value);
QString AsText(double value);

template <auto Member> QString FieldText(const MediaProperties& record)
{
    return AsText(record.*Member);
}

// Sets an environment variable for the lifetime of the object and restores the old state afterwards.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const QByteArray& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_oldValue;
};
