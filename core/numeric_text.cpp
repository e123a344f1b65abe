#include "core/numeric_text.h"

#include "core/characters.h"
#include "core/decimal_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace core {
namespace {

constexpr int kEnd = -1;  // no character left, or one that can end a number only

bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Field texts come from an input method as often as from a keyboard, or are pasted: every
// white space and every invisible format character is dropped, and the characters that stand
// for a number's parts (full-width forms, the ideographic full stop, the minus sign) read as
// the plain ones. Everything else, including bytes that are not valid UTF-8, ends the number,
// so only complete encodings of those characters are ever stepped over.
class FieldCharacters {
public:
    explicit FieldCharacters(std::string_view text) : rest_(text) { settle(); }
    int peek() const { return current_; }
    void advance() {
        rest_.remove_prefix(width_);
        settle();
    }
    bool atEnd() const { return rest_.empty(); }
    std::string_view rest() const { return rest_; }  // from the current character on

private:
    // Most fields hold plain ASCII without blanks: that case stays inline.
    void settle() {
        if (!rest_.empty() && static_cast<unsigned char>(rest_.front()) > ' ' &&
            static_cast<unsigned char>(rest_.front()) < 0x80) {
            current_ = static_cast<unsigned char>(rest_.front());
            width_ = 1;
            return;
        }
        settleSlowly();
    }

    void settleSlowly() {
        for (;;) {
            if (rest_.empty()) {
                current_ = kEnd;
                return;
            }
            const char c = rest_.front();
            if (static_cast<unsigned char>(c) < 0x80) {
                if (isAsciiSpace(c)) {
                    rest_.remove_prefix(1);
                    continue;
                }
                current_ = static_cast<unsigned char>(c);
                width_ = 1;
                return;
            }
            const std::optional<DecodedCharacter> decoded = decodeUtf8(rest_);
            if (!decoded) {
                current_ = kEnd;
                return;
            }
            if (isWideSpace(decoded->codePoint) || isInvisibleFormat(decoded->codePoint)) {
                rest_.remove_prefix(decoded->width);
                continue;
            }
            const char plain = plainCounterpart(decoded->codePoint);
            current_ = plain != 0 ? static_cast<unsigned char>(plain) : kEnd;
            width_ = decoded->width;
            return;
        }
    }

