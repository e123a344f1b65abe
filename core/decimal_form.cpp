#include "core/decimal_form.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace core {
namespace {

std::size_t withoutTrailingZeros(const char* digits, std::size_t count) {
    while (count > 0 && digits[count - 1] == '0')
        --count;
    return count;
}

char* writeZeros(char* out, std::size_t count) {
    for (; count > 0; --count)
        *out++ = '0';
    return out;
}

char* writeDigits(char* out, const char* digits, std::size_t count) {
    for (; count > 0; --count)
        *out++ = *digits++;
    return out;
}

// Plain from 0.0001 to below 10^15 in magnitude, exponent form beyond: "-0.000ddddddddddddddddd"
// or "-d.ddddddddddddddddE-ddd" at most, with up to 17 significant digits; `digits` holds at
// least 15, zeros after the significant ones. Inlined: every result is written through it.
[[gnu::always_inline]] inline std::string laidOut(bool negative, const char* digits,
                                                  std::size_t significant, int exponent) {
    char text[40];
    char* out = text;
    if (negative)
        *out++ = '-';
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            *out++ = '0';
            *out++ = '.';
            out = writeZeros(out, static_cast<std::size_t>(-exponent - 1));
            out = writeDigits(out, digits, significant);
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            out = writeDigits(out, digits, integerDigits);
            if (significant > integerDigits) {
                *out++ = '.';
                out = writeDigits(out, digits + integerDigits, significant - integerDigits);
            }
        }
        return std::string(text, out);
    }
    *out++ = digits[0];
    if (significant > 1) {
        *out++ = '.';
        out = writeDigits(out, digits + 1, significant - 1);
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        *out++ = '0';
    out = std::to_chars(out, text + sizeof text, magnitude).ptr;
    return std::string(text, out);
}

}  // namespace

DecimalForm decimalForm(double value) {
    assert(std::isfinite(value) && "decimalForm() takes finite values");
    DecimalForm form;
    if (!std::isfinite(value)) {
        form.zero = false;
        form.negative = value < 0;
        form.special =
            std::isnan(value) ? DecimalForm::Special::NotANumber : DecimalForm::Special::Infinity;
        return form;
    }
    if (value == 0)
        return form;
    // "-d.dddddddddddddde-ddd" (14 digits after the point) at most: correctly rounded from
    // the double's exact value.
    char text[32];
    const char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
    const char* p = text;
    form.negative = *p == '-';
    if (form.negative)
        ++p;
    form.zero = false;
    form.digits[0] = p[0];
    std::memcpy(form.digits.data() + 1, p + 2, 14);
    p += 17;  // the exponent's sign, then at least two digits
    const bool negativeExponent = *p++ == '-';
    for (; p != end; ++p)
        form.exponent = form.exponent * 10 + (*p - '0');
    if (negativeExponent)
        form.exponent = -form.exponent;
    return form;
}

std::string displayText(const DecimalForm& form) {
    switch (form.special) {
        case DecimalForm::Special::Infinity:
            return form.negative ? "-Inf" : "Inf";
        case DecimalForm::Special::NotANumber:
            return "NaN";
        case DecimalForm::Special::None:
            break;
    }
    if (form.zero)
        return "0";
    return laidOut(form.negative, form.digits.data(), withoutTrailingZeros(form.digits.data(), 15),
                   form.exponent);
}

std::string exactText(double value) {
    const DecimalForm form = decimalForm(value);
    std::string text = displayText(form);
    double readBack = 0;
    std::from_chars(text.data(), text.data() + text.size(), readBack);
    if (readBack == value)
        return text;
    // The shortest digits that read back as the value: at most 17.
    char shortest[32];
    const char* end =
        std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific)
            .ptr;
    const char* p = shortest + (form.negative ? 1 : 0);
    char digits[17];
    std::memset(digits, '0', sizeof digits);
    std::size_t count = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    return laidOut(form.negative, digits, count, exponent);
}

std::string patternText(const DecimalForm& form) {
    // The value in hundredths, rounded half away from zero in decimal: the first `kept` of
    // the 15 digits, then zeros; at most 311 digits. Two leading zeros give every value an
    // integer part and two decimals, a third takes a carry into a new first digit.
    if (form.special != DecimalForm::Special::None)
        return ".";
    char hundredths[320];
    hundredths[0] = hundredths[1] = hundredths[2] = '0';
    char* const digits = hundredths + 3;
    std::size_t length = 0;
    const int kept = form.zero ? -1 : form.exponent + 3;
    if (kept >= 15) {
        length = static_cast<std::size_t>(kept);
        writeZeros(writeDigits(digits, form.digits.data(), 15), length - 15);
    } else if (kept >= 0) {
        length = static_cast<std::size_t>(kept);
        writeDigits(digits, form.digits.data(), length);
        if (form.digits[length] >= '5') {
            char* d = digits + length;
            while (*--d == '9')
                *d = '0';
            ++*d;
        }
    }
    const char* const point = digits + length - 2;
    const char* first = hundredths;
    while (first < point && *first == '0')
        ++first;
    const std::size_t decimals = withoutTrailingZeros(point, 2);
    // A value that shows as nothing but the point carries no sign.
    const bool showsZero = first == point && decimals == 0;

    char text[320];
    char* out = text;
    if (form.negative && !showsZero)
        *out++ = '-';
    out = writeDigits(out, first, static_cast<std::size_t>(point - first));
    *out++ = '.';
    out = writeDigits(out, point, decimals);
    return std::string(text, out);
}

}  // namespace core
