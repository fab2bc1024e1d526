// The browser engine's sandbox is switched off for root only, and never against the user's setting.
#include "core/platform/WebEngineStart.h"

#include <gtest/gtest.h>
#include <optional>
#include <QCoreApplication>

namespace {

// One start: the variable before it, and the return value and variable expected after it. No value
// means that the variable is not set, which differs from being set to any text.
struct SandboxCase
{
    bool root;
    std::optional<QByteArray> before;
    bool switchedOff;
    std::optional<QByteArray> after;
};

void SetSandboxVariable(const std::optional<QByteArray>& value)
{
    if (value)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", *value);
    else
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
}

std::optional<QByteArray> SandboxVariable()
{
    // Asked first, because the value alone would not tell an unset variable from an empty one.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return std::nullopt;
    return qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
}

} // namespace

TEST(WebEngineStart, SandboxOffOnlyForRootAndOnlyWhenUnset)
{
    // For root, a variable already set to "0" is left alone: the function acts on whether it is
    // set, not on what it says.
    const SandboxCase cases[] = {
        {true, std::nullopt, true, QByteArray("1")},      {false, std::nullopt, false, std::nullopt},
        {true, QByteArray("0"), false, QByteArray("0")},  {true, QByteArray("1"), false, QByteArray("1")},
        {false, QByteArray("1"), false, QByteArray("1")},
    };
    // The environment belongs to the whole process, so the value found here is put back for later
    // tests.
    const std::optional<QByteArray> saved = SandboxVariable();
    for (const SandboxCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "root " << c.root << ", before " << (c.before ? c.before->data() : "-"));
        SetSandboxVariable(c.before);
        EXPECT_EQ(PrepareWebEngine(c.root), c.switchedOff);
        EXPECT_EQ(SandboxVariable(), c.after);
        EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    }
    SetSandboxVariable(saved);
}