    std::string_view rest_;
    int current_ = kEnd;
    std::size_t width_ = 0;
};

// The characters of a text taken as they stand.
class PlainCharacters {
public:
    explicit PlainCharacters(std::string_view text) : rest_(text) {}
    int peek() const { return rest_.empty() ? kEnd : static_cast<unsigned char>(rest_.front()); }
    void advance() { rest_.remove_prefix(1); }
    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

int hexDigitValue(int c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Enough significant digits to decide the rounding of any decimal to a double (a halfway
// point between two doubles has at most 768); later non-zero digits only break a tie.
constexpr std::size_t kKeptDigits = 780;
// Far beyond any exponent that can give a finite, non-zero double.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// A decimal number as read, rewritten for std::from_chars as "d.ddd…e±x": the significant
// digits, a tie-breaker, the exponent of the first digit.
class Decimal {
public:
    void addDigit(int c, bool afterPoint) {
        anyDigit = true;
        if (kept_ == 0 && c == '0') {
            if (afterPoint && integerDigits_ == 0)
                ++leadingZeros_;
            return;
        }
        if (!afterPoint)
            ++integerDigits_;
        if (kept_ < kKeptDigits) {
            // The point goes after the first digit.
            text_[kept_ == 0 ? 0 : kept_ + 1] = static_cast<char>(c);
            ++kept_;
        } else if (c != '0') {
            droppedNonZero_ = true;
        }
    }
    void setExponent(std::int64_t exponent) { exponent_ = exponent; }
    // A digit other than 0 was read before any exponent.
    bool significant() const { return kept_ > 0; }

    // The double nearest to the number; nullopt when it lies beyond the range of double.
    std::optional<double> nearest() {
        const double zero = negative ? -0.0 : 0.0;
        if (kept_ == 0)
            return zero;
        const std::int64_t magnitude =
            (integerDigits_ > 0 ? integerDigits_ - 1 : -leadingZeros_ - 1) + exponent_;
        if (magnitude > 400)
            return std::nullopt;
        if (magnitude < -400)
            return zero;

        text_[1] = '.';
        char* out = text_.data() + kept_ + 1;
        if (droppedNonZero_)
            *out++ = '1';
        *out++ = 'e';
        out = std::to_chars(out, text_.data() + text_.size(), magnitude).ptr;
        double value = 0;
        const auto [end, error] = std::from_chars(text_.data(), out, value);
        if (error == std::errc::result_out_of_range) {
            if (magnitude > 0)
                return std::nullopt;
            return zero;
        }
        if (error != std::errc{} || end != out || !std::isfinite(value))
            return std::nullopt;
        return negative ? -value : value;
    }

    bool negative = false;
    bool anyDigit = false;
    bool complete = true;  // false when an exponent mark was read without digits after it

private:
    std::array<char, kKeptDigits + 16> text_;  // only the written part is ever read
    std::size_t kept_ = 0;
    bool droppedNonZero_ = false;
    std::int64_t integerDigits_ = 0;  // significant digits before the point
    std::int64_t leadingZeros_ = 0;   // zeros after the point before the first significant one
    std::int64_t exponent_ = 0;
};

// Reads the longest decimal number at the start: sign, digits with an optional point,
// an optional exponent with mark E, e, D or d.
template <class Characters>
void scanDecimal(Characters& in, Decimal& d) {
    if (in.peek() == '+' || in.peek() == '-') {
        d.negative = in.peek() == '-';
        in.advance();
    }
    for (; isDigit(in.peek()); in.advance())
        d.addDigit(in.peek(), false);
    if (in.peek() == '.') {
        in.advance();
        for (; isDigit(in.peek()); in.advance())
            d.addDigit(in.peek(), true);
    }
    if (!d.anyDigit)
        return;
    const int mark = in.peek();
    if (mark != 'E' && mark != 'e' && mark != 'D' && mark != 'd')
        return;
    in.advance();
    bool negativeExponent = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negativeExponent = in.peek() == '-';
        in.advance();
    }
    d.complete = isDigit(in.peek());
    std::int64_t exponent = 0;
    for (; isDigit(in.peek()); in.advance()) {
        if (exponent < kExponentCap)
            exponent = exponent * 10 + (in.peek() - '0');
    }
    d.setExponent(negativeExponent ? -exponent : exponent);
}

// "&H…" or "&O…" after the "&": 16-bit values are signed 16-bit integers, longer ones up
// to 32 bits signed 32-bit integers; beyond 32 bits there is no value.
std::optional<double> readRadixNumber(FieldCharacters& in, unsigned radix) {
    std::uint64_t value = 0;
    for (;;) {
        const int digit = hexDigitValue(in.peek());
        if (digit < 0 || static_cast<unsigned>(digit) >= radix)
            break;
        value = value * radix + static_cast<unsigned>(digit);
        if (value > 0xFFFF'FFFFu)
            return std::nullopt;
        in.advance();
    }
    if (value <= 0xFFFF) {
        return static_cast<double>(value >= 0x8000 ? static_cast<std::int64_t>(value) - 0x10000
                                                   : static_cast<std::int64_t>(value));
    }
    return static_cast<double>(value >= 0x8000'0000u
                                   ? static_cast<std::int64_t>(value) - 0x1'0000'0000
                                   : static_cast<std::int64_t>(value));
}

// Most fields hold a short number in the very form std::from_chars reads ("219", "7.9",
// "-1.5e3"), which is read directly. Whenever the character after it could still continue
// the number as a field is read (a blank, a full-width digit, a "D" mark), and for long
// texts, the general way decides.
constexpr std::size_t kPlainLimit = 64;

bool mayContinueNumber(char c) {
    return static_cast<unsigned char>(c) >= 0x80 || isAsciiSpace(c) || isDigit(c) || c == '.' ||
           c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// NaN: the text is not of that kind (a plain NaN, not an optional: cheaper to pass back);
// `whole`: the number must be the whole text.
double readPlainly(std::string_view text, bool whole) {
    const char* first = text.data();
    const char* last = first + std::min(text.size(), kPlainLimit);
    const char* p = first;
    if (p != last && *p == '-')
        ++p;
    constexpr double kNotPlain = std::numeric_limits<double>::quiet_NaN();
    if (p == last || !(isDigit(*p) || *p == '.'))
        return kNotPlain;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    const auto length = static_cast<std::size_t>(end - first);
    if (error != std::errc{})
        return kNotPlain;
    if (length != text.size() && (whole || mayContinueNumber(text[length])))
        return kNotPlain;
    return value;
}

// Reads the number at the start and leaves `in` where the reading stopped; `d` is what a decimal
// number's reading found (nothing for a "&H" or "&O" number).
std::optional<double> readFieldFrom(FieldCharacters& in, Decimal& d) {
    if (in.peek() == '&') {
        in.advance();
        const int kind = in.peek();
        if (kind == 'H' || kind == 'h' || kind == 'O' || kind == 'o') {
            in.advance();
            return readRadixNumber(in, kind == 'H' || kind == 'h' ? 16 : 8);
        }
        return 0.0;
    }
    scanDecimal(in, d);
    if (!d.anyDigit)
        return 0.0;
    return d.nearest();
}

// The general way, apart so that the direct one stays small.
[[gnu::noinline]] std::optional<double> readFieldGenerally(std::string_view text) {
    FieldCharacters in(text);
    Decimal d;
    return readFieldFrom(in, d);
}

// 千 and 兆 as the prefixes of units (千克, 千米, 千帕, 千牛, 千瓦, 兆帕) write no number.
bool isUnitPrefix(char32_t c, std::string_view after) {
    constexpr char32_t kKilo = 0x5343;  // 千
    constexpr char32_t kMega = 0x5146;  // 兆
    if (c != kKilo && c != kMega)
        return false;
    const std::optional<DecodedCharacter> unit = decodeUtf8(after);
    if (!unit)
        return false;
    switch (unit->codePoint) {
        case 0x5E15:  // 帕
            return true;
        case 0x514B:  // 克
        case 0x7C73:  // 米
        case 0x725B:  // 牛
        case 0x74E6:  // 瓦
            return c == kKilo;
        default:
            return false;
    }
}

// A digit, plain or full-width, or a numeral of another kind, such as 二 or ٢.
bool holdsDigitOrNumeral(std::string_view text) {
    while (!text.empty()) {
        const std::optional<DecodedCharacter> c = decodeUtf8(text);
        text.remove_prefix(c ? c->width : 1);
        if (!c)
            continue;
        const char32_t code = c->codePoint;
        if (code < 0x80 ? isDigit(static_cast<int>(code)) : isDigit(plainCounterpart(code)))
            return true;
        if (isUnreadNumeral(code) && !isUnitPrefix(code, text))
            return true;
    }
    return false;
}

// Signs right after a number that change what it stands for: "50%" is not 50, "10³" not 10.
bool startsWithUnreadSign(std::string_view text) {
    const std::optional<DecodedCharacter> c = decodeUtf8(text);
    if (!c)
        return false;
    switch (c->codePoint) {
        case '%':
        case 0xFF05:  // full-width percent sign
        case 0x066A:  // Arabic percent sign
        case 0x2030:  // per mille
        case 0x2031:  // per ten thousand
            return true;
        default:
            return isSuperscript(c->codePoint);
    }
}

[[gnu::noinline]] std::optional<double> readModeNumberGenerally(std::string_view text) {
    PlainCharacters in(text);
    Decimal d;
    scanDecimal(in, d);
    if (!d.anyDigit || !d.complete || !in.atEnd())
        return std::nullopt;
    return d.nearest();
}

}  // namespace

std::optional<double> readField(std::string_view text) {
    const double plain = readPlainly(text, false);
    if (!std::isnan(plain))
        return plain;
    return readFieldGenerally(text);
}

std::optional<double> readModeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    // The mode commands store a single digit.
    if (text.size() == 1 && isDigit(text.front()))
        return text.front() - '0';
    const double plain = readPlainly(text, true);
    if (!std::isnan(plain))
        return plain;
    return readModeNumberGenerally(text);
}

bool readsOtherwiseThanShown(std::string_view text) {
    FieldCharacters in(text);
    Decimal d;
    const std::optional<double> value = readFieldFrom(in, d);
    // Below the normal range a double keeps fewer digits, and below the subnormal one none.
    if (value && d.significant() && std::fabs(*value) < std::numeric_limits<double>::min())
        return true;
    if (d.anyDigit && startsWithUnreadSign(in.rest()))
        return true;
    return holdsDigitOrNumeral(in.rest());
}

std::string numberToText(double value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Inf" : "Inf";
    return displayText(decimalForm(value));
}

std::string patternText(double value) {
    if (!std::isfinite(value))
        return ".";
    return patternText(decimalForm(value));
}

}  // namespace core
