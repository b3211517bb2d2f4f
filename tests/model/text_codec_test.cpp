// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_codec.h"

#include <gtest/gtest.h>

using namespace ziru;

TEST(TextCodec, TurkishLettersRoundTrip)
{
    const std::string utf8 = "ĞğİıŞşÇçÖöÜü €";
    const std::string bytes = Utf8ToCp1254(utf8);
    // Each Turkish letter and the euro sign should come out as a single byte, with the space kept
    // as itself.
    EXPECT_EQ(bytes, "\xD0\xF0\xDD\xFD\xDE\xFE\xC7\xE7\xD6\xF6\xDC\xFC \x80");
    EXPECT_EQ(Cp1254ToUtf8(bytes), utf8);
}

TEST(TextCodec, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += char(b);
    }
    // All 256 byte values, NUL included, must decode to UTF-8 and encode back unchanged.
    EXPECT_EQ(Utf8ToCp1254(Cp1254ToUtf8(all)), all);
}

TEST(TextCodec, UnknownCharactersBecomeQuestionMarks)
{
    // The cut three-byte sequence yields one question mark, not one per byte.
    EXPECT_EQ(Utf8ToCp1254("a\xE2\x82"), "a?"); // cut sequence
    EXPECT_EQ(Utf8ToCp1254("Ω"), "?");
    EXPECT_FALSE(FitsCp1254("Ω"));
    EXPECT_TRUE(FitsCp1254("Şifre"));
}
