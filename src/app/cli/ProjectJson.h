#pragma once

#include <QJsonObject>

class CatalogueEntry;
class EntryList;
class QIODevice;

// The whole project as JSON: every member of every entry, thumbnails as their size and SHA-256.
QJsonObject EntryToJson(const CatalogueEntry& entry);
QJsonObject ProjectToJson(const EntryList& entries);

// Writes the same bytes as QJsonDocument(ProjectToJson(entries)).toJson(QJsonDocument::Indented),
// one entry at a time and without building JSON values, so that memory grows neither with the number
// of entries nor with the metadata of one entry. A member added to EntryToJson must be added here too,
// in its sorted place. False when `out` fails to take a chunk.
bool WriteProjectJson(const EntryList& entries, QIODevice& out);
