/*
 * Pins the Windows-1252 mapping in both directions: byte 0x81 has no character there and decodes
 * to U+0081, which keeps the round trip of all 256 bytes lossless.
 */
#include "core/platform/Ansi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Ansi, DecodesTheWindowsCodePage)
{
    EXPECT_EQ(DecodeAnsi("\x80\x84\x93\x9f\xe4\xdf\x81", 7), u"€„“Ÿäß\u0081"_s);
}

TEST(Ansi, EveryByteSurvivesARoundTrip)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    EXPECT_EQ(EncodeAnsi(DecodeAnsi(all.constData(), all.size())), all);
    // A character outside the code page becomes a single question mark.
    EXPECT_EQ(EncodeAnsi(u"日本"_s), QByteArray("??"));
}
