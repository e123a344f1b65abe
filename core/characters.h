#pragma once
// Classes of characters that field texts meet, by code point, and the UTF-8 decoding that finds
// them. Shared by the field reader and the clipboard texts.

#include <cstddef>
#include <optional>
#include <string_view>

namespace core {

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t width;  // bytes
};

// The character at the start of `text`; nullopt for an empty text and for bytes that are not a
// complete, shortest encoding of a Unicode scalar value.
std::optional<DecodedCharacter> decodeUtf8(std::string_view text);

// White space besides ASCII's, which fields ignore like a blank.
bool isWideSpace(char32_t c);

// Characters that take no room on the screen and change no digit: every format character
// (general category Cf, such as the direction marks and overrides and the soft hyphen) and the
// combining grapheme joiner.
bool isInvisibleFormat(char32_t c);

// Characters that write a number or a digit of one which fields do not read as such: Chinese
// numerals, the decimal digits of other scripts, subscript digits, circled and parenthesized
// numbers, vulgar fractions.
bool isUnreadNumeral(char32_t c);

// Superscript digits and signs: an exponent after a number ("10³"), a power after a unit ("mm²").
bool isSuperscript(char32_t c);

// C0 and C1 control characters and DEL.
bool isControl(char32_t c);

// '0' to '9', '+', '-' or '.' for the characters that stand for them (full-width forms, the
// ideographic full stop, the minus sign); 0 for every other character.
char plainCounterpart(char32_t c);

}  // namespace core
