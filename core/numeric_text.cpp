#include "core/numeric_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace core {
namespace {

constexpr int kEnd = -1;  // no character left, or one that can end a number only

// Field texts come from an input method as often as from a keyboard: every white space
// is dropped and the full-width forms of the number's characters stand for the plain
// ones. Everything else, including bytes that are not valid UTF-8, ends the number, so
// only complete encodings of the characters below are ever stepped over.
struct Spelling {
    std::string_view bytes;
    char plain;  // ' ' for white space
};
constexpr std::array kSpellings{
    Spelling{"\u0085", ' '}, Spelling{"\u00A0", ' '}, Spelling{"\u1680", ' '},
    Spelling{"\u2000", ' '}, Spelling{"\u2001", ' '}, Spelling{"\u2002", ' '},
    Spelling{"\u2003", ' '}, Spelling{"\u2004", ' '}, Spelling{"\u2005", ' '},
    Spelling{"\u2006", ' '}, Spelling{"\u2007", ' '}, Spelling{"\u2008", ' '},
    Spelling{"\u2009", ' '}, Spelling{"\u200A", ' '}, Spelling{"\u2028", ' '},
    Spelling{"\u2029", ' '}, Spelling{"\u202F", ' '}, Spelling{"\u205F", ' '},
    Spelling{"\u3000", ' '}, Spelling{"\uFF0B", '+'}, Spelling{"\uFF0D", '-'},
    Spelling{"\uFF0E", '.'}, Spelling{"\uFF10", '0'}, Spelling{"\uFF11", '1'},
    Spelling{"\uFF12", '2'}, Spelling{"\uFF13", '3'}, Spelling{"\uFF14", '4'},
    Spelling{"\uFF15", '5'}, Spelling{"\uFF16", '6'}, Spelling{"\uFF17", '7'},
    Spelling{"\uFF18", '8'}, Spelling{"\uFF19", '9'},
};

bool isAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The characters of a field text as rule (a) sees them: white space skipped, full-width
// forms given as their plain counterparts.
class FieldCharacters {
public:
    explicit FieldCharacters(std::string_view text) : rest_(text) { settle(); }
    int peek() const { return current_; }
    void advance() {
        rest_.remove_prefix(width_);
        settle();
    }
    bool atEnd() const { return rest_.empty(); }

private:
    void settle() {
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
            const Spelling* match = nullptr;
            for (const Spelling& s : kSpellings) {
                if (rest_.starts_with(s.bytes)) {
                    match = &s;
                    break;
                }
            }
            if (match == nullptr) {
                current_ = kEnd;
                return;
            }
            if (match->plain == ' ') {
                rest_.remove_prefix(match->bytes.size());
                continue;
            }
            current_ = static_cast<unsigned char>(match->plain);
            width_ = match->bytes.size();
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
// point between two doubles has at most 767); later non-zero digits only break a tie.
constexpr std::size_t kKeptDigits = 780;
// Far beyond any exponent that can give a finite, non-zero double.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

struct Decimal {
    bool negative = false;
    bool anyDigit = false;
    bool complete = true;  // false when an exponent mark was read without digits after it
    std::array<char, kKeptDigits + 1> significant{};
    std::size_t kept = 0;
    bool droppedNonZero = false;
    std::int64_t integerDigits = 0;  // significant digits before the point
    std::int64_t leadingZeros = 0;   // zeros after the point before the first significant one
    std::int64_t exponent = 0;

    void addDigit(int c, bool afterPoint) {
        anyDigit = true;
        if (kept == 0 && c == '0') {
            if (afterPoint && integerDigits == 0)
                ++leadingZeros;
            return;
        }
        if (!afterPoint)
            ++integerDigits;
        if (kept < kKeptDigits) {
            significant[kept++] = static_cast<char>(c);
        } else if (c != '0') {
            droppedNonZero = true;
        }
    }
};

// Reads the longest decimal number at the start: sign, digits with an optional point,
// an optional exponent with mark E, e, D or d.
template <class Characters>
Decimal scanDecimal(Characters& in) {
    Decimal d;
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
        return d;
    const int mark = in.peek();
    if (mark != 'E' && mark != 'e' && mark != 'D' && mark != 'd')
        return d;
    in.advance();
    bool negativeExponent = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negativeExponent = in.peek() == '-';
        in.advance();
    }
    d.complete = isDigit(in.peek());
    for (; isDigit(in.peek()); in.advance()) {
        if (d.exponent < kExponentCap)
            d.exponent = d.exponent * 10 + (in.peek() - '0');
    }
    if (negativeExponent)
        d.exponent = -d.exponent;
    return d;
}

// The double nearest to the decimal; nullopt when it lies beyond the range of double.
std::optional<double> nearestDouble(const Decimal& d) {
    const double zero = d.negative ? -0.0 : 0.0;
    if (d.kept == 0)
        return zero;
    // Power of ten of the first significant digit.
    const std::int64_t magnitude =
        (d.integerDigits > 0 ? d.integerDigits - 1 : -d.leadingZeros - 1) + d.exponent;
    if (magnitude > 400)
        return std::nullopt;
    if (magnitude < -400)
        return zero;

    // "d.ddd…e±x": the significant digits, a tie-breaker, the exponent.
    std::array<char, kKeptDigits + 16> text;
    char* out = text.data();
    *out++ = d.significant[0];
    *out++ = '.';
    out = std::copy(d.significant.begin() + 1, d.significant.begin() + d.kept, out);
    if (d.droppedNonZero)
        *out++ = '1';
    *out++ = 'e';
    out = std::to_chars(out, text.data() + text.size(), magnitude).ptr;

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), out, value);
    if (error == std::errc::result_out_of_range) {
        if (magnitude > 0)
            return std::nullopt;
        return zero;
    }
    if (error != std::errc{} || end != out || !std::isfinite(value))
        return std::nullopt;
    return d.negative ? -value : value;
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

// The value rounded to 15 significant digits: the digits and the power of ten of the first.
struct Rounded15 {
    bool negative;
    std::array<char, 15> digits;
    int exponent;
};

Rounded15 roundTo15(double value) {
    // "-d.ddddddddddddddde-ddd" at most
    std::array<char, 32> text;
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::scientific, 14)
                          .ptr;
    Rounded15 r{};
    const char* p = text.data();
    r.negative = *p == '-';
    if (r.negative)
        ++p;
    r.digits[0] = *p;
    std::memcpy(r.digits.data() + 1, p + 2, 14);
    p += 16;  // at the 'e'
    std::from_chars(p + 1 + (p[1] == '+'), end, r.exponent);
    return r;
}

