#pragma once

#include "core/media/MediaInfoLibrary.h"

#include <QString>
#include <QStringList>

// Steers the fake media-information library (FakeMediaInfo.cpp). It holds its own reference to the
// module, so the fake's answers and call log outlive every MediaInfoLibrary loaded from it.
class FakeMediaInfoControl
{
public:
    explicit FakeMediaInfoControl(const char* libraryPath);
    ~FakeMediaInfoControl();
    FakeMediaInfoControl(const FakeMediaInfoControl&) = delete;
    FakeMediaInfoControl& operator=(const FakeMediaInfoControl&) = delete;

    bool IsLoaded() const { return m_module != nullptr; }
    void Reset();
    void SetAnswer(MediaInfoLibrary::StreamKind kind, const QString& parameter, const QString& value);
    void SetFallbackAnswer(const QString& value);
    // One line per call: "New", "Open <path>", "Get <kind> <number> <parameter> <info> <search>",
    // "Close", "Delete".
    QStringList Log() const;

private:
    void* m_module;
    void (*m_reset)() = nullptr;
    void (*m_setAnswer)(int, const wchar_t*, const wchar_t*) = nullptr;
    void (*m_setFallbackAnswer)(const wchar_t*) = nullptr;
    const wchar_t* (*m_log)() = nullptr;
};
