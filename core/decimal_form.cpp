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
    const std::size_t significant = withoutTrailingZeros(form.digits.data(), 15);
    // "-0.000ddddddddddddddd" or "-d.ddddddddddddddE-ddd" at most
    char text[32];
    char* out = text;
    if (form.negative)
        *out++ = '-';
    if (form.exponent >= -4 && form.exponent <= 14) {
        if (form.exponent < 0) {
            *out++ = '0';
            *out++ = '.';
            out = writeZeros(out, static_cast<std::size_t>(-form.exponent - 1));
            out = writeDigits(out, form.digits.data(), significant);
        } else {
            const auto integerDigits = static_cast<std::size_t>(form.exponent) + 1;
            out = writeDigits(out, form.digits.data(), integerDigits);
            if (significant > integerDigits) {
                *out++ = '.';
                out = writeDigits(out, form.digits.data() + integerDigits,
                                  significant - integerDigits);
            }
        }
        return std::string(text, out);
    }
    *out++ = form.digits[0];
    if (significant > 1) {
        *out++ = '.';
        out = writeDigits(out, form.digits.data() + 1, significant - 1);
    }
    *out++ = 'E';
    *out++ = form.exponent < 0 ? '-' : '+';
    const int magnitude = form.exponent < 0 ? -form.exponent : form.exponent;
    if (magnitude < 10)
        *out++ = '0';
    out = std::to_chars(out, text + sizeof text, magnitude).ptr;
    return std::string(text, out);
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
