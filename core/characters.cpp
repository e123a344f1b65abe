/*
 * Decodes one UTF-8 character at a time and sorts code points into the kinds that matter when
 * numbers are read from typed text: spaces, invisible characters, numerals in other scripts,
 * superscripts, controls and full-width forms of plain characters. The decoder yields a code point
 * and its byte width, and the classifiers take such a code point. They are independent and keep no
 * state, but their sets can overlap, so a caller's order of tests can matter. Membership in the
 * larger sets is found by binary search in constant tables, which therefore must stay sorted.
 */
#include "core/characters.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

// Both ends are inclusive, so a single character has first equal to last.
struct Range {
    char32_t first, last;
};

// Unicode 15.0's format characters (Cf), and U+034F, in ascending order.
constexpr std::array kInvisibleFormats{
    Range{0x00AD, 0x00AD},   Range{0x034F, 0x034F},   Range{0x0600, 0x0605},
    Range{0x061C, 0x061C},   Range{0x06DD, 0x06DD},   Range{0x070F, 0x070F},
    Range{0x0890, 0x0891},   Range{0x08E2, 0x08E2},   Range{0x180E, 0x180E},
    Range{0x200B, 0x200F},   Range{0x202A, 0x202E},   Range{0x2060, 0x2064},
    Range{0x2066, 0x206F},   Range{0xFEFF, 0xFEFF},   Range{0xFFF9, 0xFFFB},
    Range{0x110BD, 0x110BD}, Range{0x110CD, 0x110CD}, Range{0x13430, 0x1343F},
    Range{0x1BCA0, 0x1BCA3}, Range{0x1D173, 0x1D17A}, Range{0xE0001, 0xE0001},
    Range{0xE0020, 0xE007F},
};

// U+0085 also satisfies isControl. The ordinary space U+0020 is in neither set, and the zero-width
// U+200B counts as an invisible format instead.
constexpr std::array kWideSpaces{
    Range{0x0085, 0x0085}, Range{0x00A0, 0x00A0}, Range{0x1680, 0x1680}, Range{0x2000, 0x200A},
    Range{0x2028, 0x2029}, Range{0x202F, 0x202F}, Range{0x205F, 0x205F}, Range{0x3000, 0x3000},
};

// The decimal digits (Nd) of the Basic Multilingual Plane's other scripts, the mathematical and
// segmented digits, and the subscript, circled, parenthesized and fraction forms of numbers.
constexpr std::array kOtherNumerals{
    Range{0x00BC, 0x00BE},   Range{0x0660, 0x0669},   Range{0x06F0, 0x06F9},
    Range{0x07C0, 0x07C9},   Range{0x0966, 0x096F},   Range{0x09E6, 0x09EF},
    Range{0x0A66, 0x0A6F},   Range{0x0AE6, 0x0AEF},   Range{0x0B66, 0x0B6F},
    Range{0x0BE6, 0x0BEF},   Range{0x0C66, 0x0C6F},   Range{0x0CE6, 0x0CEF},
    Range{0x0D66, 0x0D6F},   Range{0x0DE6, 0x0DEF},   Range{0x0E50, 0x0E59},
    Range{0x0ED0, 0x0ED9},   Range{0x0F20, 0x0F29},   Range{0x1040, 0x1049},
    Range{0x1090, 0x1099},   Range{0x17E0, 0x17E9},   Range{0x1810, 0x1819},
    Range{0x1946, 0x194F},   Range{0x19D0, 0x19D9},   Range{0x1A80, 0x1A89},
    Range{0x1A90, 0x1A99},   Range{0x1B50, 0x1B59},   Range{0x1BB0, 0x1BB9},
    Range{0x1C40, 0x1C49},   Range{0x1C50, 0x1C59},   Range{0x2080, 0x2089},
    Range{0x2150, 0x215F},   Range{0x2189, 0x2189},   Range{0x2460, 0x249B},
    Range{0x24EA, 0x24FF},   Range{0x2776, 0x2793},   Range{0x3220, 0x3229},
    Range{0x3248, 0x324F},   Range{0x3251, 0x325F},   Range{0x3280, 0x3289},
    Range{0x32B1, 0x32BF},   Range{0xA620, 0xA629},   Range{0xA8D0, 0xA8D9},
    Range{0xA900, 0xA909},   Range{0xA9D0, 0xA9D9},   Range{0xA9F0, 0xA9F9},
    Range{0xAA50, 0xAA59},   Range{0xABF0, 0xABF9},   Range{0x1D7CE, 0x1D7FF},
    Range{0x1F100, 0x1F10C}, Range{0x1FBF0, 0x1FBF9},
};

