#pragma once

#include <QJsonObject>

class CListData;
class CListDataArray;

// The whole project as JSON: every member of every entry, thumbnails as their size and SHA-256.
QJsonObject EntryToJson(const CListData& entry);
QJsonObject ProjectToJson(const CListDataArray& entries);
