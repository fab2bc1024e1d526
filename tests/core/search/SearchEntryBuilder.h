#pragma once

#include "core/catalogue/CatalogueEntry.h"

#include <memory>
#include <QStringList>

// The members of an entry that a search looks at, with harmless values where a test names none.
struct SearchEntryFields
{
    QString beschreibung{};
    QString personen{};
    QString orte{};
    QStringList szenen{};
    QString datum{}; // "dd.mm.yyyy hh:mm:ss"; empty for an entry without a date
    quint8 herkunft = CatalogueEntry::eigenerFilm;
    QString dateiname = QStringLiteral("clip.mp4");
    QString verzeichnis = QStringLiteral("/filme/");
    QString typ = QStringLiteral("mp4");
};

std::unique_ptr<CatalogueEntry> MakeSearchEntry(const SearchEntryFields& fields);
