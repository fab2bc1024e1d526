#pragma once

#include <QtGlobal>

class CatalogueEntry;

// About how many bytes an entry holds: its record, its texts and scenes, its thumbnail, and its
// media properties and metadata where they are decoded (stored forms lie in the project's slabs,
// which the entries share). What a step that owns entries reports to the history's budget.
qsizetype EntryCost(const CatalogueEntry& entry);
