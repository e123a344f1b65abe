/*
 * Works out a formula while reading it, by recursive descent and without building a tree.
 * evaluate() starts a Reader whose whole() goes down through sum, product, power and primary, one
 * level per rank of operator, so tighter operators are worked out first. The levels share rest_,
 * the text still unread, and take from its front what they understand. Text that fits no rule
 * throws NotAnExpression, which evaluate() turns into nullopt.
 */
#include "formula_reader.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace formula_reader {
namespace {

struct NotAnExpression {};

class Reader {
public:
    Reader(std::string_view text, const Symbols& symbols) : rest_(text), symbols_(symbols) {}

    double whole() {
        const double value = sum();
        skipBlanks();
        if (!rest_.empty())
            throw NotAnExpression{};
        return value;
    }

private:
    double sum() {
        double value = product();
        for (;;) {
            // The loop makes equal ranks apply from the left: 10 − 4 − 3 is (10 − 4) − 3 = 3.
            // Minus is U+2212, so "5-3" with a hyphen leaves "-3" unread and whole() rejects it.
            if (take("+"))
                value = value + product();
            else if (take("−"))
                value = value - product();
            else
                return value;
        }
    }

    double product() {
        double value = power();
        for (;;) {
            if (take("×"))
                value = value * power();
            else if (take("÷"))
                value = value / power();
            else
                return value;
        }
    }

    double power() {
        const double base = primary();
        if (take("²"))
            return base * base;
        if (take("³"))
            return base * base * base;
        return base;
    }

    double primary() {
        if (take("√")) {
            expect("(");
            // A negative radicand is not rejected: the root is NaN and evaluate() returns it as a
            // value.
            const double value = std::sqrt(sum());
            expect(")");
            return value;
        }
        if (take("(")) {
            // A sign stands only at the start of a bracket, on a number alone.
            const double value = take("-") ? -number() : sum();
            // After a sign only the number may stand before this bracket, so "(-7 + 2)" is
            // rejected.
            expect(")");
            return value;
        }
        skipBlanks();
        if (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9')
            return number();
        return symbol();
    }

    double number() {
        double value = 0;
        const char* first = rest_.data();
        // from_chars would also take "-5" or "inf"; the digit test below shuts them out, and runs
        // only after a successful read, when *first exists.
        const auto [end, error] = std::from_chars(first, first + rest_.size(), value);
        if (error != std::errc{} || !(*first >= '0' && *first <= '9'))
            throw NotAnExpression{};
        const std::string_view digits(first, static_cast<std::size_t>(end - first));
        rest_.remove_prefix(digits.size());
        if (rest_.starts_with("⁹")) {
            if (digits != "10")
                throw NotAnExpression{};
            rest_.remove_prefix(std::string_view("⁹").size());
            return 1e9;
        }
        return value;
    }

    // Letters (Latin or Greek), then letters or digits: "D", "δn", "b2".
    double symbol() {
        std::size_t length = 0;
        while (length < rest_.size()) {
            // Bytes are examined, not characters: 0xCE and 0xCF lead the two-byte UTF-8 forms of
            // Greek letters, so "δn" has length 3.
            const auto c = static_cast<unsigned char>(rest_[length]);
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                (length > 0 && c >= '0' && c <= '9'))
                ++length;
            else if ((c == 0xCE || c == 0xCF) && length + 1 < rest_.size())
                length += 2;
            else
                break;
        }
        const auto found = symbols_.find(rest_.substr(0, length));
        if (length == 0 || found == symbols_.end())
            throw NotAnExpression{};
        rest_.remove_prefix(length);
        return found->second;
    }

    void skipBlanks() {
        while (!rest_.empty() && rest_.front() == ' ')
            rest_.remove_prefix(1);
    }
    bool take(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }
    void expect(std::string_view token) {
        if (!take(token))
            throw NotAnExpression{};
    }

    std::string_view rest_;
    const Symbols& symbols_;
};

}  // namespace

std::optional<double> evaluate(std::string_view expression, const Symbols& symbols) {
    try {
        return Reader(expression, symbols).whole();
    } catch (const NotAnExpression&) {
        return std::nullopt;
    }
}

}  // namespace formula_reader
