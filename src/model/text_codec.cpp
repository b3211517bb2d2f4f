// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_codec.h"

#include <array>
#include <cstdint>

namespace ziru {

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the bytes the code page leaves undefined.
constexpr std::array<char32_t, 32> kHigh80{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

// Bytes below 0x80 are ASCII. Bytes 0x80..0x9F go through kHigh80. From 0xA0 up the byte equals
// its Latin-1 code point, except the six Turkish letters: 0xFD gives U+0131, while 0xE9 stays
// U+00E9.
char32_t ToCodePoint(std::uint8_t b)
{
    if (b < 0x80) {
        return b;
    }
    if (b < 0xA0) {
        const char32_t c = kHigh80[b - 0x80];
        return c != 0 ? c : char32_t(b); // undefined bytes pass as their C1 control
    }
    switch (b) {
    case 0xD0:
        return 0x011E; // Ğ
    case 0xDD:
        return 0x0130; // İ
    case 0xDE:
        return 0x015E; // Ş
    case 0xF0:
        return 0x011F; // ğ
    case 0xFD:
        return 0x0131; // ı
    case 0xFE:
        return 0x015F; // ş
    default:
        return b;
    }
}

// Inverse of ToCodePoint; -1 means no Windows-1254 byte holds the character.
int FromCodePoint(char32_t c)
{
    if (c < 0x80) {
        return int(c);
    }
    // The table is searched before the C1 range so that, for example, U+20AC finds 0x80.
    for (int i = 0; i < 32; ++i) {
        if (kHigh80[std::size_t(i)] == c) {
            return 0x80 + i;
        }
    }
    // A C1 code point maps to itself only where its byte is undefined, keeping undefined bytes
    // round-tripping. U+0081 gives 0x81, but U+0080 gives -1 because 0x80 is the euro sign.
    if (c >= 0x80 && c < 0xA0) {
        return kHigh80[c - 0x80] == 0 ? int(c) : -1;
    }
    switch (c) {
    case 0x011E:
        return 0xD0;
    case 0x0130:
        return 0xDD;
    case 0x015E:
        return 0xDE;
    case 0x011F:
        return 0xF0;
    case 0x0131:
        return 0xFD;
    case 0x015F:
        return 0xFE;
    case 0xD0:
    case 0xDD:
    case 0xDE:
    case 0xF0:
    case 0xFD:
    case 0xFE:
        return -1; // Latin-1 letters whose places the Turkish letters took
    // The remaining code points below 0x100 share their Latin-1 byte.
    default:
        return c < 0x100 ? int(c) : -1;
    }
}

// Three bytes at most suffice, because ToCodePoint never returns more than U+2122. For example,
// U+011F becomes 0xC4 0x9F.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns the code point or -1, advancing i.
long DecodeUtf8(std::string_view text, std::size_t &i)
{
    // Precondition: i < text.size(); both callers loop on that.
    const auto b0 = std::uint8_t(text[i++]);
    if (b0 < 0x80) {
        return b0;
    }
    int extra = 0;
    long c = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, c = b0 & 0x07;
    } else {
        return -1;
    }
    for (int k = 0; k < extra; ++k) {
        // A missing or malformed continuation byte returns -1 without consuming that byte, so the
        // caller decodes it afresh as the next sequence.
        if (i >= text.size() || (std::uint8_t(text[i]) & 0xC0) != 0x80) {
            return -1;
        }
        c = (c << 6) | (std::uint8_t(text[i++]) & 0x3F);
    }
    return c;
}

} // namespace

std::string Cp1254ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        AppendUtf8(out, ToCodePoint(std::uint8_t(ch)));
    }
    return out;
}

std::string Utf8ToCp1254(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const long c = DecodeUtf8(utf8, i);
        const int b = c < 0 ? -1 : FromCodePoint(char32_t(c));
        // Each failed decode or unmappable character adds one '?'. "ğ" (0xC4 0x9F) decodes to
        // U+011F and becomes 0xF0.
        out += b < 0 ? '?' : char(b);
    }
    return out;
}

bool FitsCp1254(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const long c = DecodeUtf8(utf8, i);
        // Stops at the first invalid sequence or unmappable character; empty text fits.
        if (c < 0 || FromCodePoint(char32_t(c)) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace ziru
