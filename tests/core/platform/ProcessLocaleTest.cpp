/*
 * Checks that EnsureUtf8CType replaces a character type that is not UTF-8, keeps one that is, and
 * leaves LC_NUMERIC alone.
 */
#include "core/platform/ProcessLocale.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <clocale>

#include <langinfo.h>

namespace {

// Puts the process's locale categories back after each test.
class ProcessLocale : public testing::Test
{
protected:
    void SetUp() override
    {
        // A null locale only queries. The returned text may be overwritten by the next setlocale
        // call, so it is copied into a byte array.
        m_ctype = std::setlocale(LC_CTYPE, nullptr);
        m_numeric = std::setlocale(LC_NUMERIC, nullptr);
    }
    void TearDown() override
    {
        std::setlocale(LC_CTYPE, m_ctype.constData());
        std::setlocale(LC_NUMERIC, m_numeric.constData());
    }

    static QByteArray CType() { return std::setlocale(LC_CTYPE, nullptr); }

    QByteArray m_ctype;
    QByteArray m_numeric;
};

} // namespace

TEST_F(ProcessLocale, NonUtf8CharacterTypeBecomesCUtf8)
{
    ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    EXPECT_TRUE(EnsureUtf8CType());
    EXPECT_EQ(CType(), "C.UTF-8");
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    // The numeric category has to stay as it was, since it sets the decimal point of the C
    // library's number functions.
    EXPECT_EQ(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), "C");
}

TEST_F(ProcessLocale, Utf8CharacterTypeIsKept)
{
    // Spelled differently from what the function would set, so a replacement would show.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.utf8"), nullptr);
    EXPECT_TRUE(EnsureUtf8CType());
    EXPECT_EQ(CType(), "C.utf8");
}
