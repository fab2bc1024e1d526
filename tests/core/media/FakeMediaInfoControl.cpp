/*
 * Opens the fake library, looks up its four control functions and passes Qt strings to them as
 * wide strings. If one function is missing, the module is closed again and counts as not loaded.
 * The other methods call the pointers unchecked, so IsLoaded() must be true first.
 */
#include "core/media/FakeMediaInfoControl.h"

#include <dlfcn.h>

FakeMediaInfoControl::FakeMediaInfoControl(const char* libraryPath)
    : m_module(dlopen(libraryPath, RTLD_NOW | RTLD_LOCAL))
{
    if (m_module == nullptr)
        return;
    m_reset = reinterpret_cast<decltype(m_reset)>(dlsym(m_module, "FakeMediaInfo_Reset"));
    m_setAnswer = reinterpret_cast<decltype(m_setAnswer)>(dlsym(m_module, "FakeMediaInfo_SetAnswer"));
    m_setFallbackAnswer =
        reinterpret_cast<decltype(m_setFallbackAnswer)>(dlsym(m_module, "FakeMediaInfo_SetFallbackAnswer"));
    m_log = reinterpret_cast<decltype(m_log)>(dlsym(m_module, "FakeMediaInfo_Log"));
    if (!m_reset || !m_setAnswer || !m_setFallbackAnswer || !m_log) {
        dlclose(m_module);
        m_module = nullptr;
    }
}

FakeMediaInfoControl::~FakeMediaInfoControl()
{
    if (m_module != nullptr)
        dlclose(m_module);
}

void FakeMediaInfoControl::Reset()
{
    m_reset();
}

void FakeMediaInfoControl::SetAnswer(MediaInfoLibrary::StreamKind kind, const QString& parameter,
                                     const QString& value)
{
    // The wide strings live only until this call returns; the fake copies them into its table.
    m_setAnswer(kind, parameter.toStdWString().c_str(), value.toStdWString().c_str());
}

void FakeMediaInfoControl::SetFallbackAnswer(const QString& value)
{
    m_setFallbackAnswer(value.toStdWString().c_str());
}

QStringList FakeMediaInfoControl::Log() const
{
    // "New\nClose\n" splits into "New", "Close" and an empty part. An empty log gives just the
    // empty part, so the result is an empty list.
    QStringList lines = QString::fromWCharArray(m_log()).split(u'\n');
    lines.removeLast(); // after the final line break
    return lines;
}
