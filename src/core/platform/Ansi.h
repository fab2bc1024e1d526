#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page of old project files and of the 8-bit clipboard text (Windows-1252).
QString DecodeAnsi(const char* data, qsizetype length);
QByteArray EncodeAnsi(QStringView text);
