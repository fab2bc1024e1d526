// A stand-in for libmediainfo, loaded through the same dlopen path as the real one. It answers from a
// table the test fills and records every call, so a test sees exactly what the reader asks and in
// which order. Built twice: complete, and without MediaInfo_Get (FAKE_WITHOUT_GET).

#include <cstddef>
#include <map>
#include <string>
#include <utility>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct State
{
    std::map<std::pair<int, std::wstring>, std::wstring> answers;
    std::wstring fallbackAnswer;
    bool answerUnknown = false;
    std::wstring log;
    std::wstring logCopy;
    int handle = 0;
};

State& Fake()
{
    static State state;
    return state;
}

void Log(const void* handle, const std::wstring& line)
{
    Fake().log += handle == &Fake().handle ? line : L"(fremder Handle) " + line;
    Fake().log += L'\n';
}

} // namespace

FAKE_EXPORT void* MediaInfo_New()
{
    Log(&Fake().handle, L"New");
    return &Fake().handle;
}

FAKE_EXPORT void MediaInfo_Delete(void* handle)
{
    Log(handle, L"Delete");
}

FAKE_EXPORT std::size_t MediaInfo_Open(void* handle, const wchar_t* path)
{
    Log(handle, L"Open " + std::wstring(path));
    return 1;
}

FAKE_EXPORT void MediaInfo_Close(void* handle)
{
    Log(handle, L"Close");
}

#ifndef FAKE_WITHOUT_GET
FAKE_EXPORT const wchar_t* MediaInfo_Get(void* handle, int kind, std::size_t number, const wchar_t* parameter,
                                         int kindOfInfo, int kindOfSearch)
{
    Log(handle, L"Get " + std::to_wstring(kind) + L' ' + std::to_wstring(number) + L' ' + parameter + L' ' +
                    std::to_wstring(kindOfInfo) + L' ' + std::to_wstring(kindOfSearch));
    const auto found = Fake().answers.find({kind, parameter});
    if (found != Fake().answers.end())
        return found->second.c_str();
    // The real library answers an empty text; null checks that the binding copes with it too.
    return Fake().answerUnknown ? Fake().fallbackAnswer.c_str() : nullptr;
}
#endif

// Test controls.

FAKE_EXPORT void FakeMediaInfo_Reset()
{
    Fake().answers.clear();
    Fake().answerUnknown = false;
    Fake().log.clear();
}

FAKE_EXPORT void FakeMediaInfo_SetAnswer(int kind, const wchar_t* parameter, const wchar_t* value)
{
    Fake().answers[{kind, parameter}] = value;
}

// The answer to every parameter without its own.
FAKE_EXPORT void FakeMediaInfo_SetFallbackAnswer(const wchar_t* value)
{
    Fake().fallbackAnswer = value;
    Fake().answerUnknown = true;
}

FAKE_EXPORT const wchar_t* FakeMediaInfo_Log()
{
    Fake().logCopy = Fake().log;
    return Fake().logCopy.c_str();
}