// 〇 to 九 with 零 and 两, the multipliers 十 to 兆, and their financial and traditional forms.
constexpr std::array<char32_t, 38> kChineseNumerals{
    0x3007, 0x4E00, 0x4E03, 0x4E07, 0x4E09, 0x4E24, 0x4E5D, 0x4E8C, 0x4E94, 0x4EBF,
    0x4EDF, 0x4F0D, 0x4F70, 0x5104, 0x5146, 0x5169, 0x516B, 0x516D, 0x5341, 0x5343,
    0x5345, 0x53C1, 0x53C3, 0x56DB, 0x58F9, 0x5EFF, 0x62FE, 0x634C, 0x67D2, 0x7396,
    0x767E, 0x8086, 0x842C, 0x8CB3, 0x8D30, 0x9646, 0x9678, 0x96F6,
};

// Needs ranges that ascend and don't overlap, since only one candidate is checked: the last range
// starting at or before c. For U+200C in kWideSpaces the search stops at 0x2028, the range before
// it ends at 0x200A, and the answer is false.
template <std::size_t N>
bool inRanges(const std::array<Range, N>& ranges, char32_t c) {
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                        [](char32_t x, const Range& r) { return x < r.first; });
    return after != ranges.begin() && c <= std::prev(after)->last;
}

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// Empty and malformed input both give nullopt. Bytes after the first character are not examined.
std::optional<DecodedCharacter> decodeUtf8(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    // Where char is signed, bytes from 0x80 up would be negative and pass the ASCII test below
    // without this cast.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return DecodedCharacter{lead, 1};
    std::size_t width = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and leads above 0xF4 would exceed
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        width = 2, c = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        width = 3, c = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        width = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Keeps the loop below from reading past the end of a truncated character.
    if (text.size() < width)
        return std::nullopt;
    for (std::size_t i = 1; i < width; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte))
            return std::nullopt;
        // Each continuation byte adds six bits: for ρ, bytes CF 81, 0x0F becomes 0x3C0 and then
        // 0x3C1.
        c = (c << 6) | (byte & 0x3F);
    }
    // Rejects overlong forms such as E0 80 80, surrogates such as ED A0 80, and F4 90 80 80, which
    // would be 0x110000.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return DecodedCharacter{c, width};
}

bool isWideSpace(char32_t c) {
    return inRanges(kWideSpaces, c);
}

bool isInvisibleFormat(char32_t c) {
    return inRanges(kInvisibleFormats, c);
}

// Full-width digits and superscripts are not included; plainCounterpart and isSuperscript cover
// those.
bool isUnreadNumeral(char32_t c) {
    return std::binary_search(kChineseNumerals.begin(), kChineseNumerals.end(), c) ||
           inRanges(kOtherNumerals, c);
}

bool isSuperscript(char32_t c) {
    // Superscript 1, 2 and 3 lie apart in Latin-1; the last range holds 4 to 9, plus and minus.
    // U+2071, a raised letter i, is left out.
    return c == 0x00B2 || c == 0x00B3 || c == 0x00B9 || c == 0x2070 || (c >= 0x2074 && c <= 0x207B);
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Returns the null character, not '0', when there is no counterpart, which includes characters
// that are already ASCII. U+FF13 gives '0' + 3, which is '3'.
char plainCounterpart(char32_t c) {
    if (c >= 0xFF10 && c <= 0xFF19)
        return static_cast<char>('0' + (c - 0xFF10));
    switch (c) {
        case 0xFF0B:
            return '+';
        case 0xFF0D:  // full-width hyphen-minus
        case 0x2212:  // minus sign
            return '-';
        case 0xFF0E:  // full-width full stop
        case 0x3002:  // ideographic full stop, the "." key of a Chinese input method
            return '.';
        default:
            return 0;
    }
}

}  // namespace core