std::size_t withoutTrailingZeros(const char* digits, std::size_t count) {
    while (count > 0 && digits[count - 1] == '0')
        --count;
    return count;
}

}  // namespace

std::optional<double> readField(std::string_view text) {
    FieldCharacters in(text);
    if (in.peek() == '&') {
        in.advance();
        const int kind = in.peek();
        if (kind == 'H' || kind == 'h' || kind == 'O' || kind == 'o') {
            in.advance();
            return readRadixNumber(in, kind == 'H' || kind == 'h' ? 16 : 8);
        }
        return 0.0;
    }
    const Decimal d = scanDecimal(in);
    if (!d.anyDigit)
        return 0.0;
    return nearestDouble(d);
}

std::optional<double> readModeNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    PlainCharacters in(text);
    const Decimal d = scanDecimal(in);
    if (!d.anyDigit || !d.complete || !in.atEnd())
        return std::nullopt;
    return nearestDouble(d);
}

std::string numberToText(double value) {
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Inf" : "Inf";
    const Rounded15 r = roundTo15(value);
    const std::size_t significant = withoutTrailingZeros(r.digits.data(), 15);
    std::string text = r.negative ? "-" : "";
    if (r.exponent >= -4 && r.exponent <= 14) {
        if (r.exponent < 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-r.exponent - 1), '0');
            text.append(r.digits.data(), significant);
        } else {
            const auto integerDigits = static_cast<std::size_t>(r.exponent) + 1;
            text.append(r.digits.data(), integerDigits);
            if (significant > integerDigits) {
                text += '.';
                text.append(r.digits.data() + integerDigits, significant - integerDigits);
            }
        }
        return text;
    }
    text += r.digits[0];
    if (significant > 1) {
        text += '.';
        text.append(r.digits.data() + 1, significant - 1);
    }
    text += r.exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(r.exponent);
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

std::string patternText(double value) {
    if (value == 0 || !std::isfinite(value))
        return ".";
    const Rounded15 r = roundTo15(value);
    // The value in hundredths, rounded half away from zero in decimal: its digits are the
    // first `kept` of the 15, then zeros.
    const int kept = r.exponent + 3;
    std::string hundredths;
    if (kept >= 15) {
        hundredths.assign(r.digits.data(), 15);
        hundredths.append(static_cast<std::size_t>(kept - 15), '0');
    } else if (kept >= 0) {
        hundredths.assign(r.digits.data(), static_cast<std::size_t>(kept));
        if (r.digits[static_cast<std::size_t>(kept)] >= '5') {
            std::size_t i = hundredths.size();
            while (i > 0 && hundredths[i - 1] == '9')
                hundredths[--i] = '0';
            if (i == 0) {
                hundredths.insert(hundredths.begin(), '1');
            } else {
                ++hundredths[i - 1];
            }
        }
    }
    if (hundredths.size() < 3)
        hundredths.insert(0, 3 - hundredths.size(), '0');
    const std::size_t point = hundredths.size() - 2;
    const std::size_t firstInteger = std::min(hundredths.find_first_not_of('0'), point);
    const std::size_t decimals = withoutTrailingZeros(hundredths.data() + point, 2);
    // A value that shows as nothing but the point carries no sign.
    const bool showsZero = firstInteger == point && decimals == 0;
    std::string text = r.negative && !showsZero ? "-" : "";
    text.append(hundredths, firstInteger, point - firstInteger);
    text += '.';
    text.append(hundredths, point, decimals);
    return text;
}

}  // namespace core
